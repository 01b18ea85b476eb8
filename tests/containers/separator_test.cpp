// MenuSeparator and ToolSeparator: the line picture by orientation and state, sizes from the
// line picture and the background, and a background that a replacement folder supplies.
#include "support.h"

namespace {

class SeparatorTest : public ButtonsTest {};
BUTTONS_TEST_SUITE(SeparatorTest);

const char* const sides[] = {"topPadding", "leftPadding", "rightPadding", "bottomPadding",
                             "topInset",   "leftInset",   "rightInset",   "bottomInset"};

TEST_P(SeparatorTest, LinePictureAndSizeByOrientation) {
    struct Case {
        const char* type;
        const char* settings;
        std::vector<std::string> words;
        const char* file;
        double width, height;
    };
    // A tool separator without an orientation gives the same result as a vertical one. Turning it
    // to horizontal swaps 19 by 32 into 32 by 19. The menu separator has no orientation word at
    // all.
    const Case cases[] = {
        {"MenuSeparator", "", {}, "menuseparator-separator.9.png", 1, 19},
        {"ToolSeparator", "", {"vertical"}, "toolseparator-separator-vertical.9.png", 19, 32},
        {"ToolSeparator",
         "orientation: Orva.Vertical",
         {"vertical"},
         "toolseparator-separator-vertical.9.png",
         19,
         32},
        {"ToolSeparator",
         "orientation: Orva.Horizontal",
         {"horizontal"},
         "toolseparator-separator-horizontal.9.png",
         32,
         19},
    };
    for (const Case& c : cases) {
        OvObject* s = make(std::string(c.type) + " { " + c.settings + " }");
        ASSERT_TRUE(s) << c.type << " " << c.settings;
        const std::string what = std::string(c.type) + " " + c.settings;
        EXPECT_EQ(activeWords(object(s, "contentItem")), c.words) << what;
        // The background carries the same state words as the line, even though the default set has
        // no picture for it. With no picture it gives no paddings, and the size is that of the
        // line alone.
        EXPECT_EQ(activeWords(object(s, "background")), c.words) << what;
        EXPECT_EQ(pickedFile(object(s, "contentItem")), c.file) << what;
        EXPECT_EQ(pickedFile(object(s, "background")), "") << what;
        for (const char* side : sides)
            EXPECT_EQ(number(s, side), 0) << what << " " << side;
        EXPECT_EQ(number(s, "implicitWidth"), c.width) << what;
        EXPECT_EQ(number(s, "implicitHeight"), c.height) << what;
    }
}

TEST_P(SeparatorTest, SwitchingTheOrientationSwapsTheSize) {
    OvObject* s = make("ToolSeparator { }");
    ASSERT_TRUE(s);
    EXPECT_EQ(shown(s, "vertical"), "true");
    EXPECT_EQ(shown(s, "horizontal"), "false");
    set(s, "orientation", "Orva.Horizontal");
    // Both flags are read before and after the change, because they must stay opposite to each
    // other.
    EXPECT_EQ(shown(s, "vertical"), "false");
    EXPECT_EQ(shown(s, "horizontal"), "true");
    EXPECT_EQ(pickedFile(object(s, "contentItem")), "toolseparator-separator-horizontal.9.png");
    EXPECT_EQ(number(s, "implicitWidth"), 32);
    EXPECT_EQ(number(s, "implicitHeight"), 19);
    set(s, "orientation", "Orva.Vertical");
    // The way back is checked too, so a size that only followed the first change would be noticed.
    EXPECT_EQ(number(s, "implicitWidth"), 19);
    EXPECT_EQ(number(s, "implicitHeight"), 32);
}

TEST_P(SeparatorTest, DisabledAndMirroredAddTheirWords) {
    struct Case {
        const char* type;
        const char* settings;
        std::vector<std::string> words;
    };
    // The orientation word comes first, before disabled and mirrored, and the comparison below
    // depends on that order.
    const Case cases[] = {
        {"MenuSeparator", "enabled: false", {"disabled"}},
        {"MenuSeparator", "mirrored: true", {"mirrored"}},
        {"ToolSeparator", "enabled: false; mirrored: true", {"vertical", "disabled", "mirrored"}},
        {"ToolSeparator",
         "orientation: Orva.Horizontal; mirrored: true",
         {"horizontal", "mirrored"}},
    };
    for (const Case& c : cases) {
        OvObject* s = make(std::string(c.type) + " { " + c.settings + " }");
        ASSERT_TRUE(s) << c.type << " " << c.settings;
        EXPECT_EQ(activeWords(object(s, "contentItem")), c.words) << c.type << " " << c.settings;
        // No such variant exists: the selector still shows a file of the base name.
        const std::string picked = pickedFile(object(s, "contentItem"));
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the name begins with the prefix. The type is compared through a std::string
        // because two char pointers would be compared by address and not by text.
        EXPECT_EQ(
            picked.rfind(std::string(c.type == std::string("MenuSeparator") ? "menu" : "tool") +
                             "separator-separator",
                         0),
            0u)
            << c.type << " " << c.settings << ": " << picked;
    }
}

TEST_P(SeparatorTest, BackgroundOfAReplacementFolderAddsItsPaddings) {
    TemporaryFolder folder;
    folder.copyDefault("toolseparator-separator-vertical.9.png");
    folder.copyDefault("menuseparator-separator.9.png");
    // Paddings of 12, 6, 12 and 6 around the line.
    folder.copyDefault("button-background.9.png", "toolseparator-background.9.png");
    folder.copyDefault("button-background.9.png", "menuseparator-background.9.png");
    // The vertical line alone: a horizontal ToolSeparator would show none.
    expectMessage(
        folder.stateWordsOnlyWarning("toolseparator-separator", "toolseparator-separator.9.png"));
    for (auto [type, line] : {std::pair{"ToolSeparator", std::pair{19.0, 32.0}},
                              std::pair{"MenuSeparator", std::pair{1.0, 19.0}}}) {
        OvObject* s = make(std::string(type) + " { Ostrel.path: \"" + folder.path + "\" }");
        ASSERT_TRUE(s) << type;
        EXPECT_EQ(number(s, "leftPadding"), 12) << type;
        EXPECT_EQ(number(s, "topPadding"), 6) << type;
        EXPECT_EQ(number(s, "implicitWidth"),
                  std::max(number(s, "implicitBackgroundWidth"), line.first + 24))
            << type;
        EXPECT_EQ(number(s, "implicitHeight"),
                  std::max(number(s, "implicitBackgroundHeight"), line.second + 12))
            << type;
        EXPECT_EQ(number(s, "contentItem.x"), 12) << type;
    }
}

TEST_P(SeparatorTest, WithoutBackgroundTheSizeIsTheLines) {
    // A null background must give the same result as the default set's background item without a
    // picture: no paddings or insets, and the vertical line's 19 by 32.
    OvObject* s = make("ToolSeparator { background: null }");
    ASSERT_TRUE(s);
    for (const char* side : sides)
        EXPECT_EQ(number(s, side), 0) << side;
    EXPECT_EQ(number(s, "implicitWidth"), 19);
    EXPECT_EQ(number(s, "implicitHeight"), 32);
}

} // namespace
