// The mark convention on small hand-made borders.

#include <orva/ostrel/ninepatchmarks.h>

#include <gtest/gtest.h>

#include <string>

using namespace orva::ostrel;

namespace {

struct Px {
    std::uint8_t r, g, b, a;
};
constexpr Px black{0, 0, 0, 255};
constexpr Px red{255, 0, 0, 255};

// A picture of `cw` x `ch` content pixels filled with an opaque grey, inside an empty border.
class Builder {
public:
    Builder(int cw, int ch) : m_image{cw + 2, ch + 2, {}} {
        m_image.pixels.assign(std::size_t(cw + 2) * std::size_t(ch + 2) * 4, 0);
        for (int y = 1; y <= ch; ++y)
            for (int x = 1; x <= cw; ++x)
                set(x, y, {128, 128, 128, 255});
    }
    Builder& set(int x, int y, Px p) {
        std::uint8_t* d =
            &m_image.pixels[(std::size_t(y) * std::size_t(m_image.width) + std::size_t(x)) * 4];
        d[0] = p.r, d[1] = p.g, d[2] = p.b, d[3] = p.a;
        return *this;
    }
    // Content positions [from, to) on a border line.
    Builder& top(int from, int to, Px p = black) { return line(from, to, p, true, 0); }
    Builder& bottom(int from, int to, Px p = black) {
        return line(from, to, p, true, m_image.height - 1);
    }
    Builder& left(int from, int to, Px p = black) { return line(from, to, p, false, 0); }
    Builder& right(int from, int to, Px p = black) {
        return line(from, to, p, false, m_image.width - 1);
    }
    const RgbaImage& image() const { return m_image; }

private:
    Builder& line(int from, int to, Px p, bool horizontal, int at) {
        for (int i = from; i < to; ++i)
            horizontal ? set(1 + i, at, p) : set(at, 1 + i, p);
        return *this;
    }
    RgbaImage m_image;
};

struct Case {
    std::string name;
    RgbaImage image;
    int scale;
    // A span is a start and a length, in content positions divided by the scale: top(2, 5) at
    // scale 1 is expected as {2, 3}.
    std::vector<MarkSpan> columns, rows;
    std::optional<MarkSpan> contentColumns, contentRows;
    // The order is left, top, right, bottom. The bottom row gives the left and right values, the
    // right column the top and bottom ones.
    Margins insets, paddings;
};

std::vector<Case> cases() {
    std::vector<Case> c;
    c.push_back({"no marks", Builder(10, 8).image(), 1, {}, {}, {}, {}, {}, {}});
    c.push_back({"stretch and content",
                 Builder(10, 8).top(2, 5).left(1, 7).bottom(3, 7).right(2, 6).image(),
                 1,
                 {{2, 3}},
                 {{1, 6}},
                 MarkSpan{3, 4},
                 MarkSpan{2, 4},
                 {},
                 {3, 2, 3, 2}});
    c.push_back({"several stretch runs",
                 Builder(12, 6).top(0, 2).top(5, 6).top(9, 12).left(0, 1).left(5, 6).image(),
                 1,
                 {{0, 2}, {5, 1}, {9, 3}},
                 {{0, 1}, {5, 1}},
                 {},
                 {},
                 {},
                 {}});
    c.push_back(
        {"corners never count",
         Builder(6, 6).set(0, 0, black).set(7, 0, black).set(0, 7, red).set(7, 7, red).image(),
         1,
         {},
         {},
         {},
         {},
         {},
         {}});
    c.push_back({"alpha 127 is no mark, 128 is",
                 Builder(10, 4).top(0, 3, {0, 0, 0, 127}).top(3, 6, {0, 0, 0, 128}).image(),
                 1,
                 {{3, 3}},
                 {},
                 {},
                 {},
                 {},
                 {}});
    c.push_back({"half-transparent ends narrow the content run",
                 Builder(10, 4)
                     .bottom(2, 3, {0, 0, 0, 127})
                     .bottom(3, 7)
                     .bottom(7, 8, {0, 0, 0, 127})
                     .image(),
                 1,
                 {},
                 {},
                 MarkSpan{3, 4},
                 {},
                 {},
                 {3, 0, 3, 0}});
    c.push_back({"red insets at the ends",
                 Builder(20, 12)
                     .bottom(0, 3, red)
                     .bottom(5, 14)
                     .bottom(16, 20, red)
                     .right(0, 2, red)
                     .right(4, 9)
                     .right(10, 12, red)
                     .image(),
                 1,
                 {},
                 {},
                 MarkSpan{5, 9},
                 MarkSpan{4, 5},
                 {3, 2, 4, 2},
                 {2, 2, 2, 1}});
    c.push_back({"red away from the ends is no inset",
                 Builder(20, 6).bottom(1, 3, red).bottom(5, 14).bottom(16, 19, red).image(),
                 1,
                 {},
                 {},
                 MarkSpan{5, 9},
                 {},
                 {},
                 {5, 0, 6, 0}});
    c.push_back({"near-red and translucent marks",
                 Builder(20, 6)
                     .bottom(0, 2, {254, 0, 0, 230})
                     .bottom(2, 4, {253, 0, 0, 232})
                     .bottom(6, 18, {0, 0, 0, 230})
                     .image(),
                 1,
                 {},
                 {},
                 MarkSpan{6, 12},
                 {},
                 {4, 0, 0, 0},
                 {2, 0, 2, 0}});
    c.push_back({"other colours are no marks",
                 Builder(10, 4)
                     .top(0, 2, {0, 0, 255, 255})
                     .top(2, 4, {128, 128, 128, 255})
                     .top(4, 6, {255, 255, 255, 255})
                     .top(6, 7, {255, 0, 200, 255})
                     .image(),
                 1,
                 {},
                 {},
                 {},
                 {},
                 {},
                 {}});
    c.push_back({"faint pixels beside runs",
                 Builder(10, 4).top(0, 1, {0, 0, 0, 26}).top(1, 5).top(5, 6, {0, 0, 0, 1}).image(),
                 1,
                 {{1, 4}},
                 {},
                 {},
                 {},
                 {},
                 {}});
    c.push_back({"gaps inside the content run are spanned",
                 Builder(10, 4).bottom(2, 4).bottom(6, 8).image(),
                 1,
                 {},
                 {},
                 MarkSpan{2, 6},
                 {},
                 {},
                 {2, 0, 2, 0}});
    c.push_back({"scale 2 halves everything",
                 Builder(20, 12).top(4, 16).bottom(0, 2, red).bottom(6, 14).right(2, 10).image(),
                 2,
                 {{2, 6}},
                 {},
                 MarkSpan{3, 4},
                 MarkSpan{1, 4},
                 {1, 0, 0, 0},
                 {2, 1, 3, 1}});
    c.push_back({"scale 3 gives thirds",
                 Builder(9, 3).bottom(4, 9).image(),
                 3,
                 {},
                 {},
                 MarkSpan{4.0 / 3, 5.0 / 3},
                 {},
                 {},
                 {4.0 / 3, 0, 0, 0}});
    c.push_back({"a scale out of range counts as 1",
                 Builder(10, 4).top(2, 4).image(),
                 7,
                 {{2, 2}},
                 {},
                 {},
                 {},
                 {},
                 {}});
    c.push_back({"a line red from end to end is one inset",
                 Builder(6, 4).bottom(0, 6, red).image(),
                 1,
                 {},
                 {},
                 {},
                 {},
                 {6, 0, 0, 0},
                 {}});
    return c;
}

} // namespace

TEST(NinePatchMarks, Convention) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const NinePatchMarks m = readNinePatchMarks(c.image, c.scale);
        EXPECT_EQ(m.stretchColumns, c.columns);
        EXPECT_EQ(m.stretchRows, c.rows);
        EXPECT_EQ(m.contentColumns, c.contentColumns);
        EXPECT_EQ(m.contentRows, c.contentRows);
        EXPECT_EQ(m.insets, c.insets);
        EXPECT_DOUBLE_EQ(m.paddings.left, c.paddings.left);
        EXPECT_DOUBLE_EQ(m.paddings.top, c.paddings.top);
        EXPECT_DOUBLE_EQ(m.paddings.right, c.paddings.right);
        EXPECT_DOUBLE_EQ(m.paddings.bottom, c.paddings.bottom);
        const bool any = !c.columns.empty() || !c.rows.empty() || c.contentColumns ||
                         c.contentRows || c.insets != Margins{};
        EXPECT_EQ(m.hasMarks(), any);
    }
}

TEST(NinePatchMarks, PictureSizeIsLogical) {
    const auto m = readNinePatchMarks(Builder(88, 64).image(), 2);
    EXPECT_EQ(m.scale, 2);
    EXPECT_EQ(m.width, 44);
    EXPECT_EQ(m.height, 32);
}

TEST(NinePatchMarks, ImagesWithoutABorderGiveNoMarks) {
    RgbaImage tiny{2, 2, std::vector<std::uint8_t>(16, 0)};
    RgbaImage mismatched = Builder(10, 10).top(0, 10).image();
    mismatched.pixels.resize(mismatched.pixels.size() - 4);
    RgbaImage negative{-3, 5, {}};
    for (const RgbaImage* image : {&tiny, &mismatched, &negative}) {
        const auto m = readNinePatchMarks(*image, 1);
        EXPECT_FALSE(m.hasMarks());
        EXPECT_EQ(m.paddings, Margins{});
        EXPECT_EQ(m.width, 0);
    }
}

// Borders that contradict the convention are described, without changing what is read.
TEST(NinePatchMarkProblems, ContradictionsAreNamed) {
    struct ProblemCase {
        const char* name;
        RgbaImage image;
        std::vector<std::string> problems;
    };
    const std::vector<ProblemCase> cases = {
        {"consistent",
         Builder(10, 8).top(2, 5).left(1, 7).bottom(0, 2, red).bottom(3, 7).right(2, 6).image(),
         {}},
        {"too small",
         RgbaImage{2, 2, std::vector<std::uint8_t>(16, 255)},
         {"the picture is too small for a one-pixel border"}},
        {"no border marks", Builder(10, 8).image(), {"the border holds no nine-patch marks"}},
        {"two content runs",
         Builder(10, 8).bottom(1, 3).bottom(5, 7).right(1, 2).right(4, 5).right(6, 7).image(),
         {"the bottom row has 2 black content runs (one is expected; the box spans from the first "
          "to the last)",
          "the right column has 3 black content runs (one is expected; the box spans from the "
          "first to the last)"}},
        {"red run in the middle",
         Builder(10, 8).bottom(0, 2).bottom(4, 6, red).image(),
         {"the bottom row has a red inset run that touches neither end"}},
        {"three stretch runs",
         Builder(10, 8).top(0, 1).top(2, 3).top(9, 10).left(0, 1).left(3, 4).left(6, 8).image(),
         {}},
        {"four and five stretch runs",
         Builder(10, 9)
             .top(0, 1)
             .top(2, 3)
             .top(4, 5)
             .top(9, 10)
             .left(0, 1)
             .left(2, 3)
             .left(4, 5)
             .left(6, 7)
             .left(8, 9)
             .image(),
         {"the top row has 4 stretch runs (at most 3 are expected; only the first 3 stretch)",
          "the left column has 5 stretch runs (at most 3 are expected; only the first 3 stretch)"}},
        {"red from end to end",
         Builder(10, 8).bottom(0, 10, red).right(0, 8, red).image(),
         {"the bottom row is red from end to end (an inset covering the whole picture)",
          "the right column is red from end to end (an inset covering the whole picture)"}},
        {"red all but one pixel", Builder(10, 8).bottom(0, 4, red).bottom(5, 10, red).image(), {}},
    };
    for (const ProblemCase& c : cases) {
        const NinePatchMarks before = readNinePatchMarks(c.image, 1);
        EXPECT_EQ(before.problems, c.problems) << c.name;
    }
    // The values stay as the convention reads them.
    const NinePatchMarks twoRuns =
        readNinePatchMarks(Builder(10, 8).bottom(1, 3).bottom(5, 7).image(), 1);
    EXPECT_EQ(twoRuns.contentColumns, (MarkSpan{1, 6}));
    EXPECT_EQ(twoRuns.paddings, (Margins{1, 0, 3, 0}));
}

// Stretch runs past the third are not read: a border of 2,000 runs gives three, so drawing the
// picture costs what a conforming one does.
TEST(NinePatchMarkProblems, StretchRunsPastTheThirdAreNotRead) {
    Builder builder(4000, 4000);
    for (int i = 0; i < 2000; ++i)
        builder.top(2 * i, 2 * i + 1).left(2 * i + 1, 2 * i + 2);
    const NinePatchMarks m = readNinePatchMarks(builder.image(), 2);
    EXPECT_EQ(m.stretchColumns, (std::vector<MarkSpan>{{0, 0.5}, {1, 0.5}, {2, 0.5}}));
    EXPECT_EQ(m.stretchRows, (std::vector<MarkSpan>{{0.5, 0.5}, {1.5, 0.5}, {2.5, 0.5}}));
    EXPECT_EQ(
        m.problems,
        (std::vector<std::string>{
            "the top row has 2000 stretch runs (at most 3 are expected; only the first 3 stretch)",
            "the left column has 2000 stretch runs (at most 3 are expected; only the first 3 "
            "stretch)"}));
}
