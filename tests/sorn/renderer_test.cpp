#include <orva/gui/ovimage.h>
#include <orva/gui/ovimagewriter.h>
#include <orva/sorn/ovsorncolor.h>
#include <orva/sorn/ovsornimage.h>
#include <orva/sorn/ovsornrectangle.h>
#include <orva/sorn/ovsornrotation.h>
#include <orva/sorn/ovsornshadereffectsource.h>
#include <orva/sorn/ovsornsoftwarerenderer.h>
#include <orva/sorn/ovsorntranslate.h>

#include <gtest/gtest.h>

namespace {

// Colours are packed as red, green, blue, alpha from the high byte down, so the low byte is the
// alpha and 0 is fully transparent.
constexpr std::uint32_t red = 0xff0000ff, blue = 0x0000ffff, white = 0xffffffff, clear = 0;

OvSornRectangle* rect(OvSornItem* parent, double x, double y, double w, double h,
                      const char* color) {
    auto* r = new OvSornRectangle(parent);
    r->setX(x);
    r->setY(y);
    r->setWidth(w);
    r->setHeight(h);
    r->setColor(ovSornColorFromText(OvString(color)));
    return r;
}

struct PixelCase {
    int x, y;
    std::uint32_t expected;
};

void expectPixels(const OvImage& image, const std::vector<PixelCase>& cases, const char* what) {
    ASSERT_FALSE(image.isNull()) << what;
    for (const PixelCase& c : cases)
        EXPECT_EQ(image.pixel(c.x, c.y), c.expected) << what << " at " << c.x << "," << c.y;
}

TEST(SoftwareRenderer, PositionsZOrderAndVisibility) {
    OvSornItem root;
    root.setWidth(40);
    root.setHeight(20);
    rect(&root, 0, 0, 20, 20, "#ff0000")->setZ(1);
    rect(&root, 10, 0, 20, 20, "#0000ff"); // later child but lower z: drawn underneath
    rect(&root, 30, 0, 10, 20, "#ffffff")->setVisible(false);
    expectPixels(OvSornSoftwareRenderer::render(&root, 40, 20),
                 {{5, 5, red}, {15, 5, red}, {25, 5, blue}, {35, 5, clear}}, "z order");
}

TEST(SoftwareRenderer, InvisibleParentHidesChildren) {
    OvSornItem root;
    OvSornItem* group = new OvSornItem(&root);
    rect(group, 0, 0, 10, 10, "red");
    group->setVisible(false);
    expectPixels(OvSornSoftwareRenderer::render(&root, 10, 10), {{5, 5, clear}}, "hidden group");
}

TEST(SoftwareRenderer, OpacityAppliesToTheGroup) {
    OvSornItem root;
    OvSornItem* group = new OvSornItem(&root);
    group->setOpacity(0.5);
    rect(group, 0, 0, 10, 10, "#ff0000");
    rect(group, 5, 0, 10, 10, "#ff0000"); // overlap must not add up
    const OvImage image = OvSornSoftwareRenderer::render(&root, 20, 10);
    EXPECT_EQ(image.pixel(2, 2) & 0xff, image.pixel(7, 2) & 0xff);
    EXPECT_NEAR(double(image.pixel(7, 2) & 0xff), 128, 1);
}

TEST(SoftwareRenderer, ClipCutsChildren) {
    OvSornItem root;
    OvSornItem* box = rect(&root, 0, 0, 10, 10, "#0000ff");
    box->setClip(true);
    rect(box, 5, 0, 20, 10, "#ff0000");
    expectPixels(OvSornSoftwareRenderer::render(&root, 20, 10),
                 {{2, 2, blue}, {7, 2, red}, {15, 2, clear}}, "clip");
}

TEST(SoftwareRenderer, ScaleAboutTheCentreAndTransforms) {
    {
        OvSornItem root;
        rect(&root, 10, 10, 20, 20, "#ff0000")->setScale(0.5); // covers 15..25
        expectPixels(OvSornSoftwareRenderer::render(&root, 40, 40),
                     {{12, 12, clear}, {16, 16, red}, {24, 24, red}, {26, 26, clear}}, "scale");
    }
    {
        OvSornItem root;
        OvSornRectangle* r = rect(&root, 0, 0, 10, 20, "#ff0000");
        auto* rotation = new OvSornRotation(r);
        rotation->setAngle(90); // about the origin: x' = -y
        auto* move = new OvSornTranslate(r);
        move->setX(30);
        r->appendTransform(rotation);
        r->appendTransform(move); // applied after the rotation
        expectPixels(OvSornSoftwareRenderer::render(&root, 40, 40),
                     {{5, 5, clear}, {15, 5, red}, {28, 5, red}, {32, 5, clear}, {15, 12, clear}},
                     "rotate then move");
        move->setX(20);
        expectPixels(OvSornSoftwareRenderer::render(&root, 40, 40), {{5, 5, red}, {22, 5, clear}},
                     "moved again");
    }
    {
        OvSornItem root;
        rect(&root, 0, 0, 10, 10, "#ff0000")->setScale(-1); // a half turn about the centre
        expectPixels(OvSornSoftwareRenderer::render(&root, 10, 10), {{0, 0, red}, {9, 9, red}},
                     "mirrored");
    }
}

TEST(SoftwareRenderer, DeviceScaleAndBorders) {
    OvSornItem root;
    OvSornRectangle* r = rect(&root, 0, 0, 10, 10, "#ffffff");
    r->border()->setWidth(2);
    r->border()->setColor(OvColor::fromRgb(0x0000ff));
    const OvImage image = OvSornSoftwareRenderer::render(&root, 10, 10, 2);
    ASSERT_EQ(image.width(), 20);
    expectPixels(image,
                 {{1, 10, blue}, {3, 10, blue}, {5, 10, white}, {18, 10, blue}, {10, 10, white}},
                 "2x border");
}

TEST(SoftwareRenderer, ABorderIsDrawnOnceItsColourOrWidthIsSet) {
    OvSornItem root;
    OvSornRectangle* plain = rect(&root, 0, 0, 10, 10, "#ffffff");
    // The width already reads 1 although nothing is drawn yet, so the width alone cannot tell
    // whether a border is wanted.
    EXPECT_EQ(plain->border()->width(), 1);
    expectPixels(OvSornSoftwareRenderer::render(&root, 10, 10), {{0, 5, white}, {5, 5, white}},
                 "no border");
    plain->border()->setColor(OvColor::fromRgb(0x0000ff)); // one pixel wide by default
    expectPixels(OvSornSoftwareRenderer::render(&root, 10, 10),
                 {{0, 5, blue}, {9, 5, blue}, {1, 5, white}}, "colour only");
    // This one lies exactly over the first rectangle and hides it, blue border included.
    OvSornRectangle* black = rect(&root, 0, 0, 10, 10, "#ffffff");
    black->border()->setWidth(2);
    // The border colour was never set and comes out as opaque black, two columns wide.
    expectPixels(OvSornSoftwareRenderer::render(&root, 10, 10), {{1, 5, 0x000000ff}, {2, 5, white}},
                 "width only");
}

TEST(SoftwareRenderer, ShaderEffectSourceShowsItsItem) {
    OvSornItem root;
    OvSornItem source; // outside the tree and invisible: still grabbed
    source.setWidth(20);
    source.setHeight(10);
    source.setVisible(false);
    rect(&source, 0, 0, 10, 10, "#ff0000");
    rect(&source, 10, 0, 10, 10, "#0000ff");
    auto* effect = new OvSornShaderEffectSource(&root);
    effect->setWidth(40);
    effect->setHeight(10);
    effect->setSourceItem(&source);
    expectPixels(OvSornSoftwareRenderer::render(&root, 40, 10),
                 {{5, 5, red}, {18, 5, red}, {22, 5, blue}}, "whole item");
    effect->setSourceRect({10, 0, 10, 10});
    expectPixels(OvSornSoftwareRenderer::render(&root, 40, 10), {{5, 5, blue}, {35, 5, blue}},
                 "source rect");
    effect->setSourceItem(nullptr);
    expectPixels(OvSornSoftwareRenderer::render(&root, 40, 10), {{5, 5, clear}}, "no source");
}

TEST(SoftwareRenderer, ImageFillModes) {
    // A 20 x 10 picture: red on the left half, blue on the right. Scaled pictures are drawn
    // smoothly, so the checks keep away from the seam.
    OvImage picture(20, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            picture.setPixel(x, y, x < 10 ? red : blue);
    const std::string path = testing::TempDir() + "fill.png";
    ASSERT_TRUE(OvImageWriter::writePng(picture, path));
    OvSornImage image;
    image.setSource(OvUrl::fromLocalFile(OvString::fromUtf8(path)));
    ASSERT_EQ(image.status(), OvSornImage::Ready);
    EXPECT_EQ(image.implicitWidth(), 20);
    EXPECT_EQ(image.implicitHeight(), 10);
    image.setWidth(40);
    image.setHeight(40);
    struct Case {
        OvSornImage::FillMode mode;
        std::vector<PixelCase> pixels;
    };
    const std::vector<Case> cases = {
        {OvSornImage::Stretch, {{2, 2, red}, {38, 38, blue}}},
        {OvSornImage::PreserveAspectFit,
         {{2, 20, red}, {38, 20, blue}, {20, 2, clear}, {20, 38, clear}}}, // 40 x 20
        {OvSornImage::PreserveAspectCrop,
         {{2, 2, red}, {10, 20, red}, {30, 20, blue}, {38, 38, blue}}}, // 80 x 40
        {OvSornImage::Pad,
         {{12, 20, red}, {27, 20, blue}, {8, 20, clear}, {20, 26, clear}, {20, 14, clear}}},
        {OvSornImage::Tile, {{2, 2, red}, {12, 2, blue}, {22, 35, red}, {32, 35, blue}}},
        {OvSornImage::TileHorizontally, {{2, 39, red}, {32, 39, blue}, {22, 0, red}}},
    };
    for (const Case& c : cases) {
        image.setFillMode(c.mode);
        expectPixels(OvSornSoftwareRenderer::render(&image, 40, 40), c.pixels, "fill mode");
    }
}

TEST(SoftwareRenderer, RefusesEmptyAndHugeTargets) {
    OvSornItem root;
    EXPECT_TRUE(OvSornSoftwareRenderer::render(&root, 0, 10).isNull());
    EXPECT_TRUE(OvSornSoftwareRenderer::render(&root, 1e9, 10).isNull());
    EXPECT_FALSE(OvSornSoftwareRenderer::render(nullptr, 1, 1).isNull());
}

} // namespace
