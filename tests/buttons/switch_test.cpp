// Switch: track placement, handle position and dragPos, dragging without animation.
#include "support.h"

#include <orva/sorn/ovsornanimationclock.h>

#include <cmath>

namespace {

class SwitchTest : public ButtonsTest {};
BUTTONS_TEST_SUITE(SwitchTest);

TEST_P(SwitchTest, TrackFollowsTheHandleAndSitsOnTheLeadingSide) {
    struct Case {
        double left, top, right, bottom;
        bool text, mirrored;
        double x, y, textLeft, textRight;
    };
    const Case table[] = {
        {0, 0, 0, 0, true, false, 0, 7, 58, 0},     {0, 0, 0, 0, true, true, 148, 7, 0, 58},
        {0, 0, 0, 0, false, false, 74, 7, 58, 0},   {0, 0, 0, 0, false, true, 74, 7, 0, 58},
        {12, 6, 12, 6, true, false, 12, 7, 58, 0},  {12, 6, 12, 6, true, true, 136, 7, 0, 58},
        {12, 6, 12, 6, false, false, 74, 7, 58, 0},
    };
    for (const Case& c : table) {
        OvObject* s =
            make(std::string("Switch { width: 200; height: 40; text: \"") + (c.text ? "On" : "") +
                 "\"; mirrored: " + (c.mirrored ? "true" : "false") + " }");
        ASSERT_TRUE(s);
        set(s, "leftPadding", std::to_string(c.left));
        set(s, "topPadding", std::to_string(c.top));
        set(s, "rightPadding", std::to_string(c.right));
        set(s, "bottomPadding", std::to_string(c.bottom));
        EXPECT_EQ(number(s, "indicator.width"), 52);
        EXPECT_EQ(number(s, "indicator.height"), 26);
        const std::string what = std::string(c.text ? "text" : "empty") +
                                 (c.mirrored ? " mirrored" : "") + " padding " +
                                 std::to_string(c.left);
        EXPECT_EQ(number(s, "indicator.x"), c.x) << what;
        EXPECT_EQ(number(s, "indicator.y"), c.y) << what;
        EXPECT_EQ(number(s, "contentItem.leftPadding"), c.textLeft) << what;
        EXPECT_EQ(number(s, "contentItem.rightPadding"), c.textRight) << what;
    }
}

TEST_P(SwitchTest, HandlePositionIsClampedToTheTrack) {
    struct Case {
        double position, x, dragPos;
    };
    const Case table[] = {{0, 0, -13}, {0.25, 0, 0}, {0.5, 13, 13}, {0.75, 26, 26}, {1, 26, 39}};
    for (const Case& c : table) {
        // Pressed, so that the behaviour does not animate the change.
        OvObject* s = make("Switch { }");
        ASSERT_TRUE(s);
        set(s, "down", "true");
        set(s, "position", std::to_string(c.position));
        EXPECT_EQ(number(s, "visualPosition"), c.position);
        EXPECT_EQ(number(s, "indicator.handle.minPos"), 0);
        EXPECT_EQ(number(s, "indicator.handle.maxPos"), 26);
        EXPECT_EQ(number(s, "indicator.handle.x"), c.x) << c.position;
        EXPECT_EQ(number(s, "indicator.handle.dragPos"), c.dragPos) << c.position;
        EXPECT_EQ(number(s, "indicator.handle.y"), 0);
        set(s, "mirrored", "true");
        EXPECT_EQ(number(s, "visualPosition"), 1 - c.position);
    }
}

TEST_P(SwitchTest, NaNPositionGivesNaNHandle) {
    OvObject* s = make("Switch { }");
    ASSERT_TRUE(s);
    set(s, "down", "true");
    set(s, "position", "NaN");
    EXPECT_TRUE(std::isnan(number(s, "indicator.handle.x")));
}

TEST_P(SwitchTest, ReleasedSwitchGlidesAtTheBehavioursVelocity) {
    OvObject* s = make("Switch { }");
    ASSERT_TRUE(s);
    set(s, "checked", "true"); // position 1: x runs from 0 to 26 at 200 per second
    EXPECT_EQ(number(s, "indicator.handle.x"), 0);
    OvSornAnimationClock::instance()->advance(65);
    EXPECT_NEAR(number(s, "indicator.handle.x"), 13, 1e-9);
    OvSornAnimationClock::instance()->advance(65);
    EXPECT_EQ(number(s, "indicator.handle.x"), 26);
}

TEST_P(SwitchTest, DraggingMovesTheHandleWithoutAnimation) {
    OvObject* s = make("Switch { width: 200; height: 40; text: \"Drag\" }");
    ASSERT_TRUE(s);
    // The track is at x 0 and 52 wide: the pointer's x over it is the position times 52.
    set(s, "pressed", "true");
    EXPECT_EQ(shown(s, "down"), "true");
    set(s, "pointerX", "39");
    EXPECT_EQ(shown(s, "dragging"), "true");
    EXPECT_EQ(number(s, "position"), 0.75);
    EXPECT_EQ(number(s, "indicator.handle.x"), 26);
    set(s, "pointerX", "26");
    EXPECT_EQ(number(s, "indicator.handle.x"), 13);
    set(s, "pointerX", "40");
    set(s, "pressed", "false");
    EXPECT_EQ(shown(s, "checked"), "true");
    EXPECT_EQ(number(s, "position"), 1);
    // A release without a drag toggles.
    set(s, "pressed", "true");
    set(s, "pressed", "false");
    EXPECT_EQ(shown(s, "checked"), "false");
}

TEST_P(SwitchTest, StateWordsOfTheThreeImages) {
    OvObject* s = make("Switch { checked: true; enabled: false; hovered: true }");
    ASSERT_TRUE(s);
    const std::vector<std::string> words{"disabled", "checked"};
    EXPECT_EQ(activeWords(object(s, "indicator")), words);
    EXPECT_EQ(activeWords(object(s, "indicator.handle")), words);
    EXPECT_EQ(activeWords(object(s, "background")), words);
    EXPECT_EQ(pickedFile(object(s, "indicator.handle")), "switch-handle-disabled.png");
    EXPECT_EQ(pickedFile(object(s, "background")), "");
}

} // namespace
