#pragma once

#include "pictures.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace imagegen {

enum class Kind { NinePatch, Plain, Animation };

// A run of content positions at 1x, [from, to). Fractional ends are drawn as partial marks.
struct Run {
    double from = 0, to = 0;
};

struct Edges {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// How a form's marks look beyond plain opaque black and red.
struct MarkStyle {
    std::uint8_t blackAlpha = 255;
    std::uint8_t redAlpha = 255;
    bool redJitter = false;           // red runs also hold 254 (and, at 4x, 253)
    bool redCornerBottomLeft = false; // a red pixel in the bottom-left corner
    std::optional<Side> shadow;       // faint shadow pixels reach into the border there
};

struct Marks {
    std::vector<Run> stretchColumns;
    std::vector<Run> stretchRows;
    std::optional<Edges> paddings; // none: no content box
    Edges insets;
    MarkStyle style;
};

struct Variant {
    std::string states; // the state suffix without its leading hyphen, "" for none
    Picture picture;
};

struct Animation {
    int frameCount = 0;
    int frameMs = 0;
    std::function<void(Canvas&, int frame, int frameCount)> frame;
};

// One row of the table: a base name with one size and one set of marks, and the variants
// that share them. A base whose variants differ in size or marks has one row per form.
struct Form {
    std::string base;
    Kind kind = Kind::Plain;
    int width = 0, height = 0; // the picture at 1x, without a nine-patch border
    Marks marks;               // nine-patch forms only
    std::vector<Variant> variants;
    Animation animation; // animations only; they have one variant without states
};

const std::vector<Form>& imageTable();

// "base[-states][@Nx].ext"
std::string fileName(const Form& form, const Variant& variant, int scale);

} // namespace imagegen
