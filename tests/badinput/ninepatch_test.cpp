// Nine-patch pictures of a designer's folder whose marks leave the convention on a scale that
// matters: thousands of stretch runs (only three are read, so a Button draws as fast as with a
// conforming picture) and a line red from end to end. One warning each, naming the file.

#include "support.h"

#include <orva/gui/ovimagewriter.h>
#include <orva/ostrelimpl/ovsornninepatchimage.h>

#include <fstream>

namespace {

// A grey nine-patch of `cw` x `ch` content pixels; `mark` sets its border pixels.
template <typename Mark> std::string ninePatch(int cw, int ch, Mark mark) {
    OvImage image(cw + 2, ch + 2);
    for (int y = 1; y <= ch; ++y)
        for (int x = 1; x <= cw; ++x)
            image.setPixel(x, y, 0x808080ff);
    mark(image);
    return OvImageWriter::encodePng(image);
}

class NinePatchFolder : public ButtonsTest {};

} // namespace

BUTTONS_TEST_SUITE(NinePatchFolder);

TEST_P(NinePatchFolder, MarksPastTheConventionAreWarnedAbout) {
    constexpr std::uint32_t black = 0x000000ff, red = 0xff0000ff;
    struct Case {
        const char* name;
        std::string bytes;
        std::string warning;       // after the file's URL
        std::size_t columns, rows; // stretch runs the item draws with
        double leftInset, topInset;
    };
    const Case cases[] = {
        {"ManyStretchRuns",
         ninePatch(4000, 10,
                   [](OvImage& image) {
                       for (int x = 1; x <= 4000; x += 2)
                           image.setPixel(x, 0, black);
                       for (int y = 1; y <= 10; y += 2)
                           image.setPixel(0, y, black);
                   }),
         ": the top row has 2000 stretch runs (at most 3 are expected; only the first 3 stretch); "
         "the left column has 5 stretch runs (at most 3 are expected; only the first 3 stretch)",
         3, 3, 0, 0},
        {"RedFromEndToEnd",
         ninePatch(12, 8,
                   [](OvImage& image) {
                       image.setPixel(5, 0, black);
                       for (int x = 1; x <= 12; ++x)
                           image.setPixel(x, 9, red);
                       for (int y = 1; y <= 8; ++y)
                           image.setPixel(13, y, red);
                   }),
         ": the bottom row is red from end to end (an inset covering the whole picture); the "
         "right column is red from end to end (an inset covering the whole picture)",
         1, 0, 12, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        std::ofstream(folder.path + "button-background.9.png", std::ios::binary) << c.bytes;
        OvObject* button = make("Button { text: \"A\"; Ostrel.path: \"" + folder.path + "\" }");
        make("Button { text: \"B\"; Ostrel.path: \"" + folder.path + "\" }");
        const std::string warnings = takeMessageLines();
        ASSERT_TRUE(button);
        EXPECT_EQ(warnings, "warning: nine-patch image file://" + folder.path +
                                "button-background.9.png" + c.warning + "\n");
        auto* background = ovobject_cast<OvSornNinePatchImage*>(object(button, "background"));
        ASSERT_TRUE(background);
        EXPECT_EQ(background->stretchColumns().size(), c.columns);
        EXPECT_EQ(background->stretchRows().size(), c.rows);
        EXPECT_EQ(number(button, "background.leftInset"), c.leftInset);
        EXPECT_EQ(number(button, "background.topInset"), c.topInset);
    }
}
