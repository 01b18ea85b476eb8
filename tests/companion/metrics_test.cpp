#include "support.h"

#include <orva/ostrelimpl/ovsornninepatchimage.h>

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// One file with its expected metrics; the insets use the same order of sides as the paddings.
struct MetricsCase {
    const char* file;
    double paddings[4]; // left, top, right, bottom
    double insets[4];
    double implicitWidth, implicitHeight;
};

// The edge cases of the image set's marks, in logical pixels.
TEST(NinePatchImageMetrics, EdgeCaseFiles) {
    REQUIRE_IMAGE_SET();
    const std::vector<MetricsCase> cases = {
        {"button-background.9.png", {12, 6, 12, 6}, {0, 0, 0, 0}, 44, 32},
        {"button-background@2x.9.png", {12, 6, 12, 6}, {0, 0, 0, 0}, 44, 32},
        {"button-background@4x.9.png", {12, 6, 12, 6}, {0, 0, 0, 0}, 44, 32},
        {"dialogbuttonbox-background.9.png", {6, 6, 6, 6}, {0, 0, 0, 0}, 13, 13},
        {"drawer-background-right.9.png", {1, 0, 0, 0}, {9, 0, 0, 0}, 56, 46},
        {"drawer-background-bottom@4x.9.png", {0, 1, 0, 0}, {0, 9, 0, 0}, 56, 46},
        {"menu-background.9.png", {0, 5, 0, 4}, {16, 13, 16, 13}, 224, 56},
        {"spinbox-background.9.png", {15, 8, 15, 8}, {0, 0, 0, 0}, 120, 30},
        {"spinbox-background@2x.9.png", {14.5, 8, 14.5, 8}, {0, 0, 0, 0}, 120, 30},
        {"slider-background-horizontal.9.png", {0, 0, 0, 0}, {0, 0, 0, 0}, 200, 22},
        {"tooltip-background.9.png", {8, 8, 8, 8}, {4, 4, 4, 4}, 25, 31},
        {"roundbutton-background.png", {0, 0, 0, 0}, {0, 0, 0, 0}, 40, 40},
        {"switch-indicator@3x.png", {0, 0, 0, 0}, {0, 0, 0, 0}, 52, 26},
    };
    for (const MetricsCase& c : cases) {
        OvSornNinePatchImage image;
        image.setSource(OvUrl::fromLocalFile(
            OvString::fromUtf8((companiontest::imageDir() / c.file).string())));
        ASSERT_EQ(image.status(), OvSornImage::Ready) << c.file;
        EXPECT_EQ(image.leftPadding(), c.paddings[0]) << c.file;
        EXPECT_EQ(image.topPadding(), c.paddings[1]) << c.file;
        EXPECT_EQ(image.rightPadding(), c.paddings[2]) << c.file;
        EXPECT_EQ(image.bottomPadding(), c.paddings[3]) << c.file;
        EXPECT_EQ(image.leftInset(), c.insets[0]) << c.file;
        EXPECT_EQ(image.topInset(), c.insets[1]) << c.file;
        EXPECT_EQ(image.rightInset(), c.insets[2]) << c.file;
        EXPECT_EQ(image.bottomInset(), c.insets[3]) << c.file;
        EXPECT_EQ(image.implicitWidth(), c.implicitWidth) << c.file;
        EXPECT_EQ(image.implicitHeight(), c.implicitHeight) << c.file;
        // The same through the meta-object, as bindings read them.
        double viaProperty = -1;
        OvMetaObject::readProperty(&image, image.metaObject()->indexOfProperty("leftPadding"),
                                   &viaProperty);
        EXPECT_EQ(viaProperty, c.paddings[0]) << c.file;
    }
}

void expectAllZero(const OvSornNinePatchImage& image, const std::string& what) {
    for (double v : {image.topPadding(), image.leftPadding(), image.rightPadding(),
                     image.bottomPadding(), image.topInset(), image.leftInset(), image.rightInset(),
                     image.bottomInset(), image.implicitWidth(), image.implicitHeight()})
        EXPECT_EQ(v, 0) << what;
}

TEST(NinePatchImageMetrics, BrokenAndMissingFiles) {
    REQUIRE_IMAGE_SET();
    std::ifstream in(companiontest::imageDir() / "button-background.9.png", std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string flipped = good;
    flipped[good.size() - 20] ^= 0x40; // in the picture data
    // The checksum of the transparency chunk, an ancillary chunk a lenient reader would drop.
    std::string ancillary = good;
    const std::size_t trns = good.find("tRNS");
    ASSERT_NE(trns, std::string::npos);
    const std::size_t length =
        std::size_t(std::uint8_t(good[trns - 2])) << 8 | std::uint8_t(good[trns - 1]);
    ancillary[trns + 4 + length] ^= 0x40;
    const fs::path folder = companiontest::freshFolder("broken");
    struct Case {
        const char* what;
        std::string bytes;
    };
    for (const Case& c :
         {Case{"truncated in the data", good.substr(0, good.size() / 2)},
          Case{"only the signature", good.substr(0, 8)}, Case{"damaged data", flipped},
          Case{"damaged transparency chunk", ancillary}, Case{"not a PNG", "hello"},
          Case{"empty", ""}}) {
        const fs::path file = folder / "broken.9.png";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        OvSornNinePatchImage image;
        // First a good picture, so that the metrics must go back to 0.
        image.setSource(OvUrl::fromLocalFile(
            OvString::fromUtf8((companiontest::imageDir() / "menu-background.9.png").string())));
        ASSERT_EQ(image.leftInset(), 16);
        int metricsChanges = 0;
        OvObject::connect(&image, image.metaObject()->indexOfSignal("metricsChanged"), nullptr,
                          [&](void**) { ++metricsChanges; });
        image.setSource(OvUrl::fromLocalFile(OvString::fromUtf8(file.string())));
        EXPECT_EQ(image.status(), OvSornImage::Error) << c.what;
        EXPECT_FALSE(image.errorString().empty()) << c.what;
        EXPECT_EQ(metricsChanges, 1) << c.what;
        expectAllZero(image, c.what);
    }
    OvSornNinePatchImage none;
    EXPECT_EQ(none.status(), OvSornImage::Null);
    none.setSource(OvUrl::fromLocalFile(OvString::fromUtf8((folder / "missing.9.png").string())));
    EXPECT_EQ(none.status(), OvSornImage::Error);
    expectAllZero(none, "missing");
    none.setSource(OvUrl());
    EXPECT_EQ(none.status(), OvSornImage::Null);
    expectAllZero(none, "no source");
}

TEST(NinePatchImageMetrics, ReachableByItsRegisteredClassName) {
    OvSornNinePatchImage image;
    OvObject* object = &image;
    EXPECT_EQ(ovobject_cast<OvSornNinePatchImage*>(object), &image);
    EXPECT_NE(ovobject_cast<OvSornImage*>(object), nullptr);
    EXPECT_STREQ(OvMetaType::fromType<OvSornNinePatchImage*>().name(), "OvSornNinePatchImage*");
}

} // namespace
