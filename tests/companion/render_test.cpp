#include "support.h"

#include <orva/gui/ovimagereader.h>
#include <orva/gui/ovimagewriter.h>
#include <orva/ostrelimpl/ovsornninepatchimage.h>
#include <orva/sorn/ovsornsoftwarerenderer.h>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

OvUrl fileUrl(const char* name) {
    return OvUrl::fromLocalFile(OvString::fromUtf8((companiontest::imageDir() / name).string()));
}

// Compares a `size` x `size` corner block of the picture's content (without the mark border)
// with the rendering at the matching corner of `target`, pixel for pixel.
void expectCornersExact(const OvImage& source, const OvImage& rendered, int size,
                        const std::string& what) {
    const int cw = source.width() - 2, ch = source.height() - 2;
    const int corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const auto& corner : corners) {
        for (int dy = 0; dy < size; ++dy)
            for (int dx = 0; dx < size; ++dx) {
                const int sx = corner[0] ? cw - size + dx : dx,
                          sy = corner[1] ? ch - size + dy : dy;
                const int rx = corner[0] ? rendered.width() - size + dx : dx,
                          ry = corner[1] ? rendered.height() - size + dy : dy;
                ASSERT_EQ(companiontest::premultiplied(rendered.pixel(rx, ry)),
                          companiontest::premultiplied(source.pixel(sx + 1, sy + 1)))
                    << what << ": corner " << corner[0] << corner[1] << " pixel " << dx << ","
                    << dy;
            }
    }
}

TEST(NinePatchRendering, StretchedCornersStayPixelExact) {
    REQUIRE_IMAGE_SET();
    struct Case {
        const char* file;
        double dpr;
        int fixedCorner; // device pixels of the unstretched corner block
    };
    for (const Case& c :
         {Case{"button-background.9.png", 1, 4}, Case{"button-background-highlighted.9.png", 1, 4},
          Case{"button-background@2x.9.png", 2, 8}, Case{"tooltip-background.9.png", 1, 8}}) {
        OvSornNinePatchImage image;
        image.setSource(fileUrl(c.file));
        image.setWidth(200);
        image.setHeight(50);
        const OvImage rendered = OvSornSoftwareRenderer::render(&image, 200, 50, c.dpr);
        ASSERT_EQ(rendered.width(), int(200 * c.dpr));
        const OvImage source = OvImageReader::read(fileUrl(c.file)).image;
        expectCornersExact(source, rendered, c.fixedCorner, c.file);
    }
}

TEST(NinePatchRendering, OnlyMarkedRunsGrow) {
    REQUIRE_IMAGE_SET();
    // Columns 4 to 39 and rows 4 to 27 stretch: the whole border band outside them keeps its
    // pixels, and the stretched middle is the fill colour.
    OvSornNinePatchImage image;
    image.setSource(fileUrl("button-background.9.png"));
    image.setWidth(200);
    image.setHeight(50);
    const OvImage rendered = OvSornSoftwareRenderer::render(&image, 200, 50);
    const OvImage source = OvImageReader::read(fileUrl("button-background.9.png")).image;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            ASSERT_EQ(companiontest::premultiplied(rendered.pixel(x, y + 46)),
                      companiontest::premultiplied(source.pixel(x + 1, y + 29)))
                << x << "," << y;
        }
    }
    EXPECT_EQ(rendered.pixel(100, 25), 0xaab2bdffu);
    EXPECT_EQ(rendered.pixel(100, 1), source.pixel(20, 2)); // the top band stretches sideways only
    // Smaller than the picture: the corners stay, the middle shrinks.
    image.setWidth(20);
    image.setHeight(12);
    const OvImage small = OvSornSoftwareRenderer::render(&image, 20, 12);
    expectCornersExact(source, small, 4, "shrunk");
}

TEST(NinePatchRendering, PlainPicturesAndEmptyItems) {
    REQUIRE_IMAGE_SET();
    OvSornNinePatchImage plain;
    plain.setSource(fileUrl("toolbar-background.png")); // 1 x 32, #4fc1e9
    plain.setWidth(60);
    plain.setHeight(32);
    EXPECT_EQ(OvSornSoftwareRenderer::render(&plain, 60, 32).pixel(45, 16), 0x4fc1e9ffu);
    plain.setFillMode(OvSornImage::PreserveAspectFit); // 1 x 32 fitted into 60 x 32: a thin line
    EXPECT_EQ(OvSornSoftwareRenderer::render(&plain, 60, 32).pixel(5, 16), 0u);

    OvSornNinePatchImage nothing;
    nothing.setWidth(10);
    nothing.setHeight(10);
    EXPECT_EQ(OvSornSoftwareRenderer::render(&nothing, 10, 10), OvImage(10, 10));
}

// A picture for people to look at: several nine-patch images stretched, with their natural
// size beside them.
TEST(NinePatchRendering, WritesTheStretchedArtefact) {
    REQUIRE_IMAGE_SET();
    struct Placed {
        const char* file;
        double x, y, w, h;
    };
    const std::vector<Placed> placed = {
        {"button-background.9.png", 10, 10, 200, 50},
        {"button-background.9.png", 220, 10, 44, 32},
        {"button-background-highlighted.9.png", 280, 10, 120, 40},
        {"button-background-pressed.9.png", 410, 10, 60, 60},
        {"combobox-background.9.png", 10, 80, 300, 34},
        {"textfield-background-focused.9.png", 320, 80, 150, 40},
        {"popup-background.9.png", 10, 130, 220, 120},
        {"menu-background.9.png", 240, 130, 230, 120},
        {"tooltip-background.9.png", 10, 260, 160, 60},
        {"progressbar-background.9.png", 180, 270, 290, 22},
        {"slider-background-horizontal.9.png", 180, 300, 290, 24},
        {"spinbox-indicator-up-focused.9.png", 10, 330, 60, 40},
        {"toolseparator-separator-vertical.9.png", 80, 330, 19, 60},
        {"tabbutton-background-checked.9.png", 110, 330, 160, 40},
        {"drawer-background-right.9.png", 280, 330, 190, 60},
    };
    OvSornItem root;
    for (const Placed& p : placed) {
        auto* image = new OvSornNinePatchImage(&root);
        image->setSource(fileUrl(p.file));
        ASSERT_EQ(image->status(), OvSornImage::Ready) << p.file;
        image->setX(p.x);
        image->setY(p.y);
        image->setWidth(p.w);
        image->setHeight(p.h);
    }
    for (double dpr : {1.0, 2.0}) {
        const OvImage picture = OvSornSoftwareRenderer::render(&root, 480, 400, dpr, 0xffffffff);
        ASSERT_FALSE(picture.isNull());
        fs::create_directories(OSTREL_ARTEFACT_DIR);
        const fs::path out = fs::path(OSTREL_ARTEFACT_DIR) /
                             (dpr == 1 ? "ninepatch-stretched.png" : "ninepatch-stretched@2x.png");
        ASSERT_TRUE(OvImageWriter::writePng(picture, out.string()));
        const OvImageReader::Result back = OvImageReader::read(OvString::fromUtf8(out.string()));
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(back.image, picture);
    }
}

} // namespace
