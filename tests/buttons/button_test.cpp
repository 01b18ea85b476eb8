// Button and RoundButton: implicit size, the colour chain, state words and the picked file.
#include "support.h"

#include <orva/sorn/ovsornwindow.h>
#include <orva/templates/ovsorncontrol.h>

namespace {

class ButtonTest : public ButtonsTest {};
// Runs the suite twice, with the compiled-unit cache and without it, so the controls have to
// behave the same both ways. A TEST_P body does not run until its suite is instantiated.
BUTTONS_TEST_SUITE(ButtonTest);

TEST_P(ButtonTest, ImplicitSizeIsTheLargerOfBackgroundAndPaddedContent) {
    struct Case {
        double contentWidth, contentHeight, width, height;
    };
    // The default background is 44 by 32 with paddings 12, 6, 12, 6 and no insets.
    for (const Case& c : {Case{50, 17, 74, 32}, Case{10, 30, 44, 42}, Case{0, 0, 44, 32}}) {
        OvObject* b =
            make("Button { contentItem: Item { implicitWidth: " + std::to_string(c.contentWidth) +
                 "; implicitHeight: " + std::to_string(c.contentHeight) + " } }");
        ASSERT_TRUE(b);
        EXPECT_EQ(number(b, "implicitBackgroundWidth"), 44);
        EXPECT_EQ(number(b, "implicitBackgroundHeight"), 32);
        EXPECT_EQ(number(b, "implicitWidth"), c.width) << c.contentWidth;
        EXPECT_EQ(number(b, "implicitHeight"), c.height) << c.contentHeight;
    }
}

TEST_P(ButtonTest, WithoutBackgroundPaddingsAndInsetsAreZero) {
    OvObject* b = make(
        "Button { background: null; contentItem: Item { implicitWidth: 30; implicitHeight: 10 } }");
    ASSERT_TRUE(b);
    for (const char* side :
         {"topPadding", "leftPadding", "rightPadding", "bottomPadding", "topInset", "leftInset",
          "rightInset", "bottomInset", "implicitBackgroundWidth"})
        EXPECT_EQ(number(b, side), 0) << side;
    EXPECT_EQ(number(b, "implicitWidth"), 30);
    EXPECT_EQ(number(b, "implicitHeight"), 10);
}

TEST_P(ButtonTest, ColourChainPicksTheRoleByState) {
    struct Row {
        bool enabled, flat, highlighted, down, checked;
        OvPalette::ColorRole role;
    };
    const Row rows[] = {
        {true, true, true, false, false, OvPalette::Highlight},
        {true, true, false, true, false, OvPalette::WindowText},
        {true, false, false, false, true, OvPalette::BrightText},
        {true, false, false, true, false, OvPalette::BrightText},
        {true, false, true, false, false, OvPalette::BrightText},
        {true, false, false, false, false, OvPalette::ButtonText},
        {false, true, true, false, false, OvPalette::WindowText},
        {false, false, true, false, true, OvPalette::ButtonText},
    };
    // Distinct colours per role and group, so that every row has its own answer.
    OvPalette palette;
    const std::pair<OvPalette::ColorRole, std::uint32_t> roles[] = {
        {OvPalette::Highlight, 0x110000},
        {OvPalette::BrightText, 0x220000},
        {OvPalette::WindowText, 0x330000},
        {OvPalette::ButtonText, 0x440000}};
    for (auto [role, rgb] : roles) {
        palette.setColor(OvPalette::Active, role, OvColor::fromRgb(rgb));
        palette.setColor(OvPalette::Disabled, role, OvColor::fromRgb(rgb + 0x000011));
    }
    for (const Row& r : rows) {
        OvObject* b = make("Button { text: \"A\" }");
        ASSERT_TRUE(b);
        ovobject_cast<OvSornControl*>(b)->palette()->setPalette(palette);
        set(b, "enabled", r.enabled ? "true" : "false");
        set(b, "flat", r.flat ? "true" : "false");
        set(b, "highlighted", r.highlighted ? "true" : "false");
        set(b, "down", r.down ? "true" : "false");
        set(b, "checked", r.checked ? "true" : "false");
        const OvColor expected =
            palette.color(r.enabled ? OvPalette::Active : OvPalette::Disabled, r.role);
        const std::string want = expected.name().toStdString();
        EXPECT_EQ(shown(b, "contentItem.color"), want)
            << "row with role " << r.role << " enabled " << r.enabled;
        EXPECT_EQ(shown(b, "icon.color"), want)
            << "row with role " << r.role << " enabled " << r.enabled;
    }
}

TEST_P(ButtonTest, StateWordsPickTheBackgroundFile) {
    const StateCase cases[] = {
        {"Button", "", {}, "button-background.9.png"},
        {"Button", "flat: true", {"flat"}, "button-background-flat.9.png"},
        {"Button",
         "flat: true; highlighted: true",
         {"highlighted", "flat"},
         "button-background-flat-highlighted.9.png"},
        {"Button", "down: true", {"pressed"}, "button-background-pressed.9.png"},
        {"Button",
         "checkable: true; checked: true",
         {"checked", "checkable"},
         "button-background-checked.9.png"},
        {"Button",
         "enabled: false; hovered: true",
         {"disabled"},
         "button-background-disabled.9.png"},
        {"Button",
         "enabled: false; checked: true; highlighted: true",
         {"disabled", "checked", "highlighted"},
         "button-background-checked-disabled.9.png"},
        {"Button", "hovered: true", {"hovered"}, "button-background-hovered.9.png"},
        {"Button", "focus: true", {"focused"}, "button-background-focused.9.png"},
        {"Button", "mirrored: true", {"mirrored"}, "button-background.9.png"},
        {"RoundButton", "flat: true", {"flat"}, "roundbutton-background.png"},
        {"RoundButton",
         "enabled: false; checked: true",
         {"disabled", "checked"},
         "roundbutton-background-disabled-checked.png"},
        {"RoundButton",
         "highlighted: true; hovered: true",
         {"highlighted", "hovered"},
         "roundbutton-background-highlighted-hovered.png"},
    };
    for (const StateCase& c : cases)
        expectPicks(c, "background");
}

TEST_P(ButtonTest, FlatButtonAtRestKeepsThePaddingsOfItsTransparentPicture) {
    OvObject* b = make("Button { flat: true }");
    ASSERT_TRUE(b);
    EXPECT_EQ(pickedFile(object(b, "background")), "button-background-flat.9.png");
    EXPECT_EQ(number(b, "leftPadding"), 12);
    EXPECT_EQ(number(b, "topPadding"), 6);
    EXPECT_EQ(number(b, "rightPadding"), 12);
    EXPECT_EQ(number(b, "bottomPadding"), 6);
}

TEST_P(ButtonTest, ContentLabelReceivesTheButtonsText) {
    OvObject* b = make("Button { text: \"\" }");
    ASSERT_TRUE(b);
    EXPECT_EQ(shown(b, "contentItem.text"), "\"\"");
    EXPECT_EQ(number(b, "spacing"), 6);
    EXPECT_EQ(number(b, "contentItem.spacing"), 6);
    EXPECT_EQ(number(b, "icon.width"), 24);
    set(b, "text", "\"Open\"");
    EXPECT_EQ(shown(b, "contentItem.text"), "\"Open\"");
    EXPECT_EQ(pickedFile(object(b, "background")), "button-background.9.png");
}

TEST_P(ButtonTest, RoundButtonKeepsTheTemplatesSpacing) {
    OvObject* r = make("RoundButton { }");
    ASSERT_TRUE(r);
    EXPECT_EQ(number(r, "contentItem.spacing"), number(r, "spacing"));
    set(r, "spacing", "9");
    EXPECT_EQ(number(r, "contentItem.spacing"), 9);
    // A plain image drawn by the nine-patch item has no paddings.
    EXPECT_EQ(number(r, "leftPadding"), 0);
    EXPECT_EQ(number(r, "implicitBackgroundWidth"), 40);
}

TEST_P(ButtonTest, TheWindowsPointerHoversPressesAndClicksTheButton) {
    OvSornWindow window;
    window.setWidth(200);
    window.setHeight(100);
    auto* b = ovobject_cast<OvSornItem*>(
        make("Button { x: 10; y: 10; width: 100; height: 40; checkable: true }"));
    ASSERT_TRUE(b);
    // The button needs a place in the window's item tree to get pointer events. It covers x 10 to
    // 110 and y 10 to 50, so (50, 30) and (60, 35) are inside and (150, 30) is outside. The
    // fixture's roots still hold it, so it outlives the local window.
    b->setParentItem(window.contentItem());
    OvObject* background = object(b, "background");
    window.pointerMove(50, 30);
    EXPECT_EQ(shown(b, "hovered"), "true");
    EXPECT_EQ(activeWords(background), (std::vector<std::string>{"checkable", "hovered"}));
    EXPECT_TRUE(window.pointerPress(50, 30));
    EXPECT_EQ(shown(b, "pressed"), "true");
    EXPECT_EQ(shown(b, "down"), "true");
    EXPECT_EQ(pickedFile(background), "button-background-pressed.9.png");
    // A release at a different point that is still inside counts as a click, which toggles the
    // checkable button.
    window.pointerRelease(60, 35);
    EXPECT_EQ(shown(b, "pressed"), "false");
    EXPECT_EQ(shown(b, "checked"), "true");
    // Released outside: no click. Leaving unhovers.
    window.pointerPress(50, 30);
    window.pointerMove(150, 30);
    EXPECT_EQ(shown(b, "hovered"), "false");
    EXPECT_EQ(shown(b, "pressed"), "true");
    window.pointerRelease(150, 30);
    // checked was already true from the first click, so a second click would have turned it to
    // false; staying true is the proof that none happened.
    EXPECT_EQ(shown(b, "checked"), "true");
    // A disabled button takes neither hover nor press.
    set(b, "enabled", "false");
    window.pointerMove(50, 30);
    EXPECT_FALSE(window.pointerPress(50, 30));
    window.pointerRelease(50, 30);
    EXPECT_EQ(shown(b, "hovered"), "false");
    EXPECT_EQ(shown(b, "checked"), "true");
}

} // namespace
