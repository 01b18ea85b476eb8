// The border details that the mark convention has to cope with, read from the drawn files.

#include "imageset.h"

#include <gtest/gtest.h>

using namespace imageset;
using orva::ostrel::Margins;
using orva::ostrel::MarkSpan;
using orva::ostrel::readNinePatchMarks;

namespace {

// The border pixels without the corners.
std::vector<Rgba> borderPixels(const orva::ostrel::RgbaImage& image) {
    std::vector<Rgba> out;
    for (int x = 1; x + 1 < image.width; ++x) {
        out.push_back(pixel(image, x, 0));
        out.push_back(pixel(image, x, image.height - 1));
    }
    for (int y = 1; y + 1 < image.height; ++y) {
        out.push_back(pixel(image, 0, y));
        out.push_back(pixel(image, image.width - 1, y));
    }
    return out;
}

std::vector<Rgba> corners(const orva::ostrel::RgbaImage& image) {
    const int r = image.width - 1, b = image.height - 1;
    return {pixel(image, 0, 0), pixel(image, r, 0), pixel(image, 0, b), pixel(image, r, b)};
}

} // namespace

TEST(ImageSetEdgeCases, ButtonBackgroundAt2xReadsInItsOwnPixels) {
    const auto marks = readNinePatchMarks(loadPng("button-background@2x.9.png"), 2);
    ASSERT_TRUE(marks.contentColumns && marks.contentRows);
    // 24, 12, 24, 12 file pixels from the edges, 12, 6, 12, 6 at scale 2.
    EXPECT_EQ(*marks.contentColumns, (MarkSpan{12, 20}));
    EXPECT_EQ(*marks.contentRows, (MarkSpan{6, 20}));
    EXPECT_EQ(marks.paddings, (Margins{12, 6, 12, 6}));
    EXPECT_EQ(marks.insets, Margins{});
    EXPECT_EQ(marks.width, 44);
    EXPECT_EQ(marks.height, 32);
}

TEST(ImageSetEdgeCases, DialogButtonBoxMarksAreTranslucent) {
    for (int scale = 1; scale <= 4; ++scale) {
        const auto image =
            loadPng(fileName("dialogbuttonbox-background", "", Kind::NinePatch, scale));
        int marked = 0;
        for (const Rgba& p : borderPixels(image)) {
            if (p.a == 0) continue;
            EXPECT_EQ(p, (Rgba{0, 0, 0, 230}));
            ++marked;
        }
        EXPECT_GT(marked, 0);
        const auto marks = readNinePatchMarks(image, scale);
        EXPECT_EQ(marks.paddings, (Margins{6, 6, 6, 6}));
        EXPECT_EQ(marks.stretchColumns, (std::vector<MarkSpan>{{0, 13}}));
        EXPECT_EQ(marks.stretchRows, (std::vector<MarkSpan>{{0, 13}}));
    }
}

TEST(ImageSetEdgeCases, DrawerShadowInTheBorderIsNoMark) {
    for (const char* side : {"top", "left", "right", "bottom"}) {
        for (int scale = 1; scale <= 4; ++scale) {
            const std::string name = fileName("drawer-background", side, Kind::NinePatch, scale);
            SCOPED_TRACE(name);
            const auto image = loadPng(name);
            int faint = 0;
            for (const Rgba& p : borderPixels(image))
                faint += p.a >= 1 && p.a <= 26;
            EXPECT_GT(faint, 0);
            int faintCorners = 0;
            for (const Rgba& p : corners(image)) {
                EXPECT_LE(p.a, 26);
                faintCorners += p.a >= 1;
            }
            EXPECT_EQ(faintCorners, 2);
        }
    }
    const auto right = readNinePatchMarks(loadPng("drawer-background-right.9.png"), 1);
    EXPECT_EQ(right.insets, (Margins{9, 0, 0, 0}));
    EXPECT_EQ(right.paddings, (Margins{1, 0, 0, 0}));
    EXPECT_EQ(right.stretchColumns, (std::vector<MarkSpan>{{10, 46}}));
    EXPECT_EQ(right.contentColumns, (MarkSpan{10, 46}));
}

TEST(ImageSetEdgeCases, DrawerRightAndBottomMarksAreAlmostOpaque) {
    for (const char* side : {"right", "bottom"}) {
        for (int scale = 1; scale <= 4; ++scale) {
            const auto image = loadPng(fileName("drawer-background", side, Kind::NinePatch, scale));
            std::set<int> alphas, reds;
            for (const Rgba& p : borderPixels(image)) {
                if (p.a < 128) continue;
                alphas.insert(p.a);
                if (p.r > 0) reds.insert(p.r);
            }
            EXPECT_EQ(alphas, (std::set<int>{230, 232})) << side << " " << scale;
            EXPECT_TRUE(reds.count(255) && reds.count(254)) << side << " " << scale;
            EXPECT_EQ(reds.count(253), scale == 4 ? 1u : 0u) << side << " " << scale;
        }
    }
}

TEST(ImageSetEdgeCases, MenuBackgroundRedCornerChangesNothing) {
    for (int scale = 1; scale <= 4; ++scale) {
        const auto image = loadPng(fileName("menu-background", "", Kind::NinePatch, scale));
        EXPECT_EQ(pixel(image, 0, image.height - 1), (Rgba{255, 0, 0, 255})) << scale;
        const auto marks = readNinePatchMarks(image, scale);
        EXPECT_EQ(marks.insets, (Margins{16, 13, 16, 13})) << scale;
        EXPECT_EQ(marks.paddings, (Margins{0, 5, 0, 4})) << scale;
    }
}

TEST(ImageSetEdgeCases, SpinBoxHalfPixelPaddings) {
    struct Case {
        int scale;
        int filePixels; // left and right padding in the file's own pixels
        bool halfPixelEnds;
    };
    for (const Case& c :
         {Case{1, 15, true}, Case{2, 29, false}, Case{3, 44, true}, Case{4, 58, false}}) {
        const auto image = loadPng(fileName("spinbox-background", "", Kind::NinePatch, c.scale));
        const auto marks = readNinePatchMarks(image, c.scale);
        EXPECT_DOUBLE_EQ(marks.paddings.left * c.scale, c.filePixels) << c.scale;
        EXPECT_DOUBLE_EQ(marks.paddings.right * c.scale, c.filePixels) << c.scale;
        EXPECT_DOUBLE_EQ(marks.paddings.top, 8) << c.scale;
        EXPECT_DOUBLE_EQ(marks.paddings.bottom, 8) << c.scale;
        // The pixels just outside the content run, in the bottom row.
        const int y = image.height - 1;
        const Rgba before = pixel(image, c.filePixels, y);
        const Rgba after = pixel(image, image.width - 1 - c.filePixels, y);
        EXPECT_EQ(before.a, c.halfPixelEnds ? 127 : 0) << c.scale;
        EXPECT_EQ(after.a, c.halfPixelEnds ? 127 : 0) << c.scale;
    }
}

TEST(ImageSetEdgeCases, NoContentBoxReadsAsZeroPaddings) {
    const auto marks = readNinePatchMarks(loadPng("slider-background-horizontal.9.png"), 1);
    EXPECT_FALSE(marks.contentColumns || marks.contentRows);
    EXPECT_EQ(marks.paddings, Margins{});
    EXPECT_TRUE(marks.hasMarks());
}
