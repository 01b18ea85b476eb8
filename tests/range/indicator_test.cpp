// ProgressBar, BusyIndicator and Dial: sizes from their pictures, the masked fill and the
// indeterminate animation, the busy indicator's fade on the clock, and the dial's handle on
// its circle.
#include "support.h"

#include <orva/gui/ovpicturecache.h>
#include <orva/sorn/ovsornanimatedimage.h>
#include <orva/sorn/ovsornanimationclock.h>
#include <orva/sorn/ovsornitem.h>
#include <orva/sorn/ovsornsoftwarerenderer.h>
#include <orva/sorn/ovsorntransform.h>

#include <cmath>
#include <utility>

namespace {

// Each control is built from markup, then its parts are read back as values, modes and sizes
// change. Animations are stepped by hand through the shared clock, so a fade can be checked
// halfway and at its end. For the dial, the handle's transforms are put together into one matrix
// and a point of the handle is followed through it, which checks the place on the dial and not
// just the single properties.
class IndicatorTest : public ButtonsTest {
protected:
    static void advance(double ms) { OvSornAnimationClock::instance()->advance(ms); }

    // Where the point (px, py) of the dial's handle lies in the dial, after its transforms
    // (the first applied first).
    std::pair<double, double> handlePoint(OvObject* dial, double px, double py) {
        auto* handle = ovobject_cast<OvSornItem*>(object(dial, "handle"));
        // Not a number fails each nearness check, so a missing handle shows up as a failed test
        // and not as a crash.
        if (!handle) return {NAN, NAN};
        OvSornMatrix m;
        // Each new matrix is multiplied from the left, so that it acts on the result of those
        // before it. The handle is first moved outward and then turned; the other way round would
        // give another place.
        for (OvSornTransform* t : handle->transforms())
            m = t->matrix() * m;
        return {handle->x() + m.xx * px + m.xy * py + m.x0,
                handle->y() + m.yx * px + m.yy * py + m.y0};
    }
};
BUTTONS_TEST_SUITE(IndicatorTest);

TEST_P(IndicatorTest, ProgressBarSizeInBothModes) {
    for (const char* settings : {"", "indeterminate: true"}) {
        OvObject* p = make(std::string("ProgressBar { ") + settings + " }");
        ASSERT_TRUE(p) << settings;
        EXPECT_EQ(number(p, "implicitWidth"), 200) << settings;
        EXPECT_EQ(number(p, "implicitHeight"), 20) << settings;
        EXPECT_EQ(pickedFile(object(p, "background")), "progressbar-background.9.png") << settings;
        EXPECT_EQ(pickedFile(object(p, "contentItem.mask")), "progressbar-mask.9.png") << settings;
    }
}

TEST_P(IndicatorTest, ProgressBarShowsTheFillOrTheAnimationThroughTheMask) {
    OvObject* p = make("ProgressBar { width: 200; height: 20; value: 0.5 }");
    ASSERT_TRUE(p);
    EXPECT_EQ(shown(p, "contentItem.hasMask"), "true");
    // Half of the 200 width, from the value 0.5.
    EXPECT_EQ(number(p, "contentItem.progress.width"), 100);
    EXPECT_EQ(number(p, "contentItem.progress.height"), 20);
    // The fill itself is hidden because the effect draws it through the mask.
    EXPECT_EQ(shown(p, "contentItem.progress.visible"), "false");
    EXPECT_EQ(object(p, "contentItem.effect.source"), object(p, "contentItem.progress"));
    EXPECT_EQ(number(p, "contentItem.effect.width"), 100);
    // The mask stays 200 wide and the effect reads its first 100, matching the fill's width, so
    // the mask is cut and not squeezed.
    EXPECT_EQ(number(p, "contentItem.effect.maskSource.sourceRect.width"), 100);
    EXPECT_EQ(object(p, "contentItem.effect.maskSource.sourceItem"), object(p, "contentItem.mask"));
    EXPECT_EQ(number(p, "contentItem.mask.width"), 200);
    EXPECT_EQ(shown(p, "contentItem.animation.playing"), "false");

    set(p, "indeterminate", "true");
    EXPECT_EQ(shown(p, "contentItem.animation.playing"), "true");
    EXPECT_EQ(shown(p, "contentItem.animation.visible"), "false");
    EXPECT_EQ(object(p, "contentItem.effect.source"), object(p, "contentItem.animation"));
    // The animation takes the full width whatever the value, so the effect grows from 100 to 200.
    EXPECT_EQ(number(p, "contentItem.effect.width"), 200);
    set(p, "indeterminate", "false");
    EXPECT_EQ(shown(p, "contentItem.animation.playing"), "false");
    EXPECT_EQ(object(p, "contentItem.effect.source"), object(p, "contentItem.progress"));

    set(p, "mirrored", "true");
    // Mirroring flips the content alone; the background keeps its scale.
    EXPECT_EQ(number(p, "contentItem.scale"), -1);
    EXPECT_EQ(number(p, "background.scale"), 1);
}

TEST_P(IndicatorTest, ProgressBarWithoutMaskShowsItsPicturesUnmasked) {
    TemporaryFolder folder;
    folder.copyDefault("progressbar-progress.png");
    folder.copyDefault("progressbar-background.9.png");
    expectMessage(folder.noFileWarning("progressbar-mask"));
    expectMessage(folder.noFileWarning("progressbar-animation"));
    OvObject* p = make("ProgressBar { width: 200; height: 20; value: 0.25; Ostrel.path: \"" +
                       folder.path + "\" }");
    ASSERT_TRUE(p);
    EXPECT_EQ(shown(p, "contentItem.hasMask"), "false");
    EXPECT_EQ(shown(p, "contentItem.progress.visible"), "true");
    EXPECT_EQ(number(p, "contentItem.progress.width"), 50);
    // No animation picture: the content keeps the fill's implicit width.
    set(p, "indeterminate", "true");
    EXPECT_EQ(shown(p, "contentItem.animation.visible"), "true");
    EXPECT_EQ(shown(p, "contentItem.progress.visible"), "false");
    EXPECT_EQ(number(p, "contentItem.implicitWidth"), 1);
    EXPECT_EQ(number(p, "implicitWidth"), 200);
}

TEST_P(IndicatorTest, ProgressBarValueIsHeldInsideTheRange) {
    OvObject* p = make("ProgressBar { from: 10; to: 20; value: 25 }");
    ASSERT_TRUE(p);
    EXPECT_EQ(number(p, "value"), 20);
    EXPECT_EQ(number(p, "position"), 1);
    set(p, "value", "12.5");
    // (12.5 - 10) / (20 - 10) = 0.25. Mirrored, the visual position is 1 - 0.25 while the position
    // itself stays.
    EXPECT_EQ(number(p, "position"), 0.25);
    set(p, "mirrored", "true");
    EXPECT_EQ(number(p, "visualPosition"), 0.75);
}

TEST_P(IndicatorTest, BusyIndicatorFadesAndPlaysWhileSeen) {
    OvObject* b = make("BusyIndicator { }");
    ASSERT_TRUE(b);
    EXPECT_EQ(number(b, "implicitWidth"), 40);
    EXPECT_EQ(number(b, "implicitHeight"), 40);
    EXPECT_EQ(pickedFile(object(b, "contentItem")), "busyindicator-animation.webp");
    EXPECT_EQ(number(b, "contentItem.opacity"), 1);
    set(b, "running", "false");
    advance(125);
    // Half of the 250 ms fade has passed. The indicator must still be visible and playing here,
    // and stops once the opacity reaches 0.
    EXPECT_NEAR(number(b, "contentItem.opacity"), 0.5, 1e-9);
    EXPECT_EQ(shown(b, "contentItem.visible"), "true");
    EXPECT_EQ(shown(b, "contentItem.playing"), "true");
    advance(125);
    EXPECT_EQ(number(b, "contentItem.opacity"), 0);
    EXPECT_EQ(shown(b, "contentItem.visible"), "false");
    EXPECT_EQ(shown(b, "contentItem.playing"), "false");

    // Running again during the fade-out: never hidden, back to 1 in 250 ms.
    set(b, "running", "true");
    advance(250);
    set(b, "running", "false");
    // Less than the full 250 ms, so the fade is turned round before it can hide the indicator.
    advance(100);
    set(b, "running", "true");
    EXPECT_EQ(shown(b, "contentItem.visible"), "true");
    advance(250);
    EXPECT_EQ(number(b, "contentItem.opacity"), 1);

    OvObject* stopped = make("BusyIndicator { running: false }");
    ASSERT_TRUE(stopped);
    // Created stopped, it starts at 0 with no fade: the clock is not advanced before this check.
    EXPECT_EQ(number(stopped, "contentItem.opacity"), 0);
    EXPECT_EQ(shown(stopped, "contentItem.visible"), "false");
}

// A determinate bar and a stopped indicator decode no frame of their animations, drawn or
// not; once they animate, what is drawn is decoded, once for all controls of one picture.
TEST_P(IndicatorTest, AnimationsDecodeOnlyTheFramesShown) {
    OvPictureCache::clear();
    OvObject* root = make("Item {\n"
                          "    width: 240; height: 100\n"
                          "    ProgressBar { id: a; width: 200; value: 0.5 }\n"
                          "    ProgressBar { id: b; y: 30; width: 200; value: 0.2 }\n"
                          "    BusyIndicator { id: c; y: 60; running: false }\n"
                          "}");
    ASSERT_TRUE(root);
    auto animated = [&](const char* path) {
        return ovobject_cast<OvSornAnimatedImage*>(object(root, path));
    };
    OvSornAnimatedImage* first = animated("a.contentItem.animation");
    OvSornAnimatedImage* second = animated("b.contentItem.animation");
    OvSornAnimatedImage* busy = animated("c.contentItem");
    ASSERT_TRUE(first && second && busy);
    auto* item = ovobject_cast<OvSornItem*>(root);
    const auto draw = [&] { return OvSornSoftwareRenderer::render(item, 240, 100); };
    EXPECT_EQ(first->frameCount(), 30);
    EXPECT_EQ(busy->frameCount(), 30);
    EXPECT_EQ(first->implicitWidth(), 200) << "from the file's header";
    draw();
    advance(100);
    draw();
    EXPECT_EQ(first->animation().decodedFrameCount(), 0);
    EXPECT_EQ(busy->animation().decodedFrameCount(), 0);

    set(object(root, "a"), "indeterminate", "true");
    set(object(root, "b"), "indeterminate", "true");
    set(object(root, "c"), "running", "true");
    draw(); // the indicator fades in from opacity 0: not drawn yet
    EXPECT_EQ(first->animation().decodedFrameCount(), 1);
    EXPECT_EQ(busy->animation().decodedFrameCount(), 0);
    EXPECT_EQ(first->animation().frameImage(0).cacheKey(),
              second->animation().frameImage(0).cacheKey());
    // Each frame is composed onto the one before: the frames passed on the way are decoded and
    // held too.
    advance(64);
    draw();
    EXPECT_EQ(first->currentFrame(), 2);
    EXPECT_EQ(first->animation().decodedFrameCount(), 3);
    EXPECT_EQ(busy->currentFrame(), 4);
    EXPECT_EQ(busy->animation().decodedFrameCount(), 5);
    OvPictureCache::clear();
    EXPECT_EQ(first->animation().decodedFrameCount(), 0);
    EXPECT_EQ(busy->animation().decodedFrameCount(), 0);
}

TEST_P(IndicatorTest, DialHandleStandsOnItsCircle) {
    OvObject* d = make("Dial { }");
    ASSERT_TRUE(d);
    EXPECT_EQ(number(d, "implicitWidth"), 160);
    EXPECT_EQ(number(d, "implicitHeight"), 160);
    EXPECT_EQ(pickedFile(object(d, "background")), "dial-background.png");
    EXPECT_EQ(pickedFile(object(d, "handle")), "dial-handle.png");
    // The handle is centred before its transforms: with a picture 10 x 5, (160 - 10) / 2 = 75 and
    // (160 - 5) / 2 = 77.5.
    EXPECT_EQ(number(d, "handle.x"), 75);
    EXPECT_EQ(number(d, "handle.y"), 77.5);
    // Moved up by 61.5, the top edge lies at 77.5 - 61.5 = 16, which is 64 above the centre at 80.
    EXPECT_EQ(number(d, "handle.transform[0].y"), -61.5);
    struct Case {
        double value, angle;
    };
    // The angle runs evenly from -140 to 140, so 0.25 gives -140 + 0.25 * 280 = -70.
    for (const Case& c : {Case{0, -140}, Case{0.5, 0}, Case{1, 140}, Case{0.25, -70}}) {
        set(d, "value", std::to_string(c.value));
        EXPECT_DOUBLE_EQ(number(d, "angle"), c.angle) << c.value;
        EXPECT_DOUBLE_EQ(number(d, "handle.transform[1].angle"), c.angle) << c.value;
        // The middle of the handle's top edge stands 64 from the centre, turned by the angle.
        const auto [x, y] = handlePoint(d, 5, 0);
        // Angles count clockwise from the top and y grows downward, hence the sine for x and the
        // minus before the cosine. At angle 0 the point is 80, 16.
        const double rad = c.angle * M_PI / 180;
        EXPECT_NEAR(x, 80 + 64 * std::sin(rad), 1e-9) << c.value;
        EXPECT_NEAR(y, 80 - 64 * std::cos(rad), 1e-9) << c.value;
    }
    // A wide dial: the circle follows the shorter side.
    set(d, "width", "200");
    set(d, "height", "100");
    // The radius is 0.4 of the shorter side: 40 for 100, less half the handle's height, 2.5.
    EXPECT_EQ(number(d, "handle.transform[0].y"), -37.5);
    EXPECT_EQ(number(d, "handle.x"), 95);
    EXPECT_EQ(number(d, "handle.y"), 47.5);
}

// The handle's place and the Translate read the background unguarded: without one each
// binding fails, is reported, and takes 0.
TEST_P(IndicatorTest, DialWithoutBackgroundPlacesTheHandleAtZero) {
    OvObject* d = make("Dial { }");
    ASSERT_TRUE(d);
    ASSERT_EQ(number(d, "handle.x"), 75);
    ASSERT_TRUE(engine->messages().empty());
    set(d, "background", "null");
    EXPECT_EQ(number(d, "handle.x"), 0);
    EXPECT_EQ(number(d, "handle.y"), 0);
    EXPECT_EQ(number(d, "handle.transform[0].y"), 0);
    EXPECT_EQ(number(d, "implicitWidth"), 10);
    std::vector<std::string> reported;
    for (const std::string& m : takeMessages())
        reported.push_back(m.substr(m.find("Dial.tev:")));
    EXPECT_EQ(reported, (std::vector<std::string>{
                            "Dial.tev:25:9: TypeError: Cannot read property 'x' of null",
                            "Dial.tev:26:9: TypeError: Cannot read property 'y' of null",
                            "Dial.tev:41:17: TypeError: Cannot read property 'width' of null"}));
}

TEST_P(IndicatorTest, DialWithoutHandleTakesTheBackgroundSize) {
    OvObject* d = make("Dial { handle: null; enabled: false; hovered: true }");
    ASSERT_TRUE(d);
    EXPECT_EQ(number(d, "implicitWidth"), 160);
    // Disabled wins over hovered, which is set but not among the active words.
    EXPECT_EQ(activeWords(object(d, "background")), std::vector<std::string>{"disabled"});
    EXPECT_EQ(pickedFile(object(d, "background")), "dial-background-disabled.png");
}

} // namespace
