// CheckBox and RadioButton: indicator placement, text clearance, implicit height, state words.
#include "support.h"

namespace {

class CheckBoxTest : public ButtonsTest {};
BUTTONS_TEST_SUITE(CheckBoxTest);

// One row: four paddings and two flags go in; x and y are where the indicator must land, textLeft
// and textRight the paddings the content item must get.
struct Placement {
    double left, top, right, bottom;
    bool text, mirrored;
    double x, y, textLeft, textRight;
};

TEST_P(CheckBoxTest, IndicatorPlacementAndTextClearance) {
    const Placement table[] = {
        {0, 0, 0, 0, true, false, 0, 10, 26, 0},     {0, 0, 0, 0, true, true, 180, 10, 0, 26},
        {0, 0, 0, 0, false, false, 90, 10, 26, 0},   {0, 0, 0, 0, false, true, 90, 10, 0, 26},
        {12, 6, 12, 6, true, false, 12, 10, 26, 0},  {12, 6, 12, 6, true, true, 168, 10, 0, 26},
        {12, 6, 12, 6, false, false, 90, 10, 26, 0},
    };
    for (const char* type : {"CheckBox", "RadioButton"}) {
        for (const Placement& p : table) {
            OvObject* c = make(std::string(type) + " { width: 200; height: 40; text: \"" +
                               (p.text ? "Label" : "") +
                               "\"; mirrored: " + (p.mirrored ? "true" : "false") + " }");
            ASSERT_TRUE(c);
            set(c, "leftPadding", std::to_string(p.left));
            set(c, "topPadding", std::to_string(p.top));
            set(c, "rightPadding", std::to_string(p.right));
            set(c, "bottomPadding", std::to_string(p.bottom));
            const std::string what = std::string(type) + (p.text ? " text" : " empty") +
                                     (p.mirrored ? " mirrored" : "") + " padding " +
                                     std::to_string(p.left);
            EXPECT_EQ(number(c, "indicator.x"), p.x) << what;
            EXPECT_EQ(number(c, "indicator.y"), p.y) << what;
            EXPECT_EQ(number(c, "contentItem.leftPadding"), p.textLeft) << what;
            EXPECT_EQ(number(c, "contentItem.rightPadding"), p.textRight) << what;
        }
    }
}

TEST_P(CheckBoxTest, TallIndicatorOverlapsThePaddingsEvenly) {
    OvObject* c = make("CheckBox { height: 16; text: \"x\" }");
    ASSERT_TRUE(c);
    set(c, "topPadding", "0");
    set(c, "bottomPadding", "0");
    EXPECT_EQ(number(c, "availableHeight"), 16);
    EXPECT_EQ(number(c, "indicator.y"), -2);
}

TEST_P(CheckBoxTest, ImplicitHeightCountsTheIndicator) {
    // Without a picture the background reports no size, paddings or insets.
    for (auto [textHeight, height] : {std::pair{17.0, 20.0}, std::pair{30.0, 30.0}}) {
        OvObject* c =
            make("CheckBox { contentItem: Item { implicitHeight: " + std::to_string(textHeight) +
                 " } }");
        ASSERT_TRUE(c);
        EXPECT_EQ(number(c, "implicitBackgroundHeight"), 0);
        EXPECT_EQ(number(c, "implicitIndicatorHeight"), 20);
        EXPECT_EQ(number(c, "implicitHeight"), height) << textHeight;
    }
}

TEST_P(CheckBoxTest, StateWordsPickTheIndicatorFile) {
    const StateCase cases[] = {
        {"CheckBox", "", {}, "checkbox-indicator.png"},
        {"CheckBox",
         "checkState: Orva.PartiallyChecked",
         {"partially-checked"},
         "checkbox-indicator-partially-checked.png"},
        {"CheckBox",
         "checkState: Orva.PartiallyChecked; hovered: true",
         {"partially-checked", "hovered"},
         "checkbox-indicator-partially-checked-hovered.png"},
        {"CheckBox",
         "checked: true; down: true",
         {"pressed", "checked"},
         "checkbox-indicator-checked-pressed.png"},
        {"CheckBox",
         "checked: true; enabled: false; hovered: true",
         {"disabled", "checked"},
         "checkbox-indicator-disabled.png"},
        {"RadioButton",
         "checked: true; focus: true",
         {"checked", "focused"},
         "radiobutton-indicator-checked-focused.png"},
        {"RadioButton", "enabled: false", {"disabled"}, "radiobutton-indicator-disabled.png"},
    };
    for (const StateCase& c : cases) {
        OvObject* b = expectPicks(c, "indicator");
        ASSERT_TRUE(b);
        // The background asks for a base without files in the default set, with the same words.
        OvObject* background = object(b, "background");
        EXPECT_EQ(activeWords(background), c.words) << c.type << " " << c.settings;
        EXPECT_EQ(pickedFile(background), "") << c.type;
    }
}

TEST_P(CheckBoxTest, WithoutIndicatorTheTextHasNoClearance) {
    OvObject* c = make("CheckBox { text: \"x\"; indicator: null }");
    ASSERT_TRUE(c);
    EXPECT_EQ(number(c, "contentItem.leftPadding"), 0);
    EXPECT_EQ(number(c, "contentItem.rightPadding"), 0);
    EXPECT_TRUE(engine->messages().empty()) << engine->messages().front();
}

} // namespace
