// Page: its size from the background, the content and the header and footer, and where the
// header, the footer and the content lie.
#include "support.h"

namespace {

// A page is built from a string of settings, and its implicit size or the places of its parts are
// read back. The first test lets the page size itself from its parts; the second fixes the size at
// 200 x 100 and checks how the parts share it. In both, a header or footer that is hidden must
// give back its height together with its spacing.
class PageTest : public ButtonsTest {};
BUTTONS_TEST_SUITE(PageTest);

TEST_P(PageTest, HeaderAndFooterAddTheirHeightAndSpacingWhenTheyHaveOne) {
    struct Case {
        const char* settings;
        double width, height;
    };
    // A header 40 high over content of 20 gives 40 + 6 + 20 = 66, and a footer of 10 adds 10 + 6
    // for 82. With no height, or hidden, the header brings no spacing either. Its width still
    // counts without a height, as in the 120 case.
    const Case cases[] = {
        // The plain 1 x 1 picture, no paddings or insets.
        {"", 1, 1},
        {"contentWidth: 50; contentHeight: 20", 50, 20},
        {"contentHeight: 20; spacing: 6; header: Item { implicitHeight: 40 }", 1, 66},
        {"contentHeight: 20; spacing: 6; header: Item { implicitHeight: 0 }", 1, 20},
        {"contentHeight: 20; spacing: 6; header: Item { implicitHeight: 40; visible: false }", 1,
         20},
        {"contentHeight: 20; spacing: 6; header: Item { implicitHeight: 40 }\n"
         "footer: Item { implicitHeight: 10 }",
         1, 82},
        {"contentWidth: 50; header: Item { implicitWidth: 120 }", 120, 1},
        {"contentWidth: 50; footer: Item { implicitWidth: 80; implicitHeight: 4 }", 80, 4},
    };
    for (const Case& c : cases) {
        OvObject* p = make(std::string("Page { ") + c.settings + " }");
        ASSERT_TRUE(p) << c.settings;
        for (const char* side : {"topPadding", "leftPadding", "topInset", "bottomInset"})
            EXPECT_EQ(number(p, side), 0) << c.settings << " " << side;
        EXPECT_EQ(number(p, "implicitWidth"), c.width) << c.settings;
        EXPECT_EQ(number(p, "implicitHeight"), c.height) << c.settings;
    }
}

TEST_P(PageTest, ContentLiesBetweenHeaderAndFooter) {
    OvObject* p =
        make("Page { width: 200; height: 100; spacing: 5\n"
             "header: Item { implicitHeight: 20 }\nfooter: Item { implicitHeight: 10 } }");
    ASSERT_TRUE(p);
    EXPECT_EQ(number(p, "header.width"), 200);
    EXPECT_EQ(number(p, "header.y"), 0);
    EXPECT_EQ(number(p, "footer.y"), 90);
    EXPECT_EQ(number(p, "contentItem.y"), 25);
    // From 100 go the header's 20, the footer's 10 and two spacings of 5. Hiding the footer gives
    // back 10 + 5, hence 75 below.
    EXPECT_EQ(number(p, "contentItem.height"), 60);
    set(p, "footer.visible", "false");
    EXPECT_EQ(number(p, "contentItem.height"), 75);
    EXPECT_EQ(pickedFile(object(p, "background")), "page-background.png");
}

} // namespace
