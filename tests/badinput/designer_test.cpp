// A designer's image folder with damaged or contradictory files, through a Button that reads it:
// one warning for each fault, naming the file or folder and the reason, and the control keeps
// working with the fallback (nothing drawn, metrics 0).

#include "support.h"

#include <orva/gui/ovimagewriter.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

std::string defaultBytes(const std::string& name) {
    std::ifstream in(std::string(OSTREL_IMAGE_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A 12 x 10 nine-patch with a stretch column and the given marks on its bottom row.
std::string ninePatch(const std::vector<std::pair<int, std::uint32_t>>& bottom,
                      bool stretch = true) {
    OvImage image(12, 10);
    for (int y = 1; y < 9; ++y)
        for (int x = 1; x < 11; ++x)
            image.setPixel(x, y, 0x808080ff);
    if (stretch) image.setPixel(5, 0, 0x000000ff);
    for (auto [x, colour] : bottom)
        image.setPixel(x, 9, colour);
    return OvImageWriter::encodePng(image);
}

struct FolderCase {
    const char* name;
    std::string bytes;      // the folder's button-background.9.png
    std::string warning;    // after "warning: " and the file's or folder's name
    double leftPadding;     // of the Button
    double backgroundWidth; // the background's implicit width
};

class DesignerFolder : public ButtonsTest {};

std::vector<FolderCase> folderCases() {
    const std::string good = defaultBytes("button-background.9.png");
    std::string claims = good;
    for (int at : {16, 20})
        claims[at] = 0, claims[at + 1] = 1, claims[at + 2] = char(0x86),
        claims[at + 3] = char(0xa0);
    constexpr std::uint32_t black = 0x000000ff, red = 0xff0000ff;
    return {
        {"Truncated", good.substr(0, good.size() / 2), ": the data ends inside a chunk", 0, 0},
        {"ZeroBytes", "", ": not a PNG file (empty)", 0, 0},
        {"NotAPng", "GIF89a\x01\x00\x01\x00 and so on", ": not a PNG file", 0, 0},
        {"HugeHeader", claims,
         ": the image header gives 100000 x 100000 pixels, more than the limit of 16777216 (16384 "
         "on a side)",
         0, 0},
        // Marks that contradict each other are read as the convention says, and warned about.
        {"TwoContentRuns", ninePatch({{2, black}, {3, black}, {7, black}}),
         ": the bottom row has 2 black content runs (one is expected; the box spans from the first "
         "to the last)",
         1, 10},
        {"RedRunInTheMiddle", ninePatch({{2, black}, {3, black}, {6, red}}),
         ": the bottom row has a red inset run that touches neither end", 1, 10},
        {"NoBorder", ninePatch({}, false), ": the border holds no nine-patch marks", 0, 10},
    };
}

} // namespace

BUTTONS_TEST_SUITE(DesignerFolder);

TEST_P(DesignerFolder, DamagedFilesAreWarnedAboutOnce) {
    for (const FolderCase& c : folderCases()) {
        TemporaryFolder folder;
        std::ofstream(folder.path + "button-background.9.png", std::ios::binary) << c.bytes;
        const std::string file = "file://" + folder.path + "button-background.9.png";
        OvObject* first = make("Button { text: \"A\"; Ostrel.path: \"" + folder.path + "\" }");
        OvObject* second = make("Button { text: \"B\"; Ostrel.path: \"" + folder.path + "\" }");
        const std::string warnings = takeMessageLines();
        ASSERT_TRUE(first && second) << c.name;
        EXPECT_EQ(pickedFile(object(first, "background")), "button-background.9.png") << c.name;
        const std::string kind =
            c.backgroundWidth > 0 ? "warning: nine-patch image " : "warning: cannot load image ";
        EXPECT_EQ(warnings, kind + file + c.warning + "\n") << c.name;
        for (OvObject* button : {first, second}) {
            EXPECT_EQ(number(button, "leftPadding"), c.leftPadding) << c.name;
            EXPECT_EQ(number(button, "background.implicitWidth"), c.backgroundWidth) << c.name;
            EXPECT_GT(number(button, "implicitWidth"), 0) << c.name; // the label still counts
        }
    }
}

TEST_P(DesignerFolder, MissingOrLoopingFolderIsWarnedAboutOnce) {
    TemporaryFolder folder;
    fs::create_directory_symlink(folder.path + "loop", folder.path + "loop");
    struct Case {
        std::string path, warning;
        std::string shown; // the absolute path; empty: `path`
    };
    // A relative path is named by the absolute one it stands for here.
    const std::string relative =
        fs::relative(folder.path + "elsewhere", fs::current_path()).string() + "/../gone/";
    for (const Case& c :
         {Case{folder.path + "missing/", "does not exist", ""},
          Case{relative, "does not exist", folder.path + "gone/"},
          Case{folder.path + "loop/", "cannot be read: Too many levels of symbolic links", ""}}) {
        OvObject* first = make("Button { text: \"A\"; Ostrel.path: \"" + c.path + "\" }");
        OvObject* second = make("CheckBox { text: \"B\"; Ostrel.path: \"" + c.path + "\" }");
        const std::string warnings = takeMessageLines();
        ASSERT_TRUE(first && second);
        // Named by where it was set: the path as written and the object it was set on.
        EXPECT_EQ(warnings, "warning: image folder " + (c.shown.empty() ? c.path : c.shown) + " " +
                                c.warning + " (set by Ostrel.path: \"" + c.path +
                                "\" on Button)\n");
        EXPECT_EQ(pickedFile(object(first, "background")), "");
        EXPECT_EQ(number(first, "leftPadding"), 0);
    }
}

// A folder of the designer's that lacks every file of a base name a control asks for and the
// built-in set has: one warning per folder and base, however many controls ask; none for a base
// with some file, none for a base the built-in set has no file of either (a copy of the set
// loses nothing there), none for the built-in set.
TEST_P(DesignerFolder, MissingBaseIsWarnedAboutOnce) {
    TemporaryFolder folder;
    folder.copyDefault("button-background.9.png", "button-background-pressed.9.png");
    folder.copyDefault("checkbox-indicator-checked.png", "checkbox-indicator-checked@2x.png");
    const std::string path = "Ostrel.path: \"" + folder.path + "\"";
    OvObject* button = make("Button { text: \"A\"; " + path + " }");
    OvObject* first = make("CheckBox { text: \"B\"; " + path + " }");
    OvObject* second = make("CheckBox { text: \"C\"; checked: true; " + path + " }");
    OvObject* builtIn = make("Item { Button { text: \"D\" } CheckBox { text: \"E\" } }");
    const std::string warnings = takeMessageLines();
    ASSERT_TRUE(button && first && second && builtIn);
    // Each base's files all carry a state word: a button at rest, an unchecked box show none.
    EXPECT_EQ(warnings, "warning: image folder " + folder.path +
                            ": button-background has files with state words only, no "
                            "\"button-background.9.png\": nothing is drawn when no state word "
                            "holds\nwarning: image folder " +
                            folder.path +
                            ": checkbox-indicator has files with state words only, no "
                            "\"checkbox-indicator.png\": nothing is drawn when no state word "
                            "holds\n");
    // Only a variant that is not active: nothing drawn either, but the base is there.
    EXPECT_EQ(pickedFile(object(button, "background")), "");
    EXPECT_EQ(number(button, "leftPadding"), 0);
    EXPECT_EQ(pickedFile(object(second, "indicator")), "checkbox-indicator-checked@2x.png");
    EXPECT_EQ(pickedFile(object(first, "indicator")), "");
    EXPECT_EQ(number(first, "background.implicitWidth"), 0);

    // An empty folder: each base once, and only the one the built-in set has.
    TemporaryFolder empty;
    make("CheckBox { Ostrel.path: \"" + empty.path + "\" }");
    make("CheckBox { Ostrel.path: \"" + empty.path + "\" }");
    EXPECT_EQ(takeMessageLines(), "warning: image folder " + empty.path +
                                      " has no file for checkbox-indicator; nothing is drawn\n");
}

// The naming mistakes a designer makes, each in a folder of its own beside the files a Button
// needs: one warning for each, naming the folder, the file and the name meant, and the Button
// draws from the files that are right.
TEST_P(DesignerFolder, NamingMistakesAreWarnedAboutOnce) {
    struct Case {
        const char* copied; // a default file
        const char* as;     // under this name
        std::string warning;
        const char* picked; // the Button's background at rest
    };
    const std::string never = " is never used: ";
    const Case cases[] = {
        {"button-background-pressed.9.png", "button-background-presed.9.png",
         "\"button-background-presed.9.png\"" + never +
             "button-background has no state word \"presed\"; did you mean "
             "\"button-background-pressed.9.png\"?",
         "button-background.9.png"},
        {"button-background-pressed.9.png", "button-background-pressed.9.PNG",
         "\"button-background-pressed.9.PNG\"" + never +
             "file names are lower case; did you mean \"button-background-pressed.9.png\"?",
         "button-background.9.png"},
        {"button-background-pressed@2x.9.png", "button-background-pressed@2X.9.png",
         "\"button-background-pressed@2X.9.png\"" + never +
             "file names are lower case; did you mean \"button-background-pressed@2x.9.png\"?",
         "button-background.9.png"},
        {"button-background-pressed.9.png", "button-background-pressed.png",
         "\"button-background-pressed.png\" is a plain picture where the style looks for the "
         "nine-patch \"button-background-pressed.9.png\": it is drawn stretched, with paddings "
         "and insets 0",
         "button-background.9.png"},
        {"checkbox-indicator-checked.png", "checkbox-indicator-checked.9.png",
         "\"checkbox-indicator-checked.9.png\"" + never +
             "checkbox-indicator is read from .png files; did you mean "
             "\"checkbox-indicator-checked.png\"?",
         "button-background.9.png"},
    };
    for (const Case& c : cases) {
        TemporaryFolder folder;
        folder.copyDefault("button-background.9.png");
        folder.copyDefault("checkbox-indicator.png");
        folder.copyDefault(c.copied, c.as);
        OvObject* first = make("Button { text: \"A\"; Ostrel.path: \"" + folder.path + "\" }");
        OvObject* second = make("Button { text: \"B\"; Ostrel.path: \"" + folder.path + "\" }");
        const std::string warnings = takeMessageLines();
        ASSERT_TRUE(first && second) << c.as;
        EXPECT_EQ(warnings, "warning: image folder " + folder.path + ": " + c.warning + "\n")
            << c.as;
        EXPECT_EQ(pickedFile(object(first, "background")), c.picked) << c.as;
    }

    // The rest file mistyped: every Button at rest draws nothing, and the folder says so.
    TemporaryFolder folder;
    folder.copyDefault("button-background.9.png", "buton-background.9.png");
    folder.copyDefault("button-background-pressed.9.png");
    OvObject* button = make("Button { text: \"A\"; Ostrel.path: \"" + folder.path + "\" }");
    const std::string warnings = takeMessageLines();
    ASSERT_TRUE(button);
    EXPECT_EQ(warnings, "warning: image folder " + folder.path + ": \"buton-background.9.png\"" +
                            never +
                            "no control asks for buton-background; did you mean "
                            "\"button-background.9.png\"?\n"
                            "warning: image folder " +
                            folder.path +
                            ": button-background has files with state words only, no "
                            "\"button-background.9.png\": nothing is drawn when no state word "
                            "holds\n");
    EXPECT_EQ(pickedFile(object(button, "background")), "");
}
