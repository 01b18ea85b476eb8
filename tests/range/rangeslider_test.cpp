// RangeSlider: sizes from the track picture, unrounded handle places, the progress item from
// the first handle's centre to the second's (measured with the first handle's size), the
// vertical form, and the nodes' values held in order.
#include "support.h"

#include <orva/sorn/ovsornitem.h>

namespace {

// Checks the geometry, state words and value limits of a slider with two handles, reading nested
// properties such as first.handle.x by path. A handle's place comes from its node's position along
// the track less one handle length, and the progress item found by progressOf must line up with
// the handle centres. Later sets on the same object show that places and values are worked out
// again after a change.
class RangeSliderTest : public ButtonsTest {
protected:
    OvObject* progressOf(OvObject* slider) {
        // Gives null unless the background is an item with exactly one child, so callers can
        // assert on the result.
        auto* track = ovobject_cast<OvSornItem*>(object(slider, "background"));
        return track && track->childItems().size() == 1 ? track->childItems()[0] : nullptr;
    }
};
BUTTONS_TEST_SUITE(RangeSliderTest);

TEST_P(RangeSliderTest, ImplicitSizeFollowsTheTrack) {
    OvObject* h = make("RangeSlider { }");
    OvObject* v = make("RangeSlider { orientation: Orva.Vertical }");
    ASSERT_TRUE(h && v);
    EXPECT_EQ(number(h, "implicitWidth"), 200);
    EXPECT_EQ(number(h, "implicitHeight"), 22);
    EXPECT_EQ(number(v, "implicitWidth"), 22);
    EXPECT_EQ(number(v, "implicitHeight"), 200);
    EXPECT_EQ(activeWords(object(h, "first.handle")),
              (std::vector<std::string>{"first", "horizontal"}));
    EXPECT_EQ(activeWords(object(h, "second.handle")),
              (std::vector<std::string>{"second", "horizontal"}));
    EXPECT_EQ(pickedFile(object(h, "first.handle")), "rangeslider-handle.png");
}

TEST_P(RangeSliderTest, HorizontalHandlesAndProgressAreNotRounded) {
    OvObject* s =
        make("RangeSlider { width: 200; height: 22; first.value: 0.25; second.value: 0.75 }");
    ASSERT_TRUE(s);
    // The handle is 22 long, which leaves 200 - 22 = 178 to travel: 0.25 * 178 = 44.5 and 0.75 *
    // 178 = 133.5.
    EXPECT_EQ(number(s, "first.handle.x"), 44.5);
    EXPECT_EQ(number(s, "second.handle.x"), 133.5);
    EXPECT_EQ(number(s, "first.handle.y"), 0);
    OvObject* progress = progressOf(s);
    ASSERT_TRUE(progress);
    // Centre of the first handle, 44.5 + 11; the width is the distance between the handles, 133.5
    // - 44.5 = 89.
    EXPECT_EQ(number(progress, "x"), 55.5);
    EXPECT_EQ(number(progress, "width"), 89);
    EXPECT_EQ(number(progress, "height"), 22);
    // The same positions give an empty progress item.
    set(s, "second.value", "0.25");
    EXPECT_EQ(number(progress, "width"), 0);
    set(s, "height", "25");
    EXPECT_EQ(number(s, "first.handle.y"), 1.5);
}

TEST_P(RangeSliderTest, VerticalProgressRunsFromTheSecondHandleDown) {
    OvObject* s = make("RangeSlider { orientation: Orva.Vertical; width: 22; height: 200; "
                       "first.value: 0.25; second.value: 0.75 }");
    ASSERT_TRUE(s);
    // Values grow upwards, so the visual position is 1 - 0.25 and the first handle sits lower, at
    // 0.75 * 178. The progress item therefore starts at the second handle's centre, 44.5 + 11.
    EXPECT_EQ(number(s, "first.visualPosition"), 0.75);
    EXPECT_EQ(number(s, "first.handle.y"), 133.5);
    EXPECT_EQ(number(s, "second.handle.y"), 44.5);
    OvObject* progress = progressOf(s);
    ASSERT_TRUE(progress);
    EXPECT_EQ(number(progress, "y"), 55.5);
    EXPECT_EQ(number(progress, "height"), 89);
    EXPECT_EQ(number(progress, "width"), 22);
}

TEST_P(RangeSliderTest, MirroredTrackIsScaled) {
    OvObject* s = make("RangeSlider { width: 200; height: 22; mirrored: true; first.value: 0.25; "
                       "second.value: 0.75 }");
    ASSERT_TRUE(s);
    EXPECT_EQ(number(s, "background.scale"), -1);
    EXPECT_EQ(number(s, "first.handle.x"), 133.5);
    // This place is in the track's own coordinates, which the scale of -1 flips, so it is the same
    // as without mirroring.
    EXPECT_EQ(number(progressOf(s), "x"), 55.5);
}

TEST_P(RangeSliderTest, NodeWordsComeFromTheirNode) {
    OvObject* s = make(
        "RangeSlider { enabled: false; hovered: true; first.pressed: true; second.hovered: true }");
    ASSERT_TRUE(s);
    // The slider's own hovered does not reach the first handle, while a node's hovered still
    // counts on its handle when the slider is disabled.
    EXPECT_EQ(activeWords(object(s, "first.handle")),
              (std::vector<std::string>{"first", "horizontal", "disabled", "pressed"}));
    EXPECT_EQ(activeWords(object(s, "second.handle")),
              (std::vector<std::string>{"second", "horizontal", "disabled", "hovered"}));
    EXPECT_EQ(activeWords(object(s, "background")),
              (std::vector<std::string>{"horizontal", "disabled"}));
}

TEST_P(RangeSliderTest, NodesKeepTheirOrder) {
    OvObject* s =
        make("RangeSlider { from: 0; to: 10; stepSize: 1; first.value: 3.4; second.value: 7.6 }");
    ASSERT_TRUE(s);
    EXPECT_EQ(number(s, "first.value"), 3);
    EXPECT_EQ(number(s, "second.value"), 8);
    set(s, "first.value", "9");
    // Held at the second value rather than pushing it up.
    EXPECT_EQ(number(s, "first.value"), 8);
    set(s, "second.value", "-4");
    // Held at first.value, which is 8 by now.
    EXPECT_EQ(number(s, "second.value"), 8);
    set(s, "to", "5");
    // Shrinking the range pulls both values down to the new end.
    EXPECT_EQ(number(s, "second.value"), 5);
    EXPECT_EQ(number(s, "first.value"), 5);
}

// Without a second handle no binding fails: the definition's own second handle is not made.
TEST_P(RangeSliderTest, WithoutSecondHandleReportsNothing) {
    OvObject* s = make("RangeSlider { width: 200; height: 22; second.handle: null; "
                       "first.value: 0.25; second.value: 0.75 }");
    ASSERT_TRUE(s);
    EXPECT_TRUE(eval(s, "second.handle === null").toBoolean());
    EXPECT_EQ(number(progressOf(s), "width"), 89);
    set(s, "second.value", "0.5");
    set(s, "second.pressed", "true");
    set(s, "orientation", "Orva.Vertical");
    EXPECT_EQ(number(s, "implicitWidth"), 22);
    EXPECT_TRUE(engine->messages().empty()) << engine->messages().front();
}

} // namespace
