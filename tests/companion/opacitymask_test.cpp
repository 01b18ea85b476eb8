#include "support.h"

#include <orva/ostrelimpl/ovsornninepatchimage.h>
#include <orva/ostrelimpl/ovsornopacitymask.h>
#include <orva/sorn/ovsorncolor.h>
#include <orva/sorn/ovsornrectangle.h>
#include <orva/sorn/ovsornshadereffectsource.h>
#include <orva/sorn/ovsornsoftwarerenderer.h>

#include <gtest/gtest.h>

namespace {

OvSornRectangle* rect(OvSornItem* parent, double x, double w, double h, const char* color) {
    auto* r = new OvSornRectangle(parent);
    r->setX(x);
    r->setWidth(w);
    r->setHeight(h);
    r->setColor(ovSornColorFromText(OvString(color)));
    return r;
}

TEST(OpacityMask, ShowsAnInvisibleSourceWhereTheMaskIsOpaque) {
    OvSornItem root;
    OvSornRectangle* source = rect(&root, 0, 40, 20, "#ff0000");
    source->setVisible(false);
    OvSornItem maskItem; // no parent: only the effect source shows it
    maskItem.setWidth(40);
    maskItem.setHeight(20);
    rect(&maskItem, 0, 20, 20, "#0000ff");
    rect(&maskItem, 20, 20, 20, "#800000ff"); // half transparent (#aarrggbb)
    auto* effect = new OvSornShaderEffectSource(&root);
    effect->setSourceItem(&maskItem);
    effect->setVisible(false);
    auto* mask = new OvSornOpacityMask(&root);
    mask->setWidth(80); // both pictures stretch onto the mask item's rectangle
    mask->setHeight(20);
    mask->setSource(source);
    mask->setMaskSource(effect);

    const OvImage out = OvSornSoftwareRenderer::render(&root, 80, 20);
    EXPECT_EQ(out.pixel(10, 10), 0xff0000ffu);
    EXPECT_EQ(out.pixel(35, 10), 0xff0000ffu);
    EXPECT_EQ(out.pixel(60, 10) & 0xffffff00u, 0xff000000u);
    EXPECT_NEAR(double(out.pixel(60, 10) & 0xff), 128, 2);

    struct Case {
        const char* what;
        OvSornItem* maskSource;
    };
    OvSornShaderEffectSource emptyEffect;
    OvSornItem emptyItem;
    emptyItem.setWidth(40);
    emptyItem.setHeight(20);
    for (const Case& c : {Case{"no mask", nullptr}, Case{"effect without an item", &emptyEffect},
                          Case{"mask without content", &emptyItem}}) {
        mask->setMaskSource(c.maskSource);
        EXPECT_EQ(OvSornSoftwareRenderer::render(&root, 80, 20), OvImage(80, 20)) << c.what;
    }
    mask->setMaskSource(effect);
    mask->setSource(nullptr);
    EXPECT_EQ(OvSornSoftwareRenderer::render(&root, 80, 20), OvImage(80, 20)) << "no source";
}

TEST(OpacityMask, DelayButtonProgressInItsMask) {
    REQUIRE_IMAGE_SET();
    auto file = [](const char* name) {
        return OvUrl::fromLocalFile(
            OvString::fromUtf8((companiontest::imageDir() / name).string()));
    };
    OvSornItem root;
    auto* progress = new OvSornNinePatchImage(&root);
    progress->setSource(file("delaybutton-progress.9.png"));
    progress->setVisible(false);
    OvSornNinePatchImage maskImage;
    maskImage.setSource(file("delaybutton-mask.9.png"));
    auto* effect = new OvSornShaderEffectSource(&root);
    effect->setSourceItem(&maskImage);
    effect->setSourceRect({0, 0, 44, 32});
    auto* mask = new OvSornOpacityMask(&root);
    mask->setWidth(44);
    mask->setHeight(32);
    mask->setSource(progress);
    mask->setMaskSource(effect);
    const OvImage out = OvSornSoftwareRenderer::render(&root, 44, 32);
    EXPECT_EQ(out.pixel(22, 30), 0x3bafdaffu); // the bar inside the rounded mask
    EXPECT_EQ(out.pixel(22, 10), 0u);          // above the bar
    EXPECT_LT(out.pixel(0, 31) & 0xff, 128u);  // the mask's rounded corner cuts the bar
}

} // namespace
