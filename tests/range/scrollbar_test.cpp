// ScrollBar and ScrollIndicator: sizes from the handle pictures, the minimum handle length,
// visibility by policy, the fade on the animation clock, and bars attached to a flickable.
#include "support.h"

#include <orva/sorn/ovsornanimationclock.h>

#include <cmath>
#include <limits>

namespace {

// Checks scroll bars and scroll indicators on their own and attached to a flickable. The tests
// move the animation clock by hand through advance, so they can set active, go part of the way
// through a fade and read the opacity at that moment. A fade takes 250 ms each way, and the pause
// before the fade-out is 3000 ms for a bar and 5000 ms for an indicator. An attached bar and its
// flickable work in both directions: scrolling sets the bar's position and activity, and setting
// the bar's position scrolls the content.
class ScrollBarTest : public ButtonsTest {
protected:
    // `make` with the templates imported as T, for enumerations and attached objects.
    OvObject* makeT(const std::string& body) {
        // The import has to come before the body. Plain type names still mean the controls under
        // test, and T. reaches the policy values and the attached vertical and horizontal.
        return make("import OrvaSorn.Templates as T\n" + body);
    }
    static void advance(double ms) { OvSornAnimationClock::instance()->advance(ms); }
    // The opacities of handle and background, which the fade moves together.
    void expectOpacity(OvObject* c, double opacity, const char* when) {
        EXPECT_NEAR(number(c, "contentItem.opacity"), opacity, 1e-9) << when;
        EXPECT_NEAR(number(c, "background.opacity"), opacity, 1e-9) << when;
    }
};
BUTTONS_TEST_SUITE(ScrollBarTest);

TEST_P(ScrollBarTest, SizeAndPictureFollowInteractiveAndState) {
    // The words are compared in order. A disabled control has no hovered word even when hovered is
    // set, and an interactive bar has its own set of pictures.
    const StateCase cases[] = {
        {"ScrollBar", "", {"vertical", "interactive"}, "scrollbar-handle-interactive.png"},
        {"ScrollBar", "interactive: false", {"vertical"}, "scrollbar-handle.png"},
        {"ScrollBar",
         "enabled: false; interactive: false",
         {"vertical", "disabled"},
         "scrollbar-handle-disabled.png"},
        {"ScrollBar",
         "pressed: true",
         {"vertical", "interactive", "pressed"},
         "scrollbar-handle-interactive-pressed.png"},
        {"ScrollBar",
         "hovered: true; orientation: Orva.Horizontal",
         {"horizontal", "interactive", "hovered"},
         "scrollbar-handle-interactive-hovered.png"},
        {"ScrollBar",
         "enabled: false; hovered: true",
         {"vertical", "disabled", "interactive"},
         "scrollbar-handle-interactive-disabled.png"},
        {"ScrollIndicator", "", {"vertical"}, "scrollindicator-handle.png"},
        {"ScrollIndicator",
         "enabled: false; hovered: true; mirrored: true",
         {"vertical", "disabled", "mirrored"},
         "scrollindicator-handle.png"},
    };
    for (const StateCase& c : cases) {
        OvObject* s = expectPicks(c, "contentItem");
        ASSERT_TRUE(s);
        const std::string what = std::string(c.type) + " " + c.settings;
        EXPECT_EQ(activeWords(object(s, "background")), c.words) << what;
        EXPECT_EQ(pickedFile(object(s, "background")), "") << what;
        // Controls that pick an interactive picture measure 8 each way and the others 3, so the
        // expected file name tells the size.
        const double side = std::string(c.file).find("interactive") != std::string::npos ? 8 : 3;
        EXPECT_EQ(number(s, "implicitWidth"), side) << what;
        EXPECT_EQ(number(s, "implicitHeight"), side) << what;
        EXPECT_EQ(number(s, "leftPadding") + number(s, "topInset"), 0) << what;
    }
}

TEST_P(ScrollBarTest, MinimumSizeIsThicknessOverLength) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* settings;
        double minimumSize;
    };
    // The length is the side along the orientation: 8 / 200 = 0.04. Division by a zero length is
    // let through, giving infinity for 8 / 0 and NaN for 0 / 0.
    const Case cases[] = {
        {"width: 8; height: 200", 0.04},
        {"orientation: Orva.Horizontal; width: 200; height: 8", 0.04},
        {"orientation: Orva.Horizontal; width: 0; height: 8", inf},
        {"width: 8; height: 0", inf},
        {"orientation: Orva.Horizontal; width: 0; height: 0", std::nan("")},
    };
    for (const Case& c : cases) {
        OvObject* s = make(std::string("ScrollBar { ") + c.settings + " }");
        ASSERT_TRUE(s) << c.settings;
        const double m = number(s, "minimumSize");
        // NaN is unequal even to itself, so it needs its own check.
        if (std::isnan(c.minimumSize))
            EXPECT_TRUE(std::isnan(m)) << c.settings;
        else
            EXPECT_DOUBLE_EQ(m, c.minimumSize) << c.settings;
    }
}

TEST_P(ScrollBarTest, HandleIsPlacedByPositionAndSize) {
    OvObject* s = make("ScrollBar { width: 8; height: 200; size: 0.25; position: 0.5 }");
    ASSERT_TRUE(s);
    // The place is 0.5 * 200 and the length 0.25 * 200 = 50.
    EXPECT_EQ(number(s, "contentItem.y"), 100);
    EXPECT_EQ(number(s, "contentItem.height"), 50);
    EXPECT_EQ(number(s, "contentItem.width"), 8);
    // A tiny handle is raised to the bar's thickness and keeps inside the bar.
    set(s, "size", "0.01");
    set(s, "position", "0.99");
    // The minimum size is 8 / 200 = 0.04, so 0.01 still gives a length of 8, and the place 0.99 *
    // 200 = 198 is drawn back to 200 - 8 = 192.
    EXPECT_DOUBLE_EQ(number(s, "contentItem.height"), 8);
    EXPECT_DOUBLE_EQ(number(s, "contentItem.y"), 192);
    OvObject* h =
        make("ScrollBar { orientation: Orva.Horizontal; mirrored: true; width: 200; height: 8; "
             "size: 0.25; position: 0 }");
    ASSERT_TRUE(h);
    // Mirrored, position 0 is at the right end: (1 - 0 - 0.25) * 200 = 150.
    EXPECT_EQ(number(h, "contentItem.x"), 150);
    EXPECT_EQ(number(h, "contentItem.width"), 50);
}

TEST_P(ScrollBarTest, PolicyDecidesVisibilityAndAlwaysOnIsActive) {
    // At size 1.0 there is nothing to scroll, so active alone does not show the bar: it stays
    // visible but at opacity 0. AlwaysOn overrides that at the same size, and AlwaysOff hides a
    // bar that could scroll.
    OvObject* asNeeded = make("ScrollBar { size: 1.0; active: true }");
    OvObject* alwaysOn = makeT("ScrollBar { size: 1.0; policy: T.ScrollBar.AlwaysOn }");
    OvObject* alwaysOff = makeT("ScrollBar { size: 0.5; policy: T.ScrollBar.AlwaysOff }");
    ASSERT_TRUE(asNeeded && alwaysOn && alwaysOff);
    advance(1000);
    EXPECT_EQ(shown(asNeeded, "visible"), "true");
    EXPECT_EQ(shown(asNeeded, "state"), "\"\"");
    expectOpacity(asNeeded, 0, "size 1.0");
    // Strings come back from shown with their quotes, booleans without.
    EXPECT_EQ(shown(alwaysOn, "state"), "\"active\"");
    expectOpacity(alwaysOn, 1, "always on");
    EXPECT_EQ(shown(alwaysOff, "visible"), "false");
    // A size that is not a number keeps the control out of "active".
    set(asNeeded, "size", "NaN");
    EXPECT_EQ(shown(asNeeded, "state"), "\"\"");
}

TEST_P(ScrollBarTest, FadeInHoldThenFadeOut) {
    struct Case {
        const char* type;
        double pause;
    };
    for (const Case& c : {Case{"ScrollBar", 3000}, Case{"ScrollIndicator", 5000}}) {
        OvObject* s = make(std::string(c.type) + " { size: 0.5 }");
        ASSERT_TRUE(s) << c.type;
        expectOpacity(s, 0, c.type);
        set(s, "active", "true");
        // Half of the 250 ms fade-in; the fade is linear, so this gives 0.5.
        advance(125);
        expectOpacity(s, 0.5, c.type);
        advance(125);
        expectOpacity(s, 1, c.type);
        set(s, "active", "false");
        // One millisecond before the pause ends, nothing has faded yet.
        advance(c.pause - 1);
        expectOpacity(s, 1, c.type);
        // This single step crosses from the pause into the fade-out, and the 125 ms left over must
        // count towards the fade.
        advance(1 + 125);
        expectOpacity(s, 0.5, c.type);
        advance(125);
        expectOpacity(s, 0, c.type);
    }
}

TEST_P(ScrollBarTest, LeavingDuringTheFadeInHoldsAtFullOrReachedOpacity) {
    struct Case {
        const char* type;
        double pause, held;
    };
    // After 100 of 250 ms the opacity is 0.4. A bar still goes on to 1 and holds there, while an
    // indicator stops at 0.4 and holds that through its pause.
    for (const Case& c : {Case{"ScrollBar", 3000, 1.0}, Case{"ScrollIndicator", 5000, 0.4}}) {
        OvObject* s = make(std::string(c.type) + " { size: 0.5 }");
        ASSERT_TRUE(s) << c.type;
        set(s, "active", "true");
        advance(100);
        set(s, "active", "false");
        advance(c.pause - 1);
        expectOpacity(s, c.held, c.type);
        advance(1 + 250);
        expectOpacity(s, 0, c.type);
    }
}

TEST_P(ScrollBarTest, BecomingActiveAgainFadesInFromWhereItIs) {
    struct Case {
        const char* type;
        double pause;
    };
    for (const Case& c : {Case{"ScrollBar", 3000}, Case{"ScrollIndicator", 5000}}) {
        const char* type = c.type;
        OvObject* s = make(std::string(type) + " { size: 0.5; active: true }");
        ASSERT_TRUE(s) << type;
        advance(250);
        set(s, "active", "false");
        advance(c.pause + 125); // half way through the fade-out
        // The next fade-in starts from this value: from 0.5, half a fade gives 0.5 + 0.5 / 2 =
        // 0.75. It must lie strictly between 0 and 1, or a fade that restarts from either end
        // could pass as well.
        const double from = number(s, "contentItem.opacity");
        EXPECT_GT(from, 0) << type;
        EXPECT_LT(from, 1) << type;
        set(s, "active", "true");
        advance(125);
        expectOpacity(s, from + (1 - from) / 2, type);
        advance(125);
        expectOpacity(s, 1, type);
    }
}

TEST_P(ScrollBarTest, PressingMakesTheBarActive) {
    OvObject* s = make("ScrollBar { size: 0.5 }");
    ASSERT_TRUE(s);
    set(s, "pressed", "true");
    EXPECT_EQ(shown(s, "active"), "true");
    set(s, "pressed", "false");
    EXPECT_EQ(shown(s, "active"), "false");
    set(s, "interactive", "false");
    set(s, "pressed", "true");
    // A bar that is not interactive refuses the press, so the property reads back false.
    EXPECT_EQ(shown(s, "pressed"), "false");
}

TEST_P(ScrollBarTest, AttachedBarFollowsItsFlickable) {
    for (const char* type : {"ScrollBar", "ScrollIndicator"}) {
        // Builds lines such as T.ScrollBar.vertical: ScrollBar { }, so that one loop covers both
        // types on both axes.
        OvObject* f = makeT(
            std::string(
                "Flickable { width: 100; height: 200; contentWidth: 400; contentHeight: 800; "
                "T.") +
            type + ".vertical: " + type + " { }\nT." + type + ".horizontal: " + type + " { } }");
        ASSERT_TRUE(f) << type;
        const std::string v = std::string("T.") + type + ".vertical";
        const std::string h = std::string("T.") + type + ".horizontal";
        OvObject* bar = object(f, v);
        ASSERT_TRUE(bar) << type;
        EXPECT_EQ(shown(f, v + ".vertical"), "true") << type;
        EXPECT_EQ(shown(f, h + ".horizontal"), "true") << type;
        // The visible part of the content: 200 / 800 down and 100 / 400 across.
        EXPECT_EQ(number(f, v + ".size"), 0.25) << type;
        EXPECT_EQ(number(f, h + ".size"), 0.25) << type;
        EXPECT_EQ(number(f, v + ".height"), 200) << type;
        const double thickness = std::string(type) == "ScrollBar" ? 8 : 3;
        EXPECT_EQ(number(f, v + ".width"), thickness) << type;
        // The vertical bar lies along the right edge, at 92 or 97, and the horizontal one along
        // the bottom, at 192 or 197.
        EXPECT_EQ(number(f, v + ".x"), 100 - thickness) << type;
        EXPECT_EQ(number(f, h + ".width"), 100) << type;
        EXPECT_EQ(number(f, h + ".y"), 200 - thickness) << type;
        EXPECT_EQ(object(f, v + ".parent"), f) << type;

        set(f, "contentY", "200");
        // 200 / 800; only the axis that moved becomes active.
        EXPECT_EQ(number(f, v + ".position"), 0.25) << type;
        EXPECT_EQ(shown(f, v + ".active"), "true") << type;
        EXPECT_EQ(shown(f, h + ".active"), "false") << type;
        // Setting contentY counts as one short move, so the activity is over after the next step
        // of the clock.
        advance(16);
        EXPECT_EQ(shown(f, v + ".active"), "false") << type;
        // The fade runs after the move: held, then gone.
        advance(std::string(type) == "ScrollBar" ? 3000 + 250 : 5000 + 250);
        expectOpacity(bar, 0, type);
        set(f, "height", "800");
        // The view now covers all 800 of the content.
        EXPECT_EQ(number(f, v + ".size"), 1) << type;
    }
    OvObject* f = makeT("Flickable { width: 100; height: 200; contentHeight: 800; "
                        "T.ScrollBar.vertical: ScrollBar { } }");
    ASSERT_TRUE(f);
    set(object(f, "T.ScrollBar.vertical"), "position", "0.5");
    // The other direction, from bar to content: 0.5 * 800 = 400.
    EXPECT_EQ(number(f, "contentY"), 400);
}

TEST_P(ScrollBarTest, FolderWithoutHandlesGivesEmptyControls) {
    TemporaryFolder folder;
    for (const char* base : {"scrollbar-handle", "scrollindicator-handle"})
        expectMessage(folder.noFileWarning(base));
    for (const char* type : {"ScrollBar", "ScrollIndicator"}) {
        OvObject* s = make(std::string(type) + " { size: 0.5; active: true; Ostrel.path: \"" +
                           folder.path + "\" }");
        ASSERT_TRUE(s) << type;
        EXPECT_EQ(number(s, "implicitWidth"), 0) << type;
        EXPECT_EQ(number(s, "implicitHeight"), 0) << type;
        advance(250);
        expectOpacity(s, 1, type);
    }
}

} // namespace
