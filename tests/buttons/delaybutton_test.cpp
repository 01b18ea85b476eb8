// DelayButton: the transition's duration, the fill and activation on the animation clock.
#include "support.h"

#include <orva/sorn/ovsornanimationclock.h>
#include <orva/sorn/ovsorntransition.h>
#include <orva/templates/ovsorndelaybutton.h>

namespace {

class DelayButtonTest : public ButtonsTest {};
BUTTONS_TEST_SUITE(DelayButtonTest);

TEST_P(DelayButtonTest, DurationFollowsDelayPressedAndProgress) {
    struct Case {
        int delay;
        bool pressed;
        const char* progress;
        double duration;
    };
    const Case table[] = {
        {300, true, "0.25", 225}, {300, false, "0.5", 45}, {300, false, "1", 90},
        {300, true, "1", 0},      {5, true, "0.5", 2},     {300, true, "0", 300},
        {300, true, "NaN", 0},
    };
    for (const Case& c : table) {
        OvObject* d = make("DelayButton { delay: " + std::to_string(c.delay) + " }");
        ASSERT_TRUE(d);
        if (c.pressed) set(d, "pressed", "true");
        set(d, "progress", c.progress);
        OvSornTransition* transition = ovobject_cast<OvSornDelayButton*>(d)->transition();
        ASSERT_TRUE(transition && transition->firstAnimation());
        EXPECT_EQ(transition->firstAnimation()->duration(), c.duration)
            << c.delay << (c.pressed ? " pressed at " : " released at ") << c.progress;
    }
}

TEST_P(DelayButtonTest, HeldTheBarFillsAndActivates) {
    OvObject* d = make("DelayButton { width: 100; height: 32; text: \"Hold\" }");
    ASSERT_TRUE(d);
    set(d, "pressed", "true");
    OvSornAnimationClock::instance()->advance(150);
    EXPECT_NEAR(number(d, "progress"), 0.5, 1e-9);
    EXPECT_NEAR(number(d, "background.progress.width"), 50, 1e-9);
    EXPECT_EQ(number(d, "background.progress.height"), 32);
    EXPECT_NEAR(number(d, "background.effect.width"), 50, 1e-9);
    EXPECT_EQ(shown(d, "checked"), "false");
    OvSornAnimationClock::instance()->advance(150);
    EXPECT_EQ(number(d, "progress"), 1);
    EXPECT_EQ(shown(d, "checked"), "true");
    EXPECT_EQ(number(d, "background.effect.width"), 100);
}

TEST_P(DelayButtonTest, ReleasedEarlyTheBarDrains) {
    OvObject* d = make("DelayButton { width: 100; height: 32 }");
    ASSERT_TRUE(d);
    set(d, "pressed", "true");
    OvSornAnimationClock::instance()->advance(150);
    set(d, "pressed", "false");
    // 0.3 times the delay per whole bar: half a bar in 45 ms.
    OvSornAnimationClock::instance()->advance(22.5);
    EXPECT_NEAR(number(d, "progress"), 0.25, 1e-9);
    OvSornAnimationClock::instance()->advance(22.5);
    EXPECT_EQ(number(d, "progress"), 0);
    EXPECT_EQ(number(d, "background.progress.width"), 0);
    EXPECT_EQ(shown(d, "checked"), "false");
}

TEST_P(DelayButtonTest, StateWordsOfTheThreeImages) {
    struct Case {
        const char* settings;
        std::vector<std::string> words;
        const char* background;
        const char* fill;
    };
    const Case table[] = {
        {"", {}, "delaybutton-background.9.png", "delaybutton-progress.9.png"},
        {"enabled: false",
         {"disabled"},
         "delaybutton-background-disabled.9.png",
         "delaybutton-progress-disabled.9.png"},
        {"enabled: false; checked: true",
         {"disabled", "checked"},
         "delaybutton-background-disabled-checked.9.png",
         "delaybutton-progress-disabled.9.png"},
        {"mirrored: true",
         {"mirrored"},
         "delaybutton-background.9.png",
         "delaybutton-progress.9.png"},
    };
    for (const Case& c : table) {
        OvObject* d = make(std::string("DelayButton { ") + c.settings + " }");
        ASSERT_TRUE(d);
        EXPECT_EQ(activeWords(object(d, "background")), c.words) << c.settings;
        EXPECT_EQ(pickedFile(object(d, "background")), c.background) << c.settings;
        EXPECT_EQ(pickedFile(object(d, "background.progress")), c.fill) << c.settings;
        EXPECT_EQ(pickedFile(object(d, "background.mask")), "delaybutton-mask.9.png") << c.settings;
    }
}

TEST_P(DelayButtonTest, ImplicitSizeCoversTheContentAndPaddings) {
    OvObject* d =
        make("DelayButton { contentItem: Item { implicitWidth: 50; implicitHeight: 30 } }");
    ASSERT_TRUE(d);
    EXPECT_EQ(number(d, "implicitWidth"), 74);
    EXPECT_EQ(number(d, "implicitHeight"), 42);
}

} // namespace
