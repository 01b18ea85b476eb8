#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orva::ostrel {

// A decoded picture (as the image reader gives it): 8-bit straight RGBA, rows top to bottom
// without padding.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width * height * 4 bytes
};

// A run of pixels, in logical pixels: file pixels divided by the file's scale, counted from the
// first pixel inside the one-pixel border.
struct MarkSpan {
    double start = 0;
    double length = 0;

    double end() const { return start + length; }
    friend bool operator==(const MarkSpan&, const MarkSpan&) = default;
};

struct Margins {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    friend bool operator==(const Margins&, const Margins&) = default;
};

// The most stretch runs the top row or the left column may carry.
constexpr std::size_t maxStretchRuns = 3;

// What the border of a nine-patch image says, all in logical pixels at the file's scale.
//
// A border pixel is a mark when its alpha is at least 128; it is black when red, green and
// blue are all below 128, red when red is at least 128 and green and blue below 128. Other
// colours and the four corner pixels are never marks. Black runs on the top row and left
// column are the stretch runs, at most maxStretchRuns on each (later runs are not read, so the
// work of drawing stays bounded); the first to the last black pixel of the bottom row and of the
// right column give the content box; red runs touching the ends of the bottom row and right
// column give the insets. A padding is the distance from the picture's edge, less that side's
// inset, to the content box, and 0 on an axis without a content run.
struct NinePatchMarks {
    int scale = 1;
    double width = 0; // the picture inside the border
    double height = 0;
    std::vector<MarkSpan> stretchColumns;
    std::vector<MarkSpan> stretchRows;
    std::optional<MarkSpan> contentColumns;
    std::optional<MarkSpan> contentRows;
    Margins insets;
    Margins paddings;
    // What in the border contradicts the convention, for people to read (the values above are
    // read as described whatever it holds): a picture too small for a border, no marks at all,
    // more than maxStretchRuns stretch runs on a side, more than one black run on the bottom row
    // or right column, a red run touching neither end, a line red from end to end (an inset
    // covering the whole picture; it is read as one inset, from the start), an inset reaching
    // into the content box.
    std::vector<std::string> problems;

    bool hasMarks() const {
        return !stretchColumns.empty() || !stretchRows.empty() || contentColumns || contentRows ||
               insets != Margins{};
    }
};

// Reads the marks of a nine-patch image drawn at `scale` (1 to 4; other values count as 1).
// An image without marks, smaller than 3 x 3 or whose pixel buffer does not match its size
// gives a result without marks (and, for the latter two, a width and height of 0).
NinePatchMarks readNinePatchMarks(const RgbaImage& image, int scale);

} // namespace orva::ostrel
