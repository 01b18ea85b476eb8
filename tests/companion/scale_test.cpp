#include "support.h"

#include <orva/gui/ovdisplay.h>
#include <orva/ostrelimpl/ovsornimageselector.h>
#include <orva/ostrelimpl/ovsornninepatchimage.h>

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The destructor puts back 1, not the ratio found before, so these scopes are not meant to be
// nested.
struct DisplayScale {
    explicit DisplayScale(double dpr) { OvDisplay::instance()->setDevicePixelRatio(dpr); }
    ~DisplayScale() { OvDisplay::instance()->setDevicePixelRatio(1); }
};

TEST(ImageSelectorScale, SmallestScaleAtOrAboveTheDisplays) {
    REQUIRE_IMAGE_SET();
    struct Case {
        double dpr;
        const char* file;
    };
    for (const Case& c : {Case{1, "button-background-pressed.9.png"},
                          Case{1.5, "button-background-pressed@2x.9.png"},
                          Case{2, "button-background-pressed@2x.9.png"},
                          Case{3, "button-background-pressed@3x.9.png"},
                          Case{4, "button-background-pressed@4x.9.png"},
                          Case{5, "button-background-pressed@4x.9.png"}}) {
        DisplayScale scale(c.dpr);
        OvSornNinePatchImage image;
        OvSornNinePatchImageSelector selector;
        selector.setTarget(&image, image.metaObject()->indexOfProperty("source"));
        selector.setStates(companiontest::states({{"pressed", true}}));
        selector.setSource(
            OvUrl(OvString::fromUtf8(companiontest::imageDirUrl() + "button-background")));
        EXPECT_EQ(selector.fileName(), c.file) << c.dpr;
        // Every scale reports the same logical metrics.
        EXPECT_EQ(image.leftPadding(), 12) << c.dpr;
        EXPECT_EQ(image.topPadding(), 6) << c.dpr;
        EXPECT_EQ(image.implicitWidth(), 44) << c.dpr;
        EXPECT_EQ(image.implicitHeight(), 32) << c.dpr;
    }
}

TEST(ImageSelectorScale, MissingScalesAndDisplayChanges) {
    REQUIRE_IMAGE_SET();
    const auto folder = companiontest::freshFolder("scales");
    for (const char* name : {"button-background.9.png", "button-background@3x.9.png"})
        std::filesystem::copy_file(companiontest::imageDir() / name, folder / name);
    OvSornNinePatchImageSelector selector;
    selector.setSource(
        OvUrl(OvString::fromUtf8(companiontest::folderUrl(folder) + "button-background")));
    EXPECT_EQ(selector.fileName(), "button-background.9.png");
    struct Case {
        double dpr;
        const char* file;
    };
    // The selector follows the display's scale as it changes.
    for (const Case& c :
         {Case{2, "button-background@3x.9.png"}, Case{4, "button-background@3x.9.png"},
          Case{0.5, "button-background.9.png"}}) {
        DisplayScale scale(c.dpr);
        EXPECT_EQ(selector.fileName(), c.file) << c.dpr;
    }
}

} // namespace
