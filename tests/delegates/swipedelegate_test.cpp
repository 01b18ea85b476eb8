// SwipeDelegate: its swipe transition (a SmoothedAnimation at velocity 3 along InOutCubic),
// the swipe gesture, and the same pictures as ItemDelegate.
#include "support.h"

#include <orva/sorn/ovsornanimationclock.h>
#include <orva/sorn/ovsorntransition.h>
#include <orva/templates/ovsornswipedelegate.h>

namespace {

class SwipeDelegateTest : public ButtonsTest {};
BUTTONS_TEST_SUITE(SwipeDelegateTest);

TEST_P(SwipeDelegateTest, TransitionIsASmoothedAnimationAlongInOutCubic) {
    OvObject* d = make("SwipeDelegate { }");
    ASSERT_TRUE(d);
    auto* swipe = ovobject_cast<OvSornSwipeDelegate*>(d)->swipe();
    ASSERT_TRUE(swipe->transition());
    auto* animation =
        ovobject_cast<OvSornSmoothedAnimation*>(swipe->transition()->firstAnimation());
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->velocity(), 3);
    EXPECT_EQ(animation->easing().type, OvSornEasing::InOutCubic);
    EXPECT_EQ(number(d, "Easing.InOutCubic"), OvSornEasing::InOutCubic);
}

TEST_P(SwipeDelegateTest, OpeningRunsThePositionAlongTheCurve) {
    OvObject* d = make("SwipeDelegate { width: 200; height: 40; text: \"Row\" }");
    ASSERT_TRUE(d);
    auto* swipe = ovobject_cast<OvSornSwipeDelegate*>(d)->swipe();
    // 0 to 1 at 3 per second: a third of a second, half way at its middle.
    swipe->open(OvSornSwipe::Left);
    EXPECT_EQ(swipe->position(), 0);
    OvSornAnimationClock::instance()->advance(1000.0 / 24); // an eighth of the run: 4 * (1/8)^3
    EXPECT_NEAR(swipe->position(), 4.0 / 512, 1e-9);
    OvSornAnimationClock::instance()->advance(1000.0 / 8);
    EXPECT_NEAR(swipe->position(), 0.5, 1e-9);
    EXPECT_EQ(shown(d, "swipe.complete"), "false");
    // Content and background move with the position.
    EXPECT_NEAR(number(d, "contentItem.x"), 10 + 100, 1e-6);
    EXPECT_NEAR(number(d, "background.x"), 100, 1e-6);
    OvSornAnimationClock::instance()->advance(200);
    EXPECT_EQ(number(d, "swipe.position"), 1);
    EXPECT_EQ(shown(d, "swipe.complete"), "true");
    EXPECT_EQ(number(d, "contentItem.x"), 210);
    swipe->close();
    OvSornAnimationClock::instance()->advance(400);
    EXPECT_EQ(number(d, "swipe.position"), 0);
    EXPECT_EQ(shown(d, "swipe.complete"), "false");
}

TEST_P(SwipeDelegateTest, SwipeGestureCompletesPastTheMiddleWithoutClicking) {
    OvObject* d = make("SwipeDelegate { width: 200; height: 40; text: \"Row\" }");
    ASSERT_TRUE(d);
    auto* delegate = ovobject_cast<OvSornSwipeDelegate*>(d);
    int clicks = 0;
    OvObject::connect(d, d->metaObject()->indexOfSignal("clicked"), d, [&](void**) { ++clicks; });
    struct Case {
        double to, settles;
    };
    for (const Case& c : {Case{20, 0}, Case{80, 0}, Case{130, 1}, Case{-140, -1}}) {
        delegate->swipe()->setPosition(0);
        delegate->press(100, 20);
        delegate->moveTo(100 + c.to, 20);
        EXPECT_NEAR(delegate->swipe()->position(), c.to / 200, 1e-12) << c.to;
        delegate->release();
        OvSornAnimationClock::instance()->advance(500);
        EXPECT_EQ(delegate->swipe()->position(), c.settles) << c.to;
    }
    EXPECT_EQ(clicks, 0);
    // A press without a move still clicks.
    delegate->swipe()->setPosition(0);
    delegate->press(100, 20);
    delegate->release();
    EXPECT_EQ(clicks, 1);
}

TEST_P(SwipeDelegateTest, SamePicturesAsItemDelegate) {
    const char* states[] = {"", "down: true; highlighted: true", "enabled: false; hovered: true",
                            "focus: true", "mirrored: true"};
    for (const char* settings : states) {
        OvObject* item = make(std::string("ItemDelegate { ") + settings + " }");
        OvObject* swipe = make(std::string("SwipeDelegate { ") + settings + " }");
        ASSERT_TRUE(item && swipe);
        EXPECT_EQ(activeWords(object(swipe, "background")), activeWords(object(item, "background")))
            << settings;
        std::string file = pickedFile(object(item, "background"));
        ASSERT_EQ(file.rfind("itemdelegate-", 0), 0u) << settings;
        EXPECT_EQ(pickedFile(object(swipe, "background")), "swipedelegate-" + file.substr(13))
            << settings;
    }
}

} // namespace
