// Every nine-patch base at every scale reads back, through the mark reader, as the metrics
// table of the image set gives it.

#include "imageset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace imageset;
using orva::ostrel::Margins;
using orva::ostrel::MarkSpan;

namespace {

using Runs = std::vector<std::pair<int, int>>; // inclusive 1x content positions

struct MetricsRow {
    const char* base;
    std::function<bool(std::string_view states)> applies;
    int fileWidth, fileHeight; // at 1x, with the border
    // Positions count from the first pixel inside the border. In the 46 wide button file, {4, 39}
    // leaves 4 fixed pixels on the left and, of the 44 inside, 4 on the right.
    Runs columns, rows;
    // Zero paddings are not the same as none: "delaybutton-progress" has a content box with four
    // zeros, while the separators have no box at all.
    std::optional<Margins> paddings; // none: no content box
    Margins insets;
};

auto any = [](std::string_view) { return true; };
auto is(const char* word) {
    return [word](std::string_view s) { return s.starts_with(word); };
}
auto spin(bool up, bool mirrored) {
    return [=](std::string_view s) {
        return s.starts_with(up ? "up" : "down") &&
               (s.find("mirrored") != std::string_view::npos) == mirrored;
    };
}

Margins m(double l, double t, double r, double b) {
    return {l, t, r, b};
}
const Margins none{};
const Margins spinboxPaddings = m(14.5, 8, 14.5, 8);

const std::vector<MetricsRow>& metricsTable() {
    static const std::vector<MetricsRow> rows{
        {"button-background", any, 46, 34, {{4, 39}}, {{4, 27}}, m(12, 6, 12, 6), none},
        {"checkdelegate-background", any, 23, 15, {{0, 20}}, {{0, 12}}, m(10, 6, 10, 6), none},
        {"combobox-background", any, 122, 34, {{4, 115}}, {{5, 27}}, m(12, 6, 12, 6), none},
        {"combobox-popup", any, 45, 35, {{10, 32}}, {{11, 23}}, m(1, 1, 1, 1), m(6, 6, 6, 6)},
        {"delaybutton-background", any, 46, 34, {{4, 39}}, {{4, 27}}, m(12, 6, 12, 6), none},
        {"delaybutton-mask", any, 46, 34, {{4, 39}}, {{4, 27}}, m(12, 6, 12, 6), none},
        {"delaybutton-progress", any, 46, 34, {{4, 39}}, {{4, 27}}, m(0, 0, 0, 0), none},
        {"dialog-background",
         any,
         45,
         35,
         {{10, 32}},
         {{11, 23}},
         m(15, 10, 15, 10),
         m(6, 6, 6, 6)},
        {"dialogbuttonbox-background", any, 15, 15, {{0, 12}}, {{0, 12}}, m(6, 6, 6, 6), none},
        {"drawer-background",
         is("top"),
         58,
         48,
         {{0, 55}},
         {{0, 35}},
         m(0, 0, 0, 1),
         m(0, 0, 0, 9)},
        {"drawer-background",
         is("left"),
         58,
         48,
         {{0, 45}},
         {{0, 45}},
         m(0, 0, 1, 0),
         m(0, 0, 9, 0)},
        {"drawer-background",
         is("right"),
         58,
         48,
         {{10, 55}},
         {{0, 45}},
         m(1, 0, 0, 0),
         m(9, 0, 0, 0)},
        {"drawer-background",
         is("bottom"),
         58,
         48,
         {{0, 55}},
         {{10, 45}},
         m(0, 1, 0, 0),
         m(0, 9, 0, 0)},
        {"frame-background", any, 23, 23, {{4, 16}}, {{4, 16}}, m(10, 10, 10, 10), none},
        {"groupbox-background", any, 23, 23, {{4, 16}}, {{4, 16}}, m(10, 10, 10, 10), none},
        {"groupbox-title", any, 23, 23, {{1, 19}}, {{1, 19}}, m(10, 10, 10, 10), none},
        {"itemdelegate-background", any, 23, 15, {{0, 20}}, {{0, 12}}, m(10, 6, 10, 6), none},
        {"menu-background",
         any,
         226,
         58,
         {{20, 203}},
         {{17, 38}},
         m(0, 5, 0, 4),
         m(16, 13, 16, 13)},
        {"menuitem-background", any, 43, 13, {{0, 40}}, {{0, 10}}, m(20, 5, 20, 5), none},
        {"menuseparator-separator", any, 3, 21, {{0, 0}}, {{0, 8}, {10, 18}}, std::nullopt, none},
        {"pane-background", any, 23, 23, {{0, 20}}, {{0, 20}}, m(10, 10, 10, 10), none},
        {"popup-background", any, 45, 35, {{10, 32}}, {{11, 23}}, m(15, 10, 15, 10), m(6, 6, 6, 6)},
        {"progressbar-background", any, 202, 22, {{6, 193}}, {{6, 14}}, m(0, 0, 0, 0), none},
        {"progressbar-mask", any, 11, 22, {{4, 4}}, {{4, 15}}, m(0, 0, 0, 0), none},
        {"radiodelegate-background", any, 23, 15, {{0, 20}}, {{0, 12}}, m(10, 6, 10, 6), none},
        {"rangeslider-background",
         is("horizontal"),
         202,
         24,
         {{3, 196}},
         {{0, 7}, {14, 21}},
         std::nullopt,
         none},
        {"rangeslider-background",
         is("vertical"),
         24,
         202,
         {{0, 7}, {14, 21}},
         {{3, 196}},
         std::nullopt,
         none},
        {"rangeslider-progress",
         is("horizontal"),
         9,
         10,
         {{3, 3}},
         {{0, 0}, {7, 7}},
         std::nullopt,
         none},
        {"rangeslider-progress",
         is("vertical"),
         10,
         9,
         {{0, 0}, {7, 7}},
         {{3, 3}},
         std::nullopt,
         none},
        {"slider-background",
         is("horizontal"),
         202,
         24,
         {{3, 196}},
         {{0, 7}, {14, 21}},
         std::nullopt,
         none},
        {"slider-background",
         is("vertical"),
         24,
         202,
         {{0, 7}, {14, 21}},
         {{3, 196}},
         std::nullopt,
         none},
        {"slider-progress",
         is("horizontal"),
         9,
         10,
         {{3, 3}},
         {{0, 0}, {7, 7}},
         std::nullopt,
         none},
        {"slider-progress", is("vertical"), 10, 9, {{0, 0}, {7, 7}}, {{3, 3}}, std::nullopt, none},
        {"spinbox-background", any, 122, 32, {{4, 115}}, {{4, 25}}, spinboxPaddings, none},
        {"spinbox-indicator",
         spin(true, false),
         32,
         32,
         {{0, 27}},
         {{2, 9}, {20, 27}},
         std::nullopt,
         none},
        {"spinbox-indicator",
         spin(true, true),
         32,
         32,
         {{2, 29}},
         {{2, 9}, {20, 27}},
         std::nullopt,
         none},
        {"spinbox-indicator",
         spin(false, false),
         32,
         32,
         {{2, 29}},
         {{2, 13}, {16, 27}},
         std::nullopt,
         none},
        {"spinbox-indicator",
         spin(false, true),
         32,
         32,
         {{0, 27}},
         {{2, 13}, {16, 27}},
         std::nullopt,
         none},
        {"swipedelegate-background", any, 23, 15, {{0, 20}}, {{0, 12}}, m(10, 6, 10, 6), none},
        {"switchdelegate-background", any, 23, 15, {{0, 20}}, {{0, 12}}, m(10, 6, 10, 6), none},
        {"tabbutton-background", any, 42, 34, {{1, 38}}, {{1, 30}}, m(19, 10, 19, 10), none},
        {"textarea-background", any, 30, 24, {{4, 23}}, {{4, 17}}, m(12, 8, 12, 8), none},
        {"textfield-background", any, 122, 24, {{4, 115}}, {{4, 17}}, m(12, 8, 12, 8), none},
        {"toolbutton-background", any, 27, 34, {{0, 24}}, {{0, 31}}, m(12, 6, 12, 6), none},
        {"toolseparator-separator",
         is("horizontal"),
         34,
         21,
         {{0, 3}, {6, 25}, {28, 31}},
         {{0, 8}, {10, 18}},
         std::nullopt,
         none},
        {"toolseparator-separator",
         is("vertical"),
         21,
         34,
         {{0, 8}, {10, 18}},
         {{0, 3}, {6, 25}, {28, 31}},
         std::nullopt,
         none},
        {"tooltip-background", any, 27, 33, {{8, 16}}, {{8, 22}}, m(8, 8, 8, 8), m(4, 4, 4, 4)},
    };
    return rows;
}

std::vector<MarkSpan> spans(const Runs& runs) {
    std::vector<MarkSpan> out;
    for (auto [from, to] : runs)
        out.push_back({double(from), double(to - from + 1)});
    return out;
}

// The spin box's half-pixel paddings: at 1x and 3x the alpha-127 run ends are not marks.
Margins expectedPaddings(const MetricsRow& row, int scale) {
    Margins p = *row.paddings;
    if (row.paddings == spinboxPaddings && scale % 2 == 1)
        p.left = p.right = std::ceil(14.5 * scale) / scale;
    return p;
}

} // namespace

TEST(ImageSetMetrics, EveryNinePatchVariantAtEveryScaleMatchesTheTable) {
    for (const auto& v : expectedVariants()) {
        if (v.kind != Kind::NinePatch) continue;
        std::vector<const MetricsRow*> matches;
        for (const auto& r : metricsTable())
            if (v.base == r.base && r.applies(v.states)) matches.push_back(&r);
        ASSERT_EQ(matches.size(), 1u) << "metrics rows for " << v.base << "-" << v.states;
        const MetricsRow* row = matches.front();

        for (int scale = 1; scale <= 4; ++scale) {
            const std::string name = fileName(v.base, v.states, v.kind, scale);
            SCOPED_TRACE(name);
            const auto image = loadPng(name);
            EXPECT_EQ(image.width, (row->fileWidth - 2) * scale + 2);
            EXPECT_EQ(image.height, (row->fileHeight - 2) * scale + 2);
            const auto marks = orva::ostrel::readNinePatchMarks(image, scale);
            EXPECT_EQ(marks.stretchColumns, spans(row->columns));
            EXPECT_EQ(marks.stretchRows, spans(row->rows));
            EXPECT_EQ(marks.insets, row->insets);
            if (row->paddings) {
                EXPECT_TRUE(marks.contentColumns && marks.contentRows);
                const Margins p = expectedPaddings(*row, scale);
                EXPECT_DOUBLE_EQ(marks.paddings.left, p.left);
                EXPECT_DOUBLE_EQ(marks.paddings.top, p.top);
                EXPECT_DOUBLE_EQ(marks.paddings.right, p.right);
                EXPECT_DOUBLE_EQ(marks.paddings.bottom, p.bottom);
            } else {
                EXPECT_FALSE(marks.contentColumns || marks.contentRows);
                EXPECT_EQ(marks.paddings, Margins{});
            }
        }
    }
}
