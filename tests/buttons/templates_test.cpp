// The templates' behaviour behind the definitions: clicks, check states, exclusivity, the
// palette's colour groups and the theme, and IconLabel's layout.
#include "support.h"

#include <orva/controls/ovsorntheme.h>
#include <orva/controlsimpl/ovsorniconlabel.h>
#include <orva/sorn/ovsornimage.h>
#include <orva/sorn/ovsorntext.h>
#include <orva/templates/ovsornabstractbutton.h>

namespace {

class TemplatesTest : public ButtonsTest {};
BUTTONS_TEST_SUITE(TemplatesTest);

TEST_P(TemplatesTest, ReleaseOverTheButtonClicksAndTogglesACheckableButton) {
    OvObject* b = make("Button { width: 80; height: 30; checkable: true }");
    ASSERT_TRUE(b);
    auto* button = ovobject_cast<OvSornAbstractButton*>(b);
    int clicks = 0;
    OvObject::connect(b, b->metaObject()->indexOfSignal("clicked"), b, [&](void**) { ++clicks; });
    button->press(10, 10);
    EXPECT_EQ(shown(b, "down"), "true");
    EXPECT_EQ(activeWords(object(b, "background")),
              (std::vector<std::string>{"pressed", "checkable"}));
    button->release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(shown(b, "checked"), "true");
    // Dragged off before the release: no click, no toggle.
    button->press(10, 10);
    button->moveTo(200, 10);
    button->release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(shown(b, "checked"), "true");
    // A disabled button takes no press.
    set(b, "enabled", "false");
    button->press(10, 10);
    EXPECT_EQ(shown(b, "pressed"), "false");
}

TEST_P(TemplatesTest, DownFollowsPressedUntilSet) {
    OvObject* b = make("Button { }");
    ASSERT_TRUE(b);
    set(b, "down", "true");
    EXPECT_EQ(shown(b, "pressed"), "false");
    EXPECT_EQ(shown(b, "down"), "true");
    set(b, "down", "undefined"); // resets
    set(b, "pressed", "true");
    EXPECT_EQ(shown(b, "down"), "true");
}

TEST_P(TemplatesTest, CheckBoxCyclesThroughItsStates) {
    OvObject* c = make("CheckBox { tristate: true }");
    ASSERT_TRUE(c);
    const char* expected[] = {"1", "2", "0", "1"};
    for (const char* state : expected) {
        set(c, "pressed", "true");
        set(c, "pressed", "false");
        EXPECT_EQ(shown(c, "checkState"), state);
    }
    EXPECT_EQ(shown(c, "checked"), "true");
    set(c, "checked", "false");
    EXPECT_EQ(shown(c, "checkState"), "0");
    // Without tristate a click toggles between unchecked and checked.
    set(c, "tristate", "false");
    set(c, "pressed", "true");
    set(c, "pressed", "false");
    EXPECT_EQ(shown(c, "checkState"), "2");
}

TEST_P(TemplatesTest, RadioButtonsAndTabsAreExclusiveAmongSiblings) {
    OvObject* root = make("Item { RadioButton { id: a; checked: true } RadioButton { id: b } "
                          "TabButton { id: t1; checked: true }"
                          " TabButton { id: t2 } }");
    ASSERT_TRUE(root);
    set(object(root, "b"), "pressed", "true");
    set(object(root, "b"), "pressed", "false");
    EXPECT_EQ(shown(root, "a.checked"), "false");
    EXPECT_EQ(shown(root, "b.checked"), "true");
    // Clicking the checked one keeps it checked.
    set(object(root, "b"), "pressed", "true");
    set(object(root, "b"), "pressed", "false");
    EXPECT_EQ(shown(root, "b.checked"), "true");
    set(object(root, "t2"), "checked", "true");
    EXPECT_EQ(shown(root, "t1.checked"), "false");
}

TEST_P(TemplatesTest, DisabledControlsReadTheDisabledGroup) {
    OvObject* b = make("Button { }");
    ASSERT_TRUE(b);
    OvPalette palette;
    palette.setColor(OvPalette::Active, OvPalette::WindowText, OvColor::fromRgb(0x102030));
    palette.setColor(OvPalette::Disabled, OvPalette::WindowText, OvColor::fromRgb(0x405060));
    OvSornTheme::instance()->setPalette(OvSornTheme::System, palette);
    OvSornTheme::instance()->setFont(OvSornTheme::System, OvFont({OvString("Serif")}, 11));
    // The theme's system scope reaches controls made from now on.
    OvObject* c = make("CheckBox { text: \"x\" }");
    ASSERT_TRUE(c);
    EXPECT_EQ(shown(c, "palette.windowText"), "#102030");
    EXPECT_EQ(shown(c, "contentItem.color"), "#102030");
    EXPECT_EQ(shown(c, "font.family"), "\"Serif\"");
    set(c, "enabled", "false");
    EXPECT_EQ(shown(c, "contentItem.color"), "#405060");
}

TEST_P(TemplatesTest, IconLabelLaysOutIconAndText) {
    const std::string icon =
        std::string("\"file://") + OSTREL_IMAGE_DIR + "/checkbox-indicator.png\"";
    OvObject* b = make("Button { text: \"Go\"; icon.source: " + icon + " }");
    ASSERT_TRUE(b);
    auto* label = ovobject_cast<OvSornIconLabel*>(object(b, "contentItem"));
    ASSERT_TRUE(label && label->iconItem() && label->textItem());
    const double textWidth = label->textItem()->implicitWidth();
    EXPECT_EQ(label->implicitWidth(), 24 + 6 + textWidth);
    EXPECT_EQ(label->iconItem()->width(), 24);
    set(b, "display", "0"); // IconOnly
    EXPECT_EQ(label->implicitWidth(), 24);
    EXPECT_EQ(label->textItem(), nullptr);
    set(b, "display", "3"); // TextUnderIcon
    EXPECT_EQ(label->implicitHeight(), 24 + 6 + label->textItem()->implicitHeight());
    set(b, "display", "2");
    set(b, "mirrored", "true");
    EXPECT_LT(label->textItem()->x(), label->iconItem()->x());
    // The button's implicit width follows the label.
    EXPECT_EQ(number(b, "implicitWidth"), std::max(44.0, 24 + 6 + textWidth + 24));
}

TEST_P(TemplatesTest, DelegatesAreChildrenPlacedByInsetsAndPaddings) {
    OvObject* b = make("Button { width: 100; height: 40; topInset: 2; leftInset: 3; rightInset: 4; "
                       "bottomInset: 5 }");
    ASSERT_TRUE(b);
    EXPECT_EQ(object(b, "background.parent"), b);
    EXPECT_EQ(object(b, "contentItem.parent"), b);
    EXPECT_EQ(number(b, "background.x"), 3);
    EXPECT_EQ(number(b, "background.y"), 2);
    EXPECT_EQ(number(b, "background.width"), 93);
    EXPECT_EQ(number(b, "background.height"), 33);
    EXPECT_EQ(number(b, "contentItem.x"), 12);
    EXPECT_EQ(number(b, "contentItem.y"), 6);
    EXPECT_EQ(number(b, "contentItem.width"), 76);
    EXPECT_EQ(number(b, "availableHeight"), 28);
    set(b, "contentItem", "null");
    EXPECT_EQ(number(b, "implicitContentWidth"), 0);
}

} // namespace
