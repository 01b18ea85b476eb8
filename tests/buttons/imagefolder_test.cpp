// An application's own image folder through Ostrel.path: set on a control it reaches every image
// that reads the image item's own style object; set on one image item only that image.
#include "support.h"

namespace {

class ImageFolderTest : public ButtonsTest {};
BUTTONS_TEST_SUITE(ImageFolderTest);

std::string fileOf(const std::string& url) {
    return url.substr(url.rfind('/') + 1);
}

TEST_P(ImageFolderTest, PathOnTheControlReachesAllItsImages) {
    TemporaryFolder folder;
    // The replacement folder supplies a background the default set lacks.
    folder.copyDefault("checkbox-indicator-checked.png");
    folder.copyDefault("button-background.9.png", "checkbox-background.9.png");
    expectMessage(folder.stateWordsOnlyWarning("checkbox-indicator", "checkbox-indicator.png"));
    OvObject* c = make("CheckBox { checked: true; Ostrel.path: \"" + folder.path + "\" }");
    ASSERT_TRUE(c);
    EXPECT_EQ(shown(c, "indicator.source"),
              "file://" + folder.path + "checkbox-indicator-checked.png");
    EXPECT_EQ(shown(c, "background.source"), "file://" + folder.path + "checkbox-background.9.png");
    // Its marks now give the control paddings.
    EXPECT_EQ(number(c, "leftPadding"), 12);
}

TEST_P(ImageFolderTest, PathOnOneImageItemReachesOnlyThatImage) {
    TemporaryFolder folder;
    folder.copyDefault("checkbox-indicator.png");
    folder.copyDefault("button-background.9.png", "checkbox-background.9.png");
    OvObject* c = make("CheckBox { }");
    ASSERT_TRUE(c);
    OvObject* indicator = object(c, "indicator");
    set(indicator, "Ostrel.path", "\"" + folder.path + "\"");
    EXPECT_EQ(shown(c, "indicator.source"), "file://" + folder.path + "checkbox-indicator.png");
    EXPECT_EQ(pickedFile(object(c, "background")), "");
    EXPECT_EQ(number(c, "leftPadding"), 0);
}

TEST_P(ImageFolderTest, SwitchAndDelayButtonReadTheControlsFolder) {
    TemporaryFolder folder;
    for (const char* name :
         {"switch-indicator.png", "switch-handle.png", "delaybutton-background.9.png",
          "delaybutton-progress.9.png", "delaybutton-mask.9.png"})
        folder.copyDefault(name);
    OvObject* s = make("Switch { }");
    OvObject* d = make("DelayButton { }");
    ASSERT_TRUE(s && d);
    // On an image item alone the path changes nothing.
    set(object(s, "indicator"), "Ostrel.path", "\"" + folder.path + "\"");
    set(object(d, "background"), "Ostrel.path", "\"" + folder.path + "\"");
    EXPECT_EQ(shown(s, "indicator.source").rfind("pak:", 0), 0u);
    EXPECT_EQ(shown(d, "background.source").rfind("pak:", 0), 0u);
    set(s, "Ostrel.path", "\"" + folder.path + "\"");
    set(d, "Ostrel.path", "\"" + folder.path + "\"");
    for (auto [control, item] :
         {std::pair{s, "indicator"}, std::pair{s, "indicator.handle"}, std::pair{d, "background"},
          std::pair{d, "background.progress"}, std::pair{d, "background.mask"}}) {
        const std::string url = shown(control, std::string(item) + ".source");
        EXPECT_EQ(url.rfind("file://" + folder.path, 0), 0u) << item << ": " << url;
        EXPECT_EQ(fileOf(url), pickedFile(object(control, item))) << item;
    }
}

} // namespace
