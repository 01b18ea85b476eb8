// Picture sources that are no regular file (a FIFO, a folder, a device, a link to nothing), as
// an Image's source, a Button's icon, an AnimatedImage's source and a file of a designer's image
// folder: each is refused at once with one warning that names it, and nothing else is read.
// Reading a FIFO would block until a writer comes: a run that hangs is ended by the alarm.

#include "support.h"

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Kind {
    const char* name;
    const char* what; // after "is not a regular file but "
    void (*make)(const std::string& path);
};

const Kind kinds[] = {
    {"FIFO", "a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    {"Folder", "a directory", [](const std::string& p) { fs::create_directory(p); }},
    {"Device", "a device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
    {"DanglingLink", "a dangling symbolic link",
     [](const std::string& p) { fs::create_symlink(p + ".missing", p); }},
};

class SpecialFile : public ButtonsTest {
protected:
    void SetUp() override {
        ButtonsTest::SetUp();
        ::alarm(30);
    }
    void TearDown() override {
        ::alarm(0);
        ButtonsTest::TearDown();
    }

    // Makes `body` and returns what it warned.
    std::string warningsOf(const std::string& body, OvObject** made = nullptr) {
        OvObject* object = make(body);
        if (made) *made = object;
        return takeMessageLines();
    }
};

std::string notRegular(const std::string& kind, const std::string& path, const Kind& k) {
    return "warning: cannot load " + kind + " file://" + path + ": " + path +
           " is not a regular file but " + k.what + "\n";
}

} // namespace

BUTTONS_TEST_SUITE(SpecialFile);

TEST_P(SpecialFile, AsASourceIsRefusedAndNamed) {
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        TemporaryFolder folder;
        const std::string png = folder.path + "picture.png", webp = folder.path + "spinner.webp";
        k.make(png);
        k.make(webp);
        OvObject* image = nullptr;
        EXPECT_EQ(warningsOf("Image { source: \"file://" + png + "\" }", &image),
                  notRegular("image", png, k));
        ASSERT_TRUE(image);
        EXPECT_EQ(number(image, "status"), 3); // Error
        EXPECT_EQ(number(image, "implicitWidth"), 0);

        TemporaryFolder other; // an icon of another URL, not yet warned about
        const std::string icon = other.path + "icon.png";
        k.make(icon);
        OvObject* button = nullptr;
        EXPECT_EQ(
            warningsOf("Button { text: \"A\"; icon.source: \"file://" + icon + "\" }", &button),
            notRegular("image", icon, k));
        ASSERT_TRUE(button);
        EXPECT_GT(number(button, "implicitWidth"), 0);

        EXPECT_EQ(warningsOf("AnimatedImage { source: \"file://" + webp + "\" }", &image),
                  notRegular("animation", webp, k));
        ASSERT_TRUE(image);
        EXPECT_EQ(number(image, "frameCount"), 0);
    }
}

// A designer's folder whose file of a state is such a thing from the start, or becomes one
// while the process runs (after the folder was listed).
TEST_P(SpecialFile, InADesignerFolderIsRefusedAndNamed) {
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        TemporaryFolder folder;
        folder.copyDefault("button-background-pressed.9.png");
        folder.copyDefault("button-background-hovered.9.png");
        const std::string base = folder.path + "button-background.9.png";
        k.make(base);
        const std::string path = "Ostrel.path: \"" + folder.path + "\"";
        OvObject* button = nullptr;
        EXPECT_EQ(warningsOf("Button { text: \"A\"; " + path + " }", &button),
                  notRegular("image", base, k));
        ASSERT_TRUE(button);
        EXPECT_EQ(pickedFile(object(button, "background")), "button-background.9.png");
        EXPECT_EQ(number(button, "leftPadding"), 0);

        const std::string pressed = folder.path + "button-background-pressed.9.png";
        fs::remove(pressed);
        k.make(pressed);
        set(button, "down", "true");
        EXPECT_EQ(takeMessageLines(), notRegular("image", pressed, k));
        EXPECT_EQ(pickedFile(object(button, "background")), "button-background-pressed.9.png");
        EXPECT_EQ(number(button, "leftPadding"), 0);

        // A regular file of the same folder still reads.
        set(button, "down", "false");
        set(button, "hovered", "true");
        EXPECT_EQ(pickedFile(object(button, "background")), "button-background-hovered.9.png");
        EXPECT_EQ(number(button, "leftPadding"), 12);
    }
}

// A link to a regular file is read as that file.
TEST_P(SpecialFile, LinkToAPictureIsRead) {
    TemporaryFolder folder;
    fs::create_symlink(std::string(OSTREL_IMAGE_DIR) + "/button-background.9.png",
                       folder.path + "button-background.9.png");
    OvObject* button = nullptr;
    EXPECT_EQ(warningsOf("Button { text: \"A\"; Ostrel.path: \"" + folder.path + "\" }", &button),
              "");
    ASSERT_TRUE(button);
    EXPECT_EQ(number(button, "leftPadding"), 12);
}
