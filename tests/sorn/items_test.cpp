#include <orva/sorn/ovsornimage.h>
#include <orva/sorn/ovsornitem.h>
#include <orva/sorn/ovsornrectangle.h>
#include <orva/sorn/ovsorntransform.h>
#include <orva/sorn/ovsorntranslate.h>

#include <gtest/gtest.h>

namespace {

int countSignal(OvObject* object, const char* signal, int* counter) {
    const int index = object->metaObject()->indexOfSignal(signal);
    OvObject::connect(object, index, nullptr, [counter](void**) { ++*counter; });
    return index;
}

// Whole quarter turns are exact, also for angles past the range of any integer type.
TEST(SornMatrix, QuarterTurnsOfAnyAngle) {
    struct Case {
        double degrees;
        double xx, yx;
    };
    for (const Case& c :
         {Case{0, 1, 0}, Case{90, 0, 1}, Case{-90, 0, -1}, Case{450, 0, 1}, Case{-540, -1, 0},
          Case{1e300, 1, 0}, Case{-1e300, 1, 0}, Case{90 * 9007199254740993.0, 1, 0}}) {
        const OvSornMatrix m = OvSornMatrix::rotation(c.degrees);
        EXPECT_EQ(m.xx, c.xx) << c.degrees;
        EXPECT_EQ(m.yx, c.yx) << c.degrees;
        EXPECT_EQ(m.xy, -c.yx) << c.degrees;
        EXPECT_EQ(m.yy, c.xx) << c.degrees;
    }
}

TEST(SornItem, ChildrenKeepTheirOrderAndLeaveOnDestruction) {
    OvSornItem root;
    auto* a = new OvSornItem(&root);
    auto* b = new OvSornItem(&root);
    auto* c = new OvSornItem(&root);
    EXPECT_EQ(root.childItems(), (std::vector<OvSornItem*>{a, b, c}));
    b->setParentItem(nullptr);
    EXPECT_EQ(root.childItems(), (std::vector<OvSornItem*>{a, c}));
    b->setParentItem(&root);
    EXPECT_EQ(root.childItems(), (std::vector<OvSornItem*>{a, c, b}));
    delete c;
    EXPECT_EQ(root.childItems(), (std::vector<OvSornItem*>{a, b}));
    a->setParentItem(a); // a cycle is refused
    EXPECT_EQ(a->parentItem(), &root);
    b->setZ(-1);
    EXPECT_EQ(root.paintOrderChildItems(), (std::vector<OvSornItem*>{b, a}));
}

TEST(SornItem, WidthFollowsImplicitWidthUntilSet) {
    OvSornItem item;
    int widthChanges = 0;
    countSignal(&item, "widthChanged", &widthChanges);
    item.setImplicitWidth(30);
    EXPECT_EQ(item.width(), 30);
    EXPECT_EQ(widthChanges, 1);
    item.setWidth(10);
    item.setImplicitWidth(50);
    EXPECT_EQ(item.width(), 10);
    EXPECT_EQ(widthChanges, 2);
    item.resetWidth();
    EXPECT_EQ(item.width(), 50);
    EXPECT_EQ(widthChanges, 3);
}

TEST(SornItem, EnabledIsInheritedAndNotifiesTheSubtree) {
    OvSornItem root;
    auto* child = new OvSornItem(&root);
    auto* grandchild = new OvSornItem(child);
    int changes = 0;
    countSignal(grandchild, "enabledChanged", &changes);
    root.setEnabled(false);
    EXPECT_FALSE(grandchild->isEnabled());
    EXPECT_EQ(changes, 1);
    grandchild->setEnabled(false); // already disabled through its parent: no change seen
    EXPECT_EQ(changes, 1);
    root.setEnabled(true);
    EXPECT_FALSE(grandchild->isEnabled());
    EXPECT_EQ(changes, 1);
}

TEST(SornItem, PropertiesThroughTheMetaObject) {
    OvSornRectangle rect;
    const OvMetaObject* mo = rect.metaObject();
    struct Case {
        const char* name;
        double value;
    };
    for (const Case& c : {Case{"x", 3}, Case{"y", 4}, Case{"z", 2}, Case{"width", 7},
                          Case{"height", 9}, Case{"opacity", 0.25}, Case{"scale", 2}}) {
        const int index = mo->indexOfProperty(c.name);
        ASSERT_GE(index, 0) << c.name;
        int notified = 0;
        const OvConnection counting = OvObject::connect(&rect, mo->notifySignalIndex(index),
                                                        nullptr, [&](void**) { ++notified; });
        EXPECT_TRUE(OvMetaObject::writeProperty(&rect, index, &c.value)) << c.name;
        double back = -1;
        OvMetaObject::readProperty(&rect, index, &back);
        EXPECT_EQ(back, c.value) << c.name;
        EXPECT_EQ(notified, 1) << c.name;
        OvObject::disconnect(counting);
    }
    double tooOpaque = 3;
    OvMetaObject::writeProperty(&rect, mo->indexOfProperty("opacity"), &tooOpaque);
    EXPECT_EQ(rect.opacity(), 1);
    EXPECT_STREQ(mo->classInfoValue("TEV.Element"), "Rectangle");
    EXPECT_GE(mo->indexOfProperty("border"), 0);
    EXPECT_NE(ovobject_cast<OvSornItem*>(static_cast<OvObject*>(&rect)), nullptr);
}

TEST(SornItem, TransformListTakesTransformObjects) {
    int changes = 0; // outlives the objects: destroying `move` still notifies `item`
    OvSornItem item;
    OvSornTranslate move;
    OvObject other;
    countSignal(&item, "transformChanged", &changes);
    item.setTransformList(
        {OvVariant(static_cast<OvObject*>(&move)), OvVariant(&other), OvVariant(3)});
    ASSERT_EQ(item.transforms().size(), 1u);
    const int before = changes;
    move.setX(5);
    EXPECT_GT(changes, before);
}

TEST(SornItem, DestroyedTransformLeavesTheList) {
    OvSornItem item;
    auto* move = new OvSornTranslate;
    item.appendTransform(move);
    delete move;
    EXPECT_TRUE(item.transforms().empty());
}

TEST(SornImage, StatusAndImplicitSize) {
    OvSornImage image;
    EXPECT_EQ(image.status(), OvSornImage::Null);
    image.setSource(OvUrl("file:///nonexistent/folder/picture.png"));
    EXPECT_EQ(image.status(), OvSornImage::Error);
    EXPECT_EQ(image.implicitWidth(), 0);
    image.setSource(OvUrl());
    EXPECT_EQ(image.status(), OvSornImage::Null);
    int value = -1;
    OvMetaObject::readProperty(&image, image.metaObject()->indexOfProperty("status"), &value);
    EXPECT_EQ(value, OvSornImage::Null);
    int enumValue = -1;
    EXPECT_TRUE(image.metaObject()->enumValue("FillMode", "PreserveAspectFit", &enumValue));
    EXPECT_EQ(enumValue, OvSornImage::PreserveAspectFit);
}

} // namespace
