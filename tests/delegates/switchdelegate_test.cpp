// SwitchDelegate: the trailing track (centred with an empty text), the label's room for it,
// the clamped handle, its motion, and the five background variants.
#include "support.h"

#include <orva/sorn/ovsornanimationclock.h>
#include <orva/templates/ovsornswitchdelegate.h>

#include <cmath>

namespace {

class SwitchDelegateTest : public ButtonsTest {};
BUTTONS_TEST_SUITE(SwitchDelegateTest);

TEST_P(SwitchDelegateTest, TrackSitsOnTheTrailingSideOrCentredWithoutText) {
    // Built-in images at 1x: paddings 10, 6, 10, 6; a 52 x 26 track; spacing 12.
    struct Case {
        bool text, mirrored;
        double x, labelLeft, labelRight;
    };
    const Case table[] = {
        {true, false, 138, 0, 64},
        {true, true, 10, 64, 0},
        {false, false, 74, 0, 64},
        {false, true, 74, 64, 0},
    };
    for (const Case& c : table) {
        OvObject* d = make(std::string("SwitchDelegate { width: 200; height: 40; text: \"") +
                           (c.text ? "Wi-Fi" : "") +
                           "\"; mirrored: " + (c.mirrored ? "true" : "false") + " }");
        ASSERT_TRUE(d);
        const std::string what =
            std::string(c.text ? "text" : "empty") + (c.mirrored ? " mirrored" : "");
        EXPECT_EQ(number(d, "indicator.width"), 52) << what;
        EXPECT_EQ(number(d, "indicator.height"), 26) << what;
        EXPECT_EQ(number(d, "indicator.x"), c.x) << what;
        EXPECT_EQ(number(d, "indicator.y"), 7) << what;
        EXPECT_EQ(number(d, "contentItem.leftPadding"), c.labelLeft) << what;
        EXPECT_EQ(number(d, "contentItem.rightPadding"), c.labelRight) << what;
        for (const char* part : {"indicator", "indicator.handle", "background"})
            EXPECT_EQ(activeWords(object(d, part)), c.mirrored
                                                        ? std::vector<std::string>{"mirrored"}
                                                        : std::vector<std::string>{})
                << what << " " << part;
    }
}

TEST_P(SwitchDelegateTest, ImplicitHeightCountsTheTrack) {
    for (auto [content, height] : {std::pair{17.0, 38.0}, std::pair{30.0, 42.0}}) {
        OvObject* d =
            make("SwitchDelegate { contentItem: Item { implicitHeight: " + std::to_string(content) +
                 " } }");
        ASSERT_TRUE(d);
        EXPECT_EQ(number(d, "implicitHeight"), height) << content;
    }
}

TEST_P(SwitchDelegateTest, HandleIsClampedToTheTrack) {
    struct Case {
        double position, x, dragPos;
    };
    const Case table[] = {{0, 0, -13}, {0.25, 0, 0}, {0.5, 13, 13}, {0.75, 26, 26}, {1, 26, 39}};
    for (const Case& c : table) {
        OvObject* d = make("SwitchDelegate { }");
        ASSERT_TRUE(d);
        set(d, "down", "true"); // no animation
        set(d, "position", std::to_string(c.position));
        EXPECT_EQ(number(d, "indicator.handle.minPos"), 0);
        EXPECT_EQ(number(d, "indicator.handle.maxPos"), 26);
        EXPECT_EQ(number(d, "indicator.handle.x"), c.x) << c.position;
        EXPECT_EQ(number(d, "indicator.handle.dragPos"), c.dragPos) << c.position;
        EXPECT_EQ(number(d, "indicator.handle.y"), 0);
        EXPECT_EQ(object(d, "indicator.handle.parent"), object(d, "indicator"));
        set(d, "mirrored", "true");
        EXPECT_EQ(number(d, "visualPosition"), 1 - c.position);
    }
    OvObject* d = make("SwitchDelegate { }");
    ASSERT_TRUE(d);
    set(d, "down", "true");
    set(d, "position", "NaN");
    EXPECT_TRUE(std::isnan(number(d, "indicator.handle.x")));
}

TEST_P(SwitchDelegateTest, HandleGlidesUnlessPressed) {
    // A delegate made checked settles with its handle in place, without a glide.
    OvObject* made = make("SwitchDelegate { checked: true }");
    ASSERT_TRUE(made);
    EXPECT_EQ(number(made, "indicator.handle.x"), 26);
    OvObject* d = make("SwitchDelegate { width: 200; height: 40; text: \"Drag\" }");
    ASSERT_TRUE(d);
    set(d, "checked", "true"); // x runs from 0 to 26 at 200 per second
    EXPECT_EQ(number(d, "indicator.handle.x"), 0);
    OvSornAnimationClock::instance()->advance(65);
    EXPECT_NEAR(number(d, "indicator.handle.x"), 13, 1e-9);
    OvSornAnimationClock::instance()->advance(65);
    EXPECT_EQ(number(d, "indicator.handle.x"), 26);
    // Dragging the handle: the track is at x 138, 52 wide; the handle follows at once.
    auto* delegate = ovobject_cast<OvSornSwitchDelegate*>(d);
    ASSERT_TRUE(delegate);
    delegate->press(190, 20);
    delegate->moveTo(164, 20);
    EXPECT_EQ(number(d, "position"), 0.5);
    EXPECT_EQ(number(d, "indicator.handle.x"), 13);
    delegate->moveTo(140, 20);
    delegate->release();
    EXPECT_EQ(shown(d, "checked"), "false");
}

TEST_P(SwitchDelegateTest, FiveBackgroundVariantsAndNoHighlightedOne) {
    struct Case {
        const char* settings;
        std::vector<std::string> words;
        const char* file;
    };
    const Case cases[] = {
        {"", {}, "switchdelegate-background.9.png"},
        {"enabled: false; hovered: true", {"disabled"}, "switchdelegate-background-disabled.9.png"},
        {"focus: true", {"focused"}, "switchdelegate-background-focused.9.png"},
        {"hovered: true", {"hovered"}, "switchdelegate-background-hovered.9.png"},
        {"down: true", {"pressed"}, "switchdelegate-background-pressed.9.png"},
        {"highlighted: true", {"highlighted"}, "switchdelegate-background.9.png"},
        {"checked: true", {"checked"}, "switchdelegate-background.9.png"},
    };
    for (const Case& c : cases) {
        OvObject* d = make(std::string("SwitchDelegate { text: \"Row\"; ") + c.settings + " }");
        ASSERT_TRUE(d);
        EXPECT_EQ(activeWords(object(d, "background")), c.words) << c.settings;
        EXPECT_EQ(pickedFile(object(d, "background")), c.file) << c.settings;
    }
    OvObject* d = make("SwitchDelegate { checked: true; down: true }");
    ASSERT_TRUE(d);
    EXPECT_EQ(pickedFile(object(d, "indicator")), "switchdelegate-indicator-checked-pressed.png");
    EXPECT_EQ(pickedFile(object(d, "indicator.handle")), "switchdelegate-handle-pressed.png");
}

TEST_P(SwitchDelegateTest, ImagesTakeTheControlsFolder) {
    TemporaryFolder folder;
    for (const char* file : {"switchdelegate-indicator.png", "switchdelegate-handle.png",
                             "switchdelegate-background.9.png"})
        folder.copyDefault(file);
    const char* parts[] = {"indicator", "indicator.handle", "background"};
    // Set on the track, the handle or the background only, the folder reaches none of the
    // three pictures: they read the control's style object.
    for (const char* holder : parts) {
        OvObject* d = make("SwitchDelegate { }");
        ASSERT_TRUE(d);
        set(object(d, holder), "Ostrel.path", "\"" + folder.path + "\"");
        for (const char* part : parts)
            EXPECT_EQ(shown(d, std::string(part) + ".source").find(folder.path), std::string::npos)
                << holder << " " << part;
    }
    OvObject* d = make("SwitchDelegate { }");
    ASSERT_TRUE(d);
    set(d, "Ostrel.path", "\"" + folder.path + "\"");
    for (const char* part : parts)
        EXPECT_NE(shown(d, std::string(part) + ".source").find(folder.path), std::string::npos)
            << part;
}

} // namespace
