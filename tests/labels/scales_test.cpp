/*
 * Loads each page found in the gallery folder at five display scales, with a new engine per scale,
 * and looks at the items that result. The sizes collected at scale 1 are the reference for the
 * later scales, so 1 has to stay first in the list. Page names are gathered when the suite is
 * instantiated, and each becomes a test of its own.
 */
#include "support.h"

#include <orva/sorn/ovsornitem.h>
#include <orva/sorn/ovsorntext.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

const double scales[] = {1, 1.5, 2, 3, 4};

std::vector<std::string> galleryPages() {
    std::vector<std::string> pages;
    for (const auto& entry : std::filesystem::directory_iterator(OSTREL_GALLERY_DIR))
        if (entry.path().extension() == ".tev") pages.push_back(entry.path().stem().string());
    // A directory iterator promises no order; sorting keeps the order of the tests stable.
    std::sort(pages.begin(), pages.end());
    return pages;
}

struct Size {
    double width, height;
    bool operator==(const Size&) const = default;
};

void PrintTo(const Size& s, std::ostream* out) {
    *out << s.width << "x" << s.height;
}

class GalleryAtScales : public testing::TestWithParam<std::string> {};

// Text is laid out in logical pixels: at every scale each item of a page has the implicit size
// it has at 1, and every label shown is drawn whole.
TEST_P(GalleryAtScales, LabelsStayWholeAndImplicitSizesEqual) {
    const std::string file = std::string(OSTREL_GALLERY_DIR) + "/" + GetParam() + ".tev";
    std::vector<Size> atOne;
    for (double scale : scales) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        LabelsEngine labels(scale);
        OvSornItem* root = labels.load(file);
        ASSERT_NE(root, nullptr);
        std::vector<Size> sizes;
        int labelsSeen = 0;
        for (OvSornItem* item : itemTree(root)) {
            // Sizes are compared by position, so an added, missing or reordered item fails too.
            sizes.push_back({item->implicitWidth(), item->implicitHeight()});
            auto* text = ovobject_cast<OvSornText*>(item);
            if (!text || text->text().isEmpty() || !shown(text)) continue;
            ++labelsSeen;
            EXPECT_FALSE(drawnElided(text, scale)) << "\"" << text->text().toStdString() << "\"";
        }
        // Without this, a page showing no text would pass with nothing checked.
        EXPECT_GT(labelsSeen, 0);
        if (scale == 1)
            atOne = sizes;
        else
            EXPECT_EQ(sizes, atOne);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, GalleryAtScales, testing::ValuesIn(galleryPages()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, which
                             // limits the names of page files.
                             return info.param;
                         });

} // namespace
