// SpinBox: paddings with its buttons on either side, the validator's bounds, the pictures of
// both buttons in every variant of the default set, stepping, typing and the disabled look.
#include "support.h"

#include <orva/gui/ovdisplay.h>
#include <orva/sorn/ovsornitem.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

class SpinBoxTest : public ButtonsTest {};
BUTTONS_TEST_SUITE(SpinBoxTest);

TEST_P(SpinBoxTest, PaddingsReserveEachEndsButton) {
    OvObject* s = make("SpinBox { width: 200 }");
    ASSERT_TRUE(s);
    // The background's marks give 15 at either side at scale 1, each button is 30 wide.
    EXPECT_EQ(number(s, "leftPadding"), 45);
    EXPECT_EQ(number(s, "rightPadding"), 45);
    EXPECT_EQ(number(s, "topPadding"), 8);
    EXPECT_EQ(number(s, "bottomPadding"), 8);
    EXPECT_EQ(number(s, "up.indicator.x"), 170);
    EXPECT_EQ(number(s, "down.indicator.x"), 0);
    EXPECT_EQ(number(s, "up.indicator.height"), number(s, "height"));
    EXPECT_EQ(number(s, "implicitWidth"),
              std::max(120.0, number(s, "contentItem.implicitWidth") + 90));
    EXPECT_EQ(number(s, "implicitHeight"), std::max(30.0, number(s, "implicitContentHeight") + 16));
    // Mirrored, the buttons swap ends, and the paddings with them.
    set(s, "mirrored", "true");
    EXPECT_EQ(number(s, "up.indicator.x"), 0);
    EXPECT_EQ(number(s, "down.indicator.x"), 170);
    // A wider button on one end widens that end's padding only.
    ovobject_cast<OvSornItem*>(object(s, "up.indicator"))->setWidth(50);
    EXPECT_EQ(number(s, "leftPadding"), 65);
    EXPECT_EQ(number(s, "rightPadding"), 45);
    set(s, "mirrored", "false");
    EXPECT_EQ(number(s, "leftPadding"), 45);
    EXPECT_EQ(number(s, "rightPadding"), 65);
    // No background: the buttons alone.
    OvObject* bare = make("SpinBox { background: null }");
    ASSERT_TRUE(bare);
    EXPECT_EQ(number(bare, "leftPadding"), 30);
    EXPECT_EQ(number(bare, "topPadding"), 0);
    OvObject* none = make("SpinBox { background: null; up.indicator: null }");
    ASSERT_TRUE(none);
    EXPECT_EQ(number(none, "rightPadding"), 0);
}

// A mark pixel counts from alpha 128: the background's side paddings are 15 at scale 1, 44 file
// pixels at 3, and 14.5 at 2 and 4.
TEST_P(SpinBoxTest, SidePaddingsAtEveryDisplayScale) {
    struct Scale {
        double dpr, padding;
    } const scales[] = {{1, 15}, {2, 14.5}, {3, 44.0 / 3}, {4, 14.5}};
    for (const Scale& scale : scales) {
        OvDisplay::instance()->setDevicePixelRatio(scale.dpr);
        OvObject* s = make("SpinBox { }");
        ASSERT_TRUE(s);
        EXPECT_DOUBLE_EQ(number(s, "background.leftPadding"), scale.padding) << scale.dpr;
        EXPECT_DOUBLE_EQ(number(s, "leftPadding"), scale.padding + 30) << scale.dpr;
        EXPECT_DOUBLE_EQ(number(s, "rightPadding"), scale.padding + 30) << scale.dpr;
        EXPECT_EQ(number(s, "topPadding"), 8) << scale.dpr;
    }
    OvDisplay::instance()->setDevicePixelRatio(1);
}

TEST_P(SpinBoxTest, ValidatorBoundsAreTheSmallerAndTheLargerEnd) {
    struct Case {
        const char* settings;
        double bottom, top;
    } const cases[] = {
        {"from: 0; to: 10", 0, 10},     {"from: 10; to: 0", 0, 10},     {"from: 7; to: 7", 7, 7},
        {"from: -5; to: -50", -50, -5}, {"from: 2.7; to: -3.9", -3, 2},
    };
    for (const Case& c : cases) {
        OvObject* s = make(std::string("SpinBox { ") + c.settings + " }");
        ASSERT_TRUE(s) << c.settings;
        EXPECT_EQ(number(s, "validator.bottom"), c.bottom) << c.settings;
        EXPECT_EQ(number(s, "validator.top"), c.top) << c.settings;
        EXPECT_EQ(shown(s, "validator.locale"), "\"C\"");
    }
}

TEST_P(SpinBoxTest, ButtonsPickEveryVariantOfTheDefaultSet) {
    std::vector<std::string> files;
    for (const std::string dir : {"up", "down"}) {
        const std::string other = dir == "up" ? "down" : "up";
        for (bool editable : {false, true}) {
            for (bool mirrored : {false, true}) {
                for (const std::string state : {"", "focused", "hovered", "pressed"}) {
                    std::string settings = "value: 50";
                    if (editable) settings += "; editable: true";
                    if (mirrored) settings += "; mirrored: true";
                    if (state == "focused") settings += "; focus: true";
                    if (state == "hovered") settings += "; " + dir + ".hovered: true";
                    if (state == "pressed") settings += "; " + dir + ".pressed: true";
                    std::vector<std::string> words = {dir};
                    if (editable) words.push_back("editable");
                    if (state == "pressed") words.push_back("pressed");
                    if (state == "focused") words.push_back("focused");
                    if (mirrored) words.push_back("mirrored");
                    if (state == "hovered") words.push_back("hovered");
                    std::string file = "spinbox-indicator-" + dir + (editable ? "-editable" : "") +
                                       (mirrored ? "-mirrored" : "") +
                                       (state.empty() ? "" : "-" + state) + ".9.png";
                    files.push_back(file);
                    expectPicks({"SpinBox", settings.c_str(), words, file.c_str()},
                                (dir + ".indicator").c_str());
                }
            }
        }
        // At its end a button is disabled, also while the control is hovered.
        for (bool mirrored : {false, true}) {
            std::string settings = std::string(dir == "up" ? "value: 99" : "value: 0") +
                                   (mirrored ? "; mirrored: true" : "");
            std::vector<std::string> words = {dir, "disabled"};
            if (mirrored) words.push_back("mirrored");
            const std::string file =
                "spinbox-indicator-" + dir + (mirrored ? "-mirrored" : "") + "-disabled.9.png";
            files.push_back(file);
            OvObject* s = expectPicks({"SpinBox", settings.c_str(), words, file.c_str()},
                                      (dir + ".indicator").c_str());
            ASSERT_TRUE(s);
            EXPECT_TRUE(eval(s, other + ".indicator.enabled").toBoolean());
        }
    }
    std::sort(files.begin(), files.end());
    EXPECT_EQ(std::unique(files.begin(), files.end()), files.end());
    EXPECT_EQ(files.size(), 36u);
}

TEST_P(SpinBoxTest, DisabledControlDimsTheTextAndKeepsButtonHovering) {
    OvObject* s = make("SpinBox { value: 5; enabled: false; hovered: true; up.hovered: true }");
    ASSERT_TRUE(s);
    EXPECT_EQ(number(s, "contentItem.opacity"), 0.3);
    EXPECT_EQ(activeWords(object(s, "background")), std::vector<std::string>{"disabled"});
    // The buttons' items are disabled with the control; hovering still shows.
    EXPECT_EQ(activeWords(object(s, "up.indicator")),
              (std::vector<std::string>{"up", "disabled", "hovered"}));
    set(s, "enabled", "true");
    EXPECT_EQ(number(s, "contentItem.opacity"), 1);
    EXPECT_EQ(activeWords(object(s, "background")), std::vector<std::string>{"hovered"});
}

TEST_P(SpinBoxTest, EditableTypingSetsTheValueWithinTheValidator) {
    OvObject* s = make("SpinBox { from: 0; to: 100; value: 5 }");
    ASSERT_TRUE(s);
    EXPECT_TRUE(eval(s, "contentItem.readOnly").toBoolean());
    set(s, "editable", "true");
    EXPECT_FALSE(eval(s, "contentItem.readOnly").toBoolean());
    EXPECT_EQ(object(s, "contentItem.validator"), object(s, "validator"));
    set(s, "contentItem.cursorPosition", "1");
    set(s, "contentItem.keys", "\"\\b7\"");
    EXPECT_EQ(number(s, "value"), 7);
    // 700 is out of range but as long as 100: typed, not taken; 7000 is refused.
    set(s, "contentItem.keys", "\"000\"");
    EXPECT_EQ(number(s, "value"), 70);
    EXPECT_EQ(shown(s, "contentItem.text"), "\"700\"");
    set(s, "up.pressed", "true");
    EXPECT_EQ(number(s, "value"), 71);
    EXPECT_EQ(shown(s, "displayText"), "\"71\"");
}

// A document's own conversions: tenths shown with their unit, typed text read back through the
// validator.
TEST_P(SpinBoxTest, DocumentConversionsShowAndReadTheText) {
    OvObject* s = make("SpinBox { from: 0; to: 100; value: 15; editable: true\n"
                       "  textFromValue: value * 10\n"
                       "  valueFromText: contentItem.text / 10 }");
    ASSERT_TRUE(s);
    EXPECT_EQ(shown(s, "displayText"), "\"150\"");
    EXPECT_EQ(shown(s, "contentItem.text"), "\"150\"");
    set(s, "up.pressed", "true");
    EXPECT_EQ(shown(s, "contentItem.text"), "\"160\"");
    // Typed text goes through `valueFromText`, rounded to the nearest whole number, and stays
    // shown as typed.
    set(s, "contentItem.cursorPosition", "3");
    set(s, "contentItem.keys", "\"\\b\\b\\b75\"");
    EXPECT_EQ(number(s, "value"), 8);
    EXPECT_EQ(shown(s, "contentItem.text"), "\"75\"");
    // The validator still decides: 750 lies beyond `to` and is not taken.
    set(s, "contentItem.keys", "\"0\"");
    EXPECT_EQ(shown(s, "contentItem.text"), "\"750\"");
    EXPECT_EQ(number(s, "value"), 8);
    // A step shows the value's own text again.
    set(s, "up.pressed", "false");
    set(s, "up.pressed", "true");
    EXPECT_EQ(number(s, "value"), 9);
    EXPECT_EQ(shown(s, "contentItem.text"), "\"90\"");
    // A text the conversion cannot read leaves the value alone.
    OvObject* t = make("SpinBox { from: 0; to: 100; value: 3; editable: true\n"
                       "  valueFromText: contentItem.text === \"4\" ? undefined + 1 : 9 }");
    ASSERT_TRUE(t);
    set(t, "contentItem.cursorPosition", "1");
    set(t, "contentItem.keys", "\"\\b4\"");
    EXPECT_EQ(number(t, "value"), 3);
    set(t, "contentItem.keys", "\"\\b5\"");
    EXPECT_EQ(number(t, "value"), 9);
    // Unbound, both conversions are decimal; undefined gives them back.
    set(s, "textFromValue", "undefined");
    EXPECT_EQ(shown(s, "displayText"), "\"9\"");
}

TEST_P(SpinBoxTest, SteppingStopsAtTheEndsOrWraps) {
    OvObject* s = make("SpinBox { from: 10; to: 0; value: 1; stepSize: 3 }");
    ASSERT_TRUE(s);
    // Up goes toward `to`.
    set(s, "up.pressed", "true");
    EXPECT_EQ(number(s, "value"), 0);
    EXPECT_FALSE(eval(s, "up.indicator.enabled").toBoolean());
    set(s, "wrap", "true");
    EXPECT_TRUE(eval(s, "up.indicator.enabled").toBoolean());
    set(s, "up.pressed", "false");
    set(s, "up.pressed", "true");
    EXPECT_EQ(number(s, "value"), 10);
}

// A button the document removes leaves nothing of the definition's own behind: no binding of
// it runs and fails, and its side's padding is the background's alone.
TEST_P(SpinBoxTest, RemovedButtonReportsNothing) {
    OvObject* s = make("SpinBox { up.indicator: null }");
    ASSERT_TRUE(s);
    EXPECT_TRUE(eval(s, "up.indicator === null").toBoolean());
    set(s, "value", "3");
    set(s, "enabled", "false");
    set(s, "up.pressed", "true");
    EXPECT_EQ(number(s, "rightPadding"), number(s, "background.rightPadding"));
    EXPECT_EQ(number(s, "leftPadding"), number(s, "background.leftPadding + down.indicator.width"));
    EXPECT_TRUE(engine->messages().empty()) << engine->messages().front();
}

} // namespace
