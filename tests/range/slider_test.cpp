// Slider: sizes from the track picture, the rounded handle place, the progress item from the
// track's start to the handle's centre, mirroring by the track's scale, and the template's
// value, position and visual position.
#include "support.h"

#include <orva/sorn/ovsornitem.h>

#include <cmath>
#include <cstdio>

namespace {

// Checks a slider's geometry, pictures and value handling by building it from source text and
// reading properties back. One sum runs through the places: a handle of 22 leaves 178 of a 200
// track to travel, and visualPosition * 178 is where the handle goes. That place is rounded for
// the handle but not for the progress item, so the two can differ by a fraction. Where a test
// needs a double passed on exactly, ovTestNumber writes it into the property text.
std::string ovTestNumber(double v) {
    char text[32];
    // 17 significant digits bring any finite double back unchanged, which the value just below 0.5
    // needs; std::to_string would write it as 0.500000. The longest such text, 24 characters, fits
    // the buffer.
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

class SliderTest : public ButtonsTest {
protected:
    // The track's one child, the progress item.
    OvObject* progressOf(OvObject* slider) {
        auto* track = ovobject_cast<OvSornItem*>(object(slider, "background"));
        return track && track->childItems().size() == 1 ? track->childItems()[0] : nullptr;
    }
};
BUTTONS_TEST_SUITE(SliderTest);

TEST_P(SliderTest, ImplicitSizeFollowsTheTrack) {
    struct Case {
        const char* settings;
        double width, height;
        const char* track;
    };
    const Case cases[] = {
        {"", 200, 22, "slider-background-horizontal.9.png"},
        {"orientation: Orva.Vertical", 22, 200, "slider-background-vertical.9.png"},
    };
    for (const Case& c : cases) {
        OvObject* s = make(std::string("Slider { ") + c.settings + " }");
        ASSERT_TRUE(s) << c.settings;
        EXPECT_EQ(number(s, "implicitWidth"), c.width) << c.settings;
        EXPECT_EQ(number(s, "implicitHeight"), c.height) << c.settings;
        EXPECT_EQ(pickedFile(object(s, "background")), c.track) << c.settings;
        EXPECT_EQ(pickedFile(object(s, "handle")), "slider-handle.png") << c.settings;
        EXPECT_EQ(number(s, "leftPadding") + number(s, "topInset"), 0) << c.settings;
    }
}

TEST_P(SliderTest, HandleAndProgressAlongAHorizontalTrack) {
    struct Case {
        double value, handleX, progressWidth;
    };
    // 0.3 * 178 = 53.4: the handle goes to 53, while the progress item reaches the unrounded
    // centre, 53.4 + 11 = 64.4. Even at value 0 it is half a handle long.
    const Case cases[] = {{0.3, 53, 64.4}, {0, 0, 11}, {1, 178, 189}};
    for (const Case& c : cases) {
        OvObject* s =
            make("Slider { width: 200; height: 22; value: " + std::to_string(c.value) + " }");
        ASSERT_TRUE(s) << c.value;
        EXPECT_EQ(number(s, "handle.x"), c.handleX) << c.value;
        EXPECT_EQ(number(s, "handle.y"), 0) << c.value;
        OvObject* progress = progressOf(s);
        ASSERT_TRUE(progress);
        EXPECT_EQ(number(progress, "x"), 0) << c.value;
        EXPECT_EQ(number(progress, "y"), 0) << c.value;
        EXPECT_NEAR(number(progress, "width"), c.progressWidth, 1e-9) << c.value;
        EXPECT_EQ(number(progress, "height"), 22) << c.value;
        EXPECT_EQ(number(s, "background.scale"), 1) << c.value;
    }
}

TEST_P(SliderTest, VerticalValueGrowsUpwards) {
    OvObject* s = make("Slider { orientation: Orva.Vertical; width: 22; height: 200; value: 0.3 }");
    ASSERT_TRUE(s);
    // Value 0 is at the bottom end, so the visual position is 1 - 0.3.
    EXPECT_DOUBLE_EQ(number(s, "visualPosition"), 0.7);
    EXPECT_EQ(number(s, "handle.x"), 0);
    EXPECT_EQ(number(s, "handle.y"), 125); // 0.7 * 178 = 124.6
    OvObject* progress = progressOf(s);
    ASSERT_TRUE(progress);
    // From the handle's centre down to the track's bottom end.
    EXPECT_NEAR(number(progress, "y"), 11 + 0.7 * 178, 1e-9);
    EXPECT_NEAR(number(progress, "height"), 11 + 0.3 * 178, 1e-9);
    EXPECT_NEAR(number(progress, "y") + number(progress, "height"), 200, 1e-9);
    EXPECT_EQ(number(progress, "width"), 22);
    set(s, "mirrored", "true");
    // Mirroring flips only the horizontal form; a vertical track keeps its scale.
    EXPECT_EQ(number(s, "background.scale"), 1);
}

TEST_P(SliderTest, MirroredTrackIsScaledAndTheHandleFollowsVisualPosition) {
    OvObject* s = make("Slider { width: 200; height: 22; value: 0.3; mirrored: true }");
    ASSERT_TRUE(s);
    EXPECT_EQ(number(s, "background.scale"), -1);
    EXPECT_DOUBLE_EQ(number(s, "visualPosition"), 0.7);
    // 0.7 * 178 = 124.6, rounded to 125.
    EXPECT_EQ(number(s, "handle.x"), 125);
    // Measured inside the track, whose scale does the flipping, so the width is the same as
    // unmirrored.
    EXPECT_NEAR(number(progressOf(s), "width"), 64.4, 1e-9);
}

TEST_P(SliderTest, HandlePlaceIsRoundedHalfUp) {
    // availableHeight 25 less a 22-high handle leaves 1.5 above it.
    OvObject* s = make("Slider { width: 200; height: 25 }");
    ASSERT_TRUE(s);
    EXPECT_EQ(number(s, "handle.y"), 2);
    // Paddings that put the handle at -0.5, -1.5 and just below 0.5 (the item keeps a zero
    // of either sign as the zero it holds).
    struct Case {
        double padding, x;
    };
    // Halves go up, not away from zero: -1.5 becomes -1 where std::round gives -2. The last value
    // is the largest double below 0.5 and must give 0; a plain floor(x + 0.5) would give 1,
    // because the sum itself rounds to 1.0.
    for (const Case& c : {Case{-0.5, 0}, Case{-1.5, -1}, Case{0.49999999999999994, 0}}) {
        set(s, "leftPadding", "1 * " + ovTestNumber(c.padding));
        EXPECT_EQ(number(s, "handle.x"), c.x) << c.padding;
    }
}

TEST_P(SliderTest, ValueSnapsToTheStepInsideTheRange) {
    struct Case {
        const char* settings;
        double value, position;
    };
    // 3.2 is 1.6 steps of 2, which snaps to 2 steps, so 4. Values outside are held to the range,
    // also when from is above to: -3 becomes 0, and (0 - 10) / (0 - 10) is position 1. A range of
    // no length gives position 0 instead of 0 / 0, and NaN falls back to 0.
    const Case cases[] = {
        {"from: 0; to: 10; stepSize: 2; value: 3.2", 4, 0.4},
        {"from: 0; to: 10; stepSize: 2; value: 12", 10, 1},
        {"from: 10; to: 0; value: -3", 0, 1},
        {"from: 1; to: 1; value: 5", 1, 0},
        {"value: NaN", 0, 0},
    };
    for (const Case& c : cases) {
        OvObject* s = make(std::string("Slider { ") + c.settings + " }");
        ASSERT_TRUE(s) << c.settings;
        EXPECT_DOUBLE_EQ(number(s, "value"), c.value) << c.settings;
        EXPECT_DOUBLE_EQ(number(s, "position"), c.position) << c.settings;
    }
}

TEST_P(SliderTest, PressedChangesOnlyTheHandlePicture) {
    OvObject* s = make("Slider { pressed: true; hovered: true }");
    ASSERT_TRUE(s);
    EXPECT_EQ(activeWords(object(s, "handle")),
              (std::vector<std::string>{"horizontal", "pressed", "hovered"}));
    EXPECT_EQ(pickedFile(object(s, "handle")), "slider-handle-pressed.png");
    // The track has the same words as the handle but keeps its plain picture.
    EXPECT_EQ(activeWords(object(s, "background")),
              (std::vector<std::string>{"horizontal", "pressed", "hovered"}));
    EXPECT_EQ(pickedFile(object(s, "background")), "slider-background-horizontal.9.png");
    set(s, "enabled", "false");
    // Disabling takes the hovered word away but leaves pressed.
    EXPECT_EQ(activeWords(object(s, "handle")),
              (std::vector<std::string>{"horizontal", "disabled", "pressed"}));
    EXPECT_EQ(pickedFile(progressOf(s)), "slider-progress-horizontal-disabled.9.png");
}

// The progress item's bindings that read `control.handle` fail without a handle: each is
// reported and takes 0; the others keep following the track.
TEST_P(SliderTest, ProgressWithoutHandleTakesZero) {
    OvObject* h = make("Slider { width: 200; height: 22; value: 0.3 }");
    OvObject* v = make("Slider { orientation: Orva.Vertical; width: 22; height: 200; value: 0.3 }");
    ASSERT_TRUE(h && v);
    OvObject* hp = progressOf(h);
    OvObject* vp = progressOf(v);
    ASSERT_TRUE(hp && vp);
    ASSERT_DOUBLE_EQ(number(hp, "width"), 64.4);
    ASSERT_DOUBLE_EQ(number(vp, "height"), 64.4);
    ASSERT_TRUE(engine->messages().empty());
    expectReadOfNull("Slider.tev", "width");
    expectReadOfNull("Slider.tev", "height");
    set(h, "handle", "null");
    EXPECT_EQ(number(hp, "width"), 0);
    EXPECT_EQ(number(hp, "height"), 22);
    EXPECT_EQ(engine->messages().size(), 1u);
    set(v, "handle", "null");
    EXPECT_EQ(number(vp, "y"), 0);
    EXPECT_EQ(number(vp, "height"), 0);
    EXPECT_EQ(number(vp, "width"), 22);
    ASSERT_EQ(engine->messages().size(), 3u);
    for (const std::string& m : engine->messages())
        EXPECT_NE(m.find("TypeError: Cannot read property"), std::string::npos) << m;
}

TEST_P(SliderTest, FolderWithoutPicturesKeepsTheSliderAlive) {
    TemporaryFolder folder;
    for (const char* base : {"slider-background", "slider-progress", "slider-handle"})
        expectMessage(folder.noFileWarning(base));
    OvObject* s =
        make("Slider { width: 200; height: 22; value: 0.5; Ostrel.path: \"" + folder.path + "\" }");
    ASSERT_TRUE(s);
    EXPECT_EQ(number(s, "implicitWidth"), 0);
    EXPECT_EQ(number(s, "handle.x"), 100);
}

} // namespace
