// The image folder named by ORVA_SORN_CONTROLS_OSTREL_PATH, read when the first style object is
// made; this process sets it before any.
#include "support.h"

#include <cstdlib>

namespace {

TemporaryFolder* folder = nullptr;

class EnvFolderTest : public ButtonsTest {};
BUTTONS_TEST_SUITE(EnvFolderTest);

TEST_P(EnvFolderTest, ControlsTakeTheirImagesFromTheNamedFolder) {
    OvObject* b = make("Button { }");
    OvObject* t = make("ToolButton { checked: true }");
    ASSERT_TRUE(b && t);
    EXPECT_EQ(shown(b, "background.source"), "file://" + folder->path + "button-background.9.png");
    // The folder's only toolbutton file is the plain one; the checked look falls back to it.
    EXPECT_EQ(shown(t, "background.source"),
              "file://" + folder->path + "toolbutton-background.9.png");
    // Ostrel.path still overrides the folder for a subtree.
    set(b, "Ostrel.path", "\":/orva/imports/OrvaSorn/Controls/Ostrel/images/\"");
    EXPECT_EQ(shown(b, "background.source"),
              "pak:/orva/imports/OrvaSorn/Controls/Ostrel/images/button-background.9.png");
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    TemporaryFolder replacement;
    replacement.copyDefault("button-background.9.png");
    replacement.copyDefault("toolbutton-background.9.png");
    folder = &replacement;
    setenv("ORVA_SORN_CONTROLS_OSTREL_PATH", replacement.path.c_str(), 1);
    return RUN_ALL_TESTS();
}
