// The check of a folder's file names against the names the controls ask for.
#include "support.h"

#include <orva/ostrelimpl/ovsornimagenames.h>

#include <gtest/gtest.h>

namespace {

using OvSornImageNames::check;

std::vector<std::string> defaultNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(companiontest::imageDir()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ImageNames, TheDefaultSetCallsForNoWarning) {
    REQUIRE_IMAGE_SET();
    const std::vector<std::string> names = defaultNames();
    ASSERT_EQ(names.size(), 1288u);
    EXPECT_EQ(check(names), std::vector<std::string>{});
    // Every base the set has files of, and no other, counts as the set's.
    EXPECT_TRUE(OvSornImageNames::builtInHas("drawer-background"));
    EXPECT_TRUE(OvSornImageNames::builtInHas("applicationwindow-overlay")); // asked by no control
    EXPECT_FALSE(OvSornImageNames::builtInHas("checkbox-background"));      // asked, has no file
    EXPECT_FALSE(OvSornImageNames::builtInHas("button"));
}

// One mistake each, with the rest file beside it so that only the mistake is warned about.
TEST(ImageNames, EachNamingMistakeNamesTheFileAndTheNameMeant) {
    struct Case {
        const char* file;
        const char* warning;
    };
    const Case cases[] = {
        {"button-background-presed.9.png",
         "\"button-background-presed.9.png\" is never used: button-background has no state word "
         "\"presed\"; did you mean \"button-background-pressed.9.png\"?"},
        {"button-background-pressed-hoverd@2x.9.png",
         "\"button-background-pressed-hoverd@2x.9.png\" is never used: button-background has no "
         "state word \"hoverd\"; did you mean \"button-background-pressed-hovered@2x.9.png\"?"},
        {"checkbox-indicator-partialy-checked.png",
         "\"checkbox-indicator-partialy-checked.png\" is never used: checkbox-indicator has no "
         "state word \"partialy-checked\"; did you mean "
         "\"checkbox-indicator-partially-checked.png\"?"},
        {"button-background.PNG",
         "\"button-background.PNG\" is never used: file names are lower case; did you mean "
         "\"button-background.png\"?"},
        {"Button-Background-Pressed.9.png",
         "\"Button-Background-Pressed.9.png\" is never used: file names are lower case; did you "
         "mean \"button-background-pressed.9.png\"?"},
        {"button-background@2X.9.png",
         "\"button-background@2X.9.png\" is never used: file names are lower case; did you mean "
         "\"button-background@2x.9.png\"?"},
        {"button-background@1x.9.png",
         "\"button-background@1x.9.png\" is never used: the scale suffixes are @2x, @3x and @4x "
         "(none at 1x); did you mean \"button-background.9.png\"?"},
        {"buton-background-pressed.9.png",
         "\"buton-background-pressed.9.png\" is never used: no control asks for buton-background; "
         "did you mean \"button-background-pressed.9.png\"?"},
        {"checkbox-indicator.9.png",
         "\"checkbox-indicator.9.png\" is never used: checkbox-indicator is read from .png files; "
         "did you mean \"checkbox-indicator.png\"?"},
        {"busyindicator-animation.png",
         "\"busyindicator-animation.png\" is never used: busyindicator-animation is read from "
         ".webp files; did you mean \"busyindicator-animation.webp\"?"},
        {"button-background.jpg",
         "\"button-background.jpg\" is never used: the style reads .9.png, .png and .webp files; "
         "did you mean \"button-background.9.png\"?"},
        {"button-background-sparkly.9.png",
         "\"button-background-sparkly.9.png\" is never used: button-background has no state word "
         "\"sparkly\""},
        {"mywidget-background.png", "\"mywidget-background.png\" is never used: no control asks "
                                    "for mywidget-background"},
        // A plain picture where the set has a nine-patch: taken, but without marks.
        {"button-background-pressed.png",
         "\"button-background-pressed.png\" is a plain picture where the style looks for the "
         "nine-patch \"button-background-pressed.9.png\": it is drawn stretched, with paddings "
         "and insets 0"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> names = {"button-background.9.png", c.file,
                                                "checkbox-indicator.png"};
        EXPECT_EQ(check(names), std::vector<std::string>{c.warning}) << c.file;
    }
    // Both kinds of one variant: the plain one is never taken.
    EXPECT_EQ(check(std::vector<std::string>{"frame-background.9.png", "frame-background.png"}),
              std::vector<std::string>{"\"frame-background.png\" is never used: "
                                       "\"frame-background.9.png\" is taken in its place"});
    // Other files, hidden files and names the controls ask for with no default file are fine.
    EXPECT_EQ(check(std::vector<std::string>{
                  "README.md", ".DS_Store", "LICENSE", "notes", "checkbox-background-checked.9.png",
                  "checkbox-background.png", "scrollview-background.9.png"}),
              std::vector<std::string>{});
}

// A base whose files all carry state words draws nothing when none holds; not when a word of a
// set that always holds one (an orientation, an edge, up and down) has a file of its own each.
TEST(ImageNames, StateFilesWithoutARestFile) {
    struct Case {
        std::vector<std::string> files;
        std::vector<std::string> warnings;
    };
    const std::string button = "button-background has files with state words only, no "
                               "\"button-background.9.png\": nothing is drawn when no state word "
                               "holds";
    const Case cases[] = {
        {{"buton-background.9.png", "button-background-pressed.9.png",
          "button-background-pressed@2x.9.png"},
         {"\"buton-background.9.png\" is never used: no control asks for buton-background; did "
          "you mean \"button-background.9.png\"?",
          button}},
        {{"button-background-pressed.9.png", "button-background@3x.9.png"}, {}}, // at some scale
        {{"checkbox-indicator-checked.png"},
         {"checkbox-indicator has files with state words only, no \"checkbox-indicator.png\": "
          "nothing is drawn when no state word holds"}},
        {{"scrollbar-handle-horizontal.png", "scrollbar-handle-vertical.png"}, {}},
        {{"slider-background-horizontal.9.png", "slider-background-vertical-disabled.9.png"},
         {"slider-background has files with state words only, no \"slider-background.9.png\": "
          "nothing is drawn when no state word holds"}},
        {{"drawer-background-top.9.png", "drawer-background-left.9.png",
          "drawer-background-right.9.png", "drawer-background-bottom.9.png"},
         {}},
        {{"spinbox-indicator-up.9.png", "spinbox-indicator-down-disabled.9.png"},
         {"spinbox-indicator has files with state words only, no \"spinbox-indicator.9.png\": "
          "nothing is drawn when no state word holds"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(check(c.files), c.warnings) << c.files.front();
}

} // namespace
