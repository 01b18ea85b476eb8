#include <orva/sorn/ovsornsoftwarerenderer.h>
#include <orva/sorn/ovsorntext.h>

#include <gtest/gtest.h>

namespace {

int inkColumns(const OvImage& image) {
    int columns = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if ((image.pixel(x, y) & 0xff) > 64) {
                ++columns;
                break;
            }
    return columns;
}

TEST(SornText, ImplicitSizeComesFromTheLaidOutText) {
    OvSornText text;
    const double emptyHeight = text.implicitHeight();
    EXPECT_EQ(text.implicitWidth(), 0);
    EXPECT_GT(emptyHeight, 0); // one line's height
    text.setText(OvString("Hello"));
    const double w1 = text.implicitWidth();
    EXPECT_GT(w1, 0);
    text.setText(OvString("Hello, wide world"));
    EXPECT_GT(text.implicitWidth(), w1);
    const double w2 = text.implicitWidth();
    text.setFont(OvFont({}, 20)); // 20 points: 26.7 pixels
    EXPECT_GT(text.implicitWidth(), 1.5 * w2);
    EXPECT_GT(text.implicitHeight(), 1.5 * emptyHeight);
    const double h = text.implicitHeight();
    text.setLeftPadding(5);
    text.setTopPadding(3);
    text.setBottomPadding(2);
    EXPECT_EQ(text.implicitHeight(), h + 5);
    text.setText(OvString("a\nb"));
    EXPECT_GT(text.implicitHeight(), 1.5 * h);
}

// Texts measured once are measured again for another font: its size and weight count.
TEST(SornText, EachFontOfATextHasItsOwnSize) {
    auto widthOf = [](const OvFont& font) {
        OvSornText text;
        text.setFont(font);
        text.setText(OvString("Measured once"));
        return text.implicitWidth();
    };
    const double plain = widthOf(OvFont({}, 12));
    EXPECT_EQ(widthOf(OvFont({}, 12)), plain);
    EXPECT_GT(widthOf(OvFont({}, 24)), 1.5 * plain);
    EXPECT_GT(widthOf(OvFont({}, 12, 700)), plain);
    EXPECT_EQ(widthOf(OvFont({}, 12, 700)), widthOf(OvFont({}, 12, 600)));
    EXPECT_EQ(widthOf(OvFont({}, 12, 400)), plain);
}

TEST(SornText, WrappedTextGrowsInHeight) {
    OvSornText text;
    text.setText(OvString("several words that wrap onto more than one line"));
    const double oneLine = text.implicitHeight();
    const double natural = text.implicitWidth();
    text.setWidth(natural / 3);
    EXPECT_EQ(text.implicitHeight(), oneLine); // no wrapping asked for
    text.setWrapMode(OvSornText::WordWrap);
    EXPECT_GT(text.implicitHeight(), 2.5 * oneLine);
    EXPECT_EQ(text.implicitWidth(), natural);
    text.setWidth(natural * 2);
    EXPECT_EQ(text.implicitHeight(), oneLine);
}

TEST(SornText, ElidedTextStaysInsideItsWidth) {
    OvSornItem root;
    auto* text = new OvSornText(&root);
    text->setText(OvString("A long line of text that does not fit"));
    text->setColor(OvColor::fromRgb(0x000000));
    const double natural = text->implicitWidth();
    text->setWidth(natural / 3);
    text->setElide(OvSornText::ElideRight);
    const OvImage elided = OvSornSoftwareRenderer::render(&root, natural, text->implicitHeight());
    EXPECT_GT(inkColumns(elided), 0);
    for (int x = int(natural / 3) + 1; x < elided.width(); ++x)
        for (int y = 0; y < elided.height(); ++y)
            ASSERT_EQ(elided.pixel(x, y) & 0xff, 0u) << x << "," << y;
}

TEST(SornText, AlignmentMovesTheText) {
    OvSornItem root;
    auto* text = new OvSornText(&root);
    text->setText(OvString("ab"));
    text->setWidth(200);
    auto firstInk = [&] {
        const OvImage image = OvSornSoftwareRenderer::render(&root, 200, text->height());
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if ((image.pixel(x, y) & 0xff) > 64) return x;
        return -1;
    };
    const int left = firstInk();
    text->setHorizontalAlignment(OvSornText::AlignRight);
    const int right = firstInk();
    text->setHorizontalAlignment(OvSornText::AlignHCenter);
    const int centre = firstInk();
    EXPECT_GE(left, 0);
    EXPECT_LT(left, centre);
    EXPECT_LT(centre, right);
    EXPECT_GT(right, 200 - text->implicitWidth() - 2);
}

} // namespace
