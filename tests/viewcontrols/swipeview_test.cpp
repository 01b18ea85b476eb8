// SwipeView and TabBar: pages and tabs in their list views, the highlight ranges and moves on
// the clock, the state words of the pictures and the sizes from content and picture.
#include "support.h"

#include <orva/sorn/ovsornanimationclock.h>

#include <string>

namespace {

// Builds swipe views and tab bars from markup, changes their current index, size or focus, and
// checks how the list view inside each one responds. The list is reached through expressions on
// contentItem, evaluated on the control, so its geometry, highlight range and scroll position are
// read without a window. Moves that take time progress only when a test calls advance, which
// allows the state before, during and after a move to be told apart.
class SwipeViewTest : public ButtonsTest {
protected:
    // Steps the shared animation clock by hand, so a move of 250 ms costs no real waiting.
    static void advance(double ms) { OvSornAnimationClock::instance()->advance(ms); }
};
BUTTONS_TEST_SUITE(SwipeViewTest);

const char* const sides[] = {"topPadding", "leftPadding", "rightPadding", "bottomPadding",
                             "topInset",   "leftInset",   "rightInset",   "bottomInset"};

TEST_P(SwipeViewTest, PagesFillTheViewSideBySideAndTheCurrentOneSlidesIn) {
    OvObject* v = make("SwipeView { width: 200; height: 100\n"
                       "Item { implicitWidth: 50; implicitHeight: 70 }\n"
                       "Item { implicitWidth: 120; implicitHeight: 10 } Item { } }");
    ASSERT_TRUE(v);
    EXPECT_EQ(number(v, "count"), 3);
    EXPECT_EQ(number(v, "currentIndex"), 0);
    EXPECT_EQ(number(v, "contentItem.count"), 3);
    for (int i = 0; i < 3; ++i) {
        const std::string page = "contentItem.itemAt(" + std::to_string(i) + ")";
        // The third page asks for no size and still gets 200 by 100, so the view alone decides the
        // size of its pages.
        EXPECT_EQ(number(v, page + ".width"), 200) << i;
        EXPECT_EQ(number(v, page + ".height"), 100) << i;
        EXPECT_EQ(number(v, page + ".x"), 200 * i) << i;
    }
    // No picture: paddings 0, the largest page's implicit size.
    for (const char* side : sides)
        EXPECT_EQ(number(v, side), 0) << side;
    // Width and height come from different pages: 120 from the second and 70 from the first.
    EXPECT_EQ(number(v, "implicitWidth"), 120);
    EXPECT_EQ(number(v, "implicitHeight"), 70);
    // A new current page is reached over 250 ms.
    set(v, "currentIndex", "2");
    EXPECT_EQ(number(v, "contentItem.currentIndex"), 2);
    // The index changes at once, but the content stays put until the clock runs.
    EXPECT_EQ(number(v, "contentItem.contentX"), 0);
    advance(125);
    // Halfway, only the bounds are checked, so the test does not depend on the easing curve. The
    // end is page 2 at 2 * 200 = 400.
    EXPECT_GT(number(v, "contentItem.contentX"), 0);
    EXPECT_LT(number(v, "contentItem.contentX"), 400);
    advance(125);
    EXPECT_EQ(number(v, "contentItem.contentX"), 400);
}

TEST_P(SwipeViewTest, SwipeViewWordsFollowOrientationInteractivityAndTheListsFocus) {
    const StateCase cases[] = {
        {"SwipeView", "", {"horizontal", "interactive"}, ""},
        {"SwipeView", "orientation: Orva.Vertical", {"vertical", "interactive"}, ""},
        {"SwipeView", "interactive: false; enabled: false", {"horizontal", "disabled"}, ""},
        {"SwipeView", "focus: true", {"horizontal", "interactive", "focused"}, ""},
        {"SwipeView", "mirrored: true", {"horizontal", "interactive", "mirrored"}, ""},
    };
    for (const StateCase& c : cases)
        expectPicks(c, "background");
    OvObject* v = make("SwipeView { orientation: Orva.Vertical; interactive: false }");
    ASSERT_TRUE(v);
    EXPECT_EQ(shown(v, "contentItem.orientation === ListView.Vertical"), "true");
    EXPECT_EQ(shown(v, "contentItem.interactive"), "false");
    EXPECT_EQ(shown(v, "contentItem.highlightRangeMode === ListView.StrictlyEnforceRange"), "true");
    EXPECT_EQ(shown(v, "contentItem.snapMode === ListView.SnapOneItem"), "true");
    set(v, "focus", "true");
    // Focus set on the view reaches the list inside it, and the focused word of the picture goes
    // with it.
    EXPECT_EQ(shown(v, "contentItem.activeFocus"), "true");
    EXPECT_EQ(activeWords(object(v, "background")),
              (std::vector<std::string>{"vertical", "focused"}));
}

TEST_P(SwipeViewTest, TabBarRangeFollowsTheListWidthUnclamped) {
    OvObject* bar = make("TabBar { width: 200; TabButton { text: \"A\" } }");
    ASSERT_TRUE(bar);
    // The end is the list width less 48 and is not held above the beginning: at a width of 80 it
    // is 32, although the range begins at 48.
    const std::pair<double, double> widths[] = {{200, 152}, {400, 352}, {80, 32}};
    for (const auto& [width, end] : widths) {
        set(bar, "width", std::to_string(width));
        EXPECT_EQ(number(bar, "contentItem.width"), width);
        EXPECT_EQ(number(bar, "contentItem.preferredHighlightBegin"), 48) << width;
        EXPECT_EQ(number(bar, "contentItem.preferredHighlightEnd"), end) << width;
    }
    EXPECT_EQ(shown(bar, "contentItem.orientation === ListView.Horizontal"), "true");
    EXPECT_EQ(shown(bar, "contentItem.highlightRangeMode === ListView.ApplyRange"), "true");
}

TEST_P(SwipeViewTest, TabBarScrollsToTheCurrentTabAtOnce) {
    OvObject* bar = make("TabBar { width: 200\n"
                         "Item { implicitWidth: 100 } Item { implicitWidth: 100 }\n"
                         "Item { implicitWidth: 100 } Item { implicitWidth: 100 } }");
    ASSERT_TRUE(bar);
    EXPECT_EQ(number(bar, "contentItem.itemAt(3).x"), 300);
    set(bar, "currentIndex", "3");
    // Read before the clock runs: four tabs of 100 overflow the 200 wide bar, so the content must
    // have scrolled already, and the 500 ms that follow must not move it further.
    const double now = number(bar, "contentItem.contentX");
    EXPECT_GT(now, 0);
    advance(500);
    EXPECT_EQ(number(bar, "contentItem.contentX"), now);
    // Tabs that fit share the width.
    OvObject* wide = make("TabBar { width: 300; Item { implicitWidth: 10 } Item { } }");
    ASSERT_TRUE(wide);
    // Two tabs share 300 as 150 each, though one asks for 10 and the other for nothing.
    EXPECT_EQ(number(wide, "contentItem.itemAt(1).width"), 150);
    EXPECT_EQ(number(wide, "contentItem.itemAt(1).height"), 32);
}

TEST_P(SwipeViewTest, TheCurrentTabIsChecked) {
    OvObject* bar = make("TabBar { TabButton { } TabButton { } TabButton { } }");
    ASSERT_TRUE(bar);
    // Reading all three in one expression also shows that no second tab is checked.
    EXPECT_EQ(shown(bar, "[contentItem.itemAt(0).checked, contentItem.itemAt(1).checked, "
                         "contentItem.itemAt(2).checked]"),
              "[true, false, false]");
    set(bar, "currentIndex", "2");
    EXPECT_EQ(shown(bar, "[contentItem.itemAt(0).checked, contentItem.itemAt(1).checked, "
                         "contentItem.itemAt(2).checked]"),
              "[false, false, true]");
}

TEST_P(SwipeViewTest, TabBarPictureAndSize) {
    const StateCase cases[] = {
        {"TabBar", "", {"header"}, "tabbar-background.png"},
        {"TabBar", "position: T.TabBar.Footer", {"footer"}, "tabbar-background.png"},
        {"TabBar",
         "position: T.TabBar.Footer; enabled: false; mirrored: true",
         {"disabled", "footer", "mirrored"},
         "tabbar-background.png"},
    };
    for (const StateCase& c : cases) {
        // The import supplies the name T that the position settings of the cases refer to.
        OvObject* bar =
            make("import OrvaSorn.Templates as T\nTabBar { " + std::string(c.settings) + " }");
        ASSERT_TRUE(bar) << c.settings;
        EXPECT_EQ(activeWords(object(bar, "background")), c.words) << c.settings;
        EXPECT_EQ(pickedFile(object(bar, "background")), c.file) << c.settings;
        for (const char* side : sides)
            EXPECT_EQ(number(bar, side), 0) << side;
        // These bars have no tabs, so this is the smallest size, to which content is compared
        // below.
        EXPECT_EQ(number(bar, "implicitWidth"), 1);
        EXPECT_EQ(number(bar, "implicitHeight"), 32);
    }
    OvObject* bar = make("TabBar { spacing: 4; Item { implicitWidth: 30; implicitHeight: 48 }\n"
                         "Item { implicitWidth: 20; implicitHeight: 10 } }");
    ASSERT_TRUE(bar);
    // 30 + 4 + 20 = 54, with the spacing counted once between the two tabs. The height is that of
    // the taller tab, as 48 exceeds the 32 of a bar without tabs.
    EXPECT_EQ(number(bar, "implicitWidth"), 54);
    EXPECT_EQ(number(bar, "implicitHeight"), 48);
}

} // namespace
