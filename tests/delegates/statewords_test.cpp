// The state words of the delegates' images and the files they pick in the built-in set.
#include "support.h"

namespace {

class StateWordsTest : public ButtonsTest {};
BUTTONS_TEST_SUITE(StateWordsTest);

TEST_P(StateWordsTest, WordsAndFilesByState) {
    struct Case {
        const char* control;
        const char* part;
        const char* settings;
        std::vector<std::string> words;
        const char* file;
    };
    const Case cases[] = {
        {"ItemDelegate", "background", "", {}, "itemdelegate-background.9.png"},
        {"ItemDelegate",
         "background",
         "enabled: false; hovered: true",
         {"disabled"},
         "itemdelegate-background-disabled.9.png"},
        {"ItemDelegate",
         "background",
         "down: true; highlighted: true",
         {"pressed", "highlighted"},
         nullptr},
        {"ItemDelegate",
         "background",
         "highlighted: true",
         {"highlighted"},
         "itemdelegate-background-highlighted.9.png"},
        {"ItemDelegate",
         "background",
         "mirrored: true; hovered: true",
         {"mirrored", "hovered"},
         nullptr},
        {"CheckDelegate",
         "indicator",
         "checkState: Orva.PartiallyChecked",
         {"partially-checked"},
         "checkdelegate-indicator-partially-checked.png"},
        {"CheckDelegate",
         "indicator",
         "checked: true; down: true",
         {"pressed", "checked"},
         "checkdelegate-indicator-checked-pressed.png"},
        {"CheckDelegate",
         "indicator",
         "checked: true; enabled: false; hovered: true",
         {"disabled", "checked"},
         nullptr},
        {"CheckDelegate",
         "background",
         "checked: true",
         {"checked"},
         "checkdelegate-background.9.png"},
        {"CheckDelegate",
         "background",
         "checkState: Orva.PartiallyChecked; highlighted: true",
         {"partially-checked", "highlighted"},
         "checkdelegate-background-highlighted.9.png"},
        {"RadioDelegate",
         "indicator",
         "checked: true; focus: true",
         {"checked", "focused"},
         "radiodelegate-indicator-checked-focused.png"},
        {"RadioDelegate", "indicator", "", {}, "radiodelegate-indicator.png"},
        {"RadioDelegate",
         "background",
         "checked: true; hovered: true",
         {"checked", "hovered"},
         "radiodelegate-background-hovered.9.png"},
    };
    for (const Case& c : cases) {
        OvObject* d = make(std::string(c.control) + " { text: \"Row\"; " + c.settings + " }");
        ASSERT_TRUE(d);
        OvObject* image = object(d, c.part);
        const std::string what = std::string(c.control) + " " + c.part + " " + c.settings;
        EXPECT_EQ(activeWords(image), c.words) << what;
        if (c.file)
            EXPECT_EQ(pickedFile(image), c.file) << what;
        else
            EXPECT_NE(pickedFile(image), "")
                << what; // the selector's fallback for a combination without a file
    }
}

TEST_P(StateWordsTest, CheckedFollowsTheCheckStateAndAClick) {
    OvObject* c = make("CheckDelegate { tristate: true }");
    ASSERT_TRUE(c);
    for (const char* state : {"1", "2", "0"}) {
        set(c, "pressed", "true");
        set(c, "pressed", "false");
        EXPECT_EQ(shown(c, "checkState"), state);
    }
    OvObject* row = make("Item { RadioDelegate { id: a; checked: true } RadioDelegate { id: b } }");
    ASSERT_TRUE(row);
    set(object(row, "b"), "pressed", "true");
    set(object(row, "b"), "pressed", "false");
    EXPECT_EQ(shown(row, "a.checked"), "false");
    EXPECT_EQ(activeWords(object(row, "b.indicator")), std::vector<std::string>{"checked"});
}

} // namespace
