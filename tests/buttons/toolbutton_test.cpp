// ToolButton and TabButton: implicit sizes, the one colour role and the state words.
#include "support.h"

namespace {

class ToolButtonTest : public ButtonsTest {};
BUTTONS_TEST_SUITE(ToolButtonTest);

TEST_P(ToolButtonTest, ImplicitSizeFollowsTheDefaultImages) {
    struct Case {
        const char* type;
        double contentWidth, contentHeight, width, height;
    };
    const Case cases[] = {
        {"ToolButton", 24, 24, 48, 36},
        {"ToolButton", 30, 17, 54, 32},
        {"TabButton", 24, 24, 62, 44},
        {"TabButton", 30, 17, 68, 37},
    };
    for (const Case& c : cases) {
        OvObject* b = make(std::string(c.type) + " { contentItem: Item { implicitWidth: " +
                           std::to_string(c.contentWidth) +
                           "; implicitHeight: " + std::to_string(c.contentHeight) + " } }");
        ASSERT_TRUE(b);
        EXPECT_EQ(number(b, "implicitWidth"), c.width) << c.type << " " << c.contentWidth;
        EXPECT_EQ(number(b, "implicitHeight"), c.height) << c.type << " " << c.contentHeight;
    }
}

TEST_P(ToolButtonTest, TextAndIconAreButtonTextInEveryState) {
    for (const char* settings :
         {"", "enabled: false", "checked: true", "highlighted: true", "flat: true; down: true"}) {
        OvObject* b = make(std::string("ToolButton { text: \"T\"; ") + settings + " }");
        ASSERT_TRUE(b);
        const std::string want = shown(b, "palette.buttonText");
        EXPECT_EQ(shown(b, "contentItem.color"), want) << settings;
        EXPECT_EQ(shown(b, "icon.color"), want) << settings;
    }
}

TEST_P(ToolButtonTest, StateWordsPickTheBackgroundFile) {
    const StateCase cases[] = {
        {"ToolButton",
         "checked: true; hovered: true",
         {"checked", "hovered"},
         "toolbutton-background-checked-hovered.9.png"},
        {"ToolButton",
         "checked: true; enabled: false",
         {"disabled", "checked"},
         "toolbutton-background-disabled-checked.9.png"},
        {"ToolButton",
         "checkable: true; checked: true",
         {"checked", "checkable"},
         "toolbutton-background-checked.9.png"},
        {"ToolButton",
         "flat: true; highlighted: true; mirrored: true",
         {"highlighted", "flat", "mirrored"},
         "toolbutton-background.9.png"},
        {"ToolButton",
         "enabled: false; hovered: true",
         {"disabled"},
         "toolbutton-background.9.png"},
        {"TabButton", "focus: true", {"focused"}, "tabbutton-background.9.png"},
        {"TabButton", "checked: true", {"checked"}, "tabbutton-background-checked.9.png"},
        {"TabButton",
         "checked: true; enabled: false",
         {"disabled", "checked"},
         "tabbutton-background-disabled-checked.9.png"},
        {"TabButton", "hovered: true", {"hovered"}, "tabbutton-background-hovered.9.png"},
    };
    for (const StateCase& c : cases)
        expectPicks(c, "background");
}

TEST_P(ToolButtonTest, WithoutBackgroundTheContentSetsTheSize) {
    OvObject* b = make("TabButton { background: null; contentItem: Item { implicitWidth: 30; "
                       "implicitHeight: 17 } }");
    ASSERT_TRUE(b);
    EXPECT_EQ(number(b, "implicitWidth"), 30);
    EXPECT_EQ(number(b, "implicitHeight"), 17);
}

} // namespace
