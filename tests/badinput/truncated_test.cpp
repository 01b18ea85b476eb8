// Pictures cut short, as an AnimatedImage's and an Image's source: the warning says that the
// data ends early, and how far.

#include "support.h"

#include <fstream>

namespace {

std::string defaultBytes(const std::string& name) {
    std::ifstream in(std::string(OSTREL_IMAGE_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CutPicture : public ButtonsTest {};

} // namespace

BUTTONS_TEST_SUITE(CutPicture);

TEST_P(CutPicture, WarningSaysTheDataEndsEarly) {
    const std::string webp = defaultBytes("busyindicator-animation.webp");
    const std::string png = defaultBytes("button-background.9.png");
    ASSERT_GT(webp.size(), 100u);
    ASSERT_GT(png.size(), 100u);
    struct Case {
        const char* type;
        const char* file;
        std::string bytes;
        std::string warning; // after the file's URL
    };
    for (const Case& c : {
             Case{"AnimatedImage", "half.webp", webp.substr(0, 100),
                  ": the data ends after 100 of the " + std::to_string(webp.size()) +
                      " bytes its RIFF header gives"},
             Case{"AnimatedImage", "header.webp", webp.substr(0, 10),
                  ": the data ends before the WebP header"},
             Case{"Image", "half.png", png.substr(0, png.size() / 2),
                  ": the data ends inside a chunk"},
         }) {
        TemporaryFolder folder;
        std::ofstream(folder.path + c.file, std::ios::binary) << c.bytes;
        const std::string url = "file://" + folder.path + c.file;
        OvObject* item = make(std::string(c.type) + " { source: \"" + url + "\" }");
        const std::string warnings = takeMessageLines();
        ASSERT_TRUE(item) << c.file;
        EXPECT_EQ(warnings, "warning: cannot load " +
                                std::string(c.type[0] == 'A' ? "animation " : "image ") + url +
                                c.warning + "\n")
            << c.file;
        EXPECT_EQ(number(item, "status"), 3) << c.file; // Error
    }
}
