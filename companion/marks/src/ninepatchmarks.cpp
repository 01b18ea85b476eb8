// The mark convention of nine-patch images: the one-pixel border around the picture.

#include <orva/ostrel/ninepatchmarks.h>

namespace orva::ostrel {

namespace {

enum class Mark { None, Black, Red };

Mark classify(const std::uint8_t* p) {
    if (p[3] < 128 || p[1] >= 128 || p[2] >= 128) return Mark::None;
    return p[0] < 128 ? Mark::Black : Mark::Red;
}

// One border line without its corners: `count` pixels from `first`, `step` bytes apart.
struct Line {
    const std::uint8_t* first;
    std::ptrdiff_t step;
    int count;

    Mark at(int i) const { return classify(first + i * step); }
};

struct Span {
    int start, length;
};

// The black runs of a line, at most `most` of them kept in `runs`; returns how many there are.
std::size_t blackRuns(const Line& line, std::vector<Span>& runs, std::size_t most) {
    std::size_t count = 0;
    for (int i = 0; i < line.count;) {
        if (line.at(i) != Mark::Black) {
            ++i;
            continue;
        }
        const int start = i;
        while (i < line.count && line.at(i) == Mark::Black)
            ++i;
        if (count++ < most) runs.push_back({start, i - start});
    }
    return count;
}

std::size_t blackRunCount(const Line& line) {
    std::vector<Span> none;
    return blackRuns(line, none, 0);
}

// The stretch runs of the top row or left column: the first maxStretchRuns of them.
std::vector<Span> stretchRuns(const Line& line, const char* name,
                              std::vector<std::string>& problems) {
    std::vector<Span> runs;
    const std::size_t count = blackRuns(line, runs, maxStretchRuns);
    if (count > maxStretchRuns)
        problems.push_back(std::string("the ") + name + " has " + std::to_string(count) +
                           " stretch runs (at most " + std::to_string(maxStretchRuns) +
                           " are expected; only the first " + std::to_string(maxStretchRuns) +
                           " stretch)");
    return runs;
}

std::optional<Span> blackExtent(const Line& line) {
    int first = -1, last = -1;
    for (int i = 0; i < line.count; ++i) {
        if (line.at(i) == Mark::Black) {
            if (first < 0) first = i;
            last = i;
        }
    }
    if (first < 0) return std::nullopt;
    return Span{first, last - first + 1};
}

int redFromStart(const Line& line) {
    int n = 0;
    while (n < line.count && line.at(n) == Mark::Red)
        ++n;
    return n;
}

int redFromEnd(const Line& line) {
    int n = 0;
    while (n < line.count && line.at(line.count - 1 - n) == Mark::Red)
        ++n;
    return n == line.count ? 0 : n; // a line red from end to end is counted once, from the start
}

int redCount(const Line& line) {
    int n = 0;
    for (int i = 0; i < line.count; ++i)
        n += line.at(i) == Mark::Red;
    return n;
}

// The contradictions of one content line (the bottom row or the right column).
void checkContentLine(const Line& line, const char* name, int insetStart, int insetEnd,
                      std::vector<std::string>& problems) {
    const std::size_t runs = blackRunCount(line);
    if (runs > 1)
        problems.push_back(
            std::string("the ") + name + " has " + std::to_string(runs) +
            " black content runs (one is expected; the box spans from the first to the last)");
    if (line.count > 0 && insetStart == line.count)
        problems.push_back(std::string("the ") + name +
                           " is red from end to end (an inset covering the whole picture)");
    if (redCount(line) > insetStart + insetEnd)
        problems.push_back(std::string("the ") + name +
                           " has a red inset run that touches neither end");
    if (auto extent = blackExtent(line);
        extent &&
        (extent->start < insetStart || extent->start + extent->length > line.count - insetEnd))
        problems.push_back(std::string("an inset of the ") + name +
                           " reaches into the content box");
}

} // namespace

NinePatchMarks readNinePatchMarks(const RgbaImage& image, int scale) {
    NinePatchMarks m;
    m.scale = scale >= 1 && scale <= 4 ? scale : 1;
    const int w = image.width, h = image.height;
    if (w < 3 || h < 3 || image.pixels.size() != std::size_t(w) * std::size_t(h) * 4) {
        m.problems.push_back("the picture is too small for a one-pixel border");
        return m;
    }

    const double s = m.scale;
    const int cw = w - 2, ch = h - 2;
    m.width = cw / s;
    m.height = ch / s;

    const std::uint8_t* px = image.pixels.data();
    const std::ptrdiff_t stride = std::ptrdiff_t(w) * 4;
    const Line top{px + 4, 4, cw};
    const Line bottom{px + (h - 1) * stride + 4, 4, cw};
    const Line left{px + stride, stride, ch};
    const Line right{px + stride + (w - 1) * 4, stride, ch};

    auto logical = [s](Span span) { return MarkSpan{span.start / s, span.length / s}; };
    for (Span span : stretchRuns(top, "top row", m.problems))
        m.stretchColumns.push_back(logical(span));
    for (Span span : stretchRuns(left, "left column", m.problems))
        m.stretchRows.push_back(logical(span));

    const int insetLeft = redFromStart(bottom), insetRight = redFromEnd(bottom);
    const int insetTop = redFromStart(right), insetBottom = redFromEnd(right);
    m.insets = {insetLeft / s, insetTop / s, insetRight / s, insetBottom / s};

    if (auto columns = blackExtent(bottom)) {
        m.contentColumns = logical(*columns);
        m.paddings.left = (columns->start - insetLeft) / s;
        m.paddings.right = (cw - columns->start - columns->length - insetRight) / s;
    }
    if (auto rows = blackExtent(right)) {
        m.contentRows = logical(*rows);
        m.paddings.top = (rows->start - insetTop) / s;
        m.paddings.bottom = (ch - rows->start - rows->length - insetBottom) / s;
    }

    if (!m.hasMarks()) m.problems.push_back("the border holds no nine-patch marks");
    checkContentLine(bottom, "bottom row", insetLeft, insetRight, m.problems);
    checkContentLine(right, "right column", insetTop, insetBottom, m.problems);
    return m;
}

} // namespace orva::ostrel
