// Rows with repeaters, and flickables: positions, sizes and counts follow the model.

#include "viewdocument.h"

#include <orva/sorn/ovsornflickable.h>
#include <orva/sorn/ovsornrectangle.h>
#include <orva/sorn/ovsornrepeater.h>
#include <orva/sorn/ovsornrow.h>
#include <orva/sorn/ovsornsoftwarerenderer.h>

#include <vector>

namespace {

using Positioners = ViewDocument;

// Lists the x of the visible children in child order. A repeater is a child item too, so it has an
// entry of its own in the result.
std::vector<double> xs(const OvSornItem* parent) {
    std::vector<double> out;
    for (const OvSornItem* child : parent->childItems())
        if (child->isVisible()) out.push_back(child->x());
    return out;
}

// Follows one row through three models, checking the child order as well as the positions, since
// the row lays its children out in that order.
TEST_F(Positioners, RepeaterInARowMakesOneItemPerEntryInPlace) {
    make("Row { id: row; spacing: 6\n"
         " Rectangle { id: first; width: 10; height: 4 }\n"
         " Repeater { id: dots; model: 5; delegate: Rectangle { width: 20; height: 20 + index } }\n"
         " Rectangle { id: last; width: 3; height: 30 } }");
    auto* row = byId<OvSornRow>("row");
    auto* dots = byId<OvSornRepeater>("dots");
    ASSERT_TRUE(row && dots);
    // Checked from C++ and from script, which have to agree.
    EXPECT_EQ(dots->count(), 5);
    EXPECT_EQ(print("dots.count"), "5");
    // The instances stand where the repeater stands; the repeater itself has no size.
    ASSERT_EQ(row->childItems().size(), 8u);
    // The eight children are `first`, the repeater at index 1, its five instances at 2 to 6, and
    // `last`.
    EXPECT_EQ(row->childItems()[0], byId<OvSornItem>("first"));
    EXPECT_EQ(row->childItems()[2], dots->itemAt(0));
    EXPECT_EQ(row->childItems()[6], dots->itemAt(4));
    EXPECT_EQ(row->childItems()[7], byId<OvSornItem>("last"));
    // The repeater, empty, takes no place.
    EXPECT_EQ(xs(row), (std::vector<double>{0, 0, 16, 42, 68, 94, 120, 146}));
    // 20 + index for index 3.
    EXPECT_EQ(dots->itemAt(3)->height(), 23);
    // An index outside 0 to count - 1 gives null on either side.
    EXPECT_EQ(dots->itemAt(5), nullptr);
    EXPECT_EQ(dots->itemAt(-1), nullptr);
    // `last` starts at 146 and is 3 wide. The repeater adds neither a width nor a gap: the first
    // instance stands at 10 + 6 = 16, and each one after it 20 + 6 further on.
    EXPECT_EQ(row->implicitWidth(), 149);
    // The tallest child decides: `last` with 30, against 24 for the highest instance.
    EXPECT_EQ(row->implicitHeight(), 30);

    // A new model replaces the instances; a list hands each its element.
    set(dots, "model", OvTevValue(2.0));
    EXPECT_EQ(dots->count(), 2);
    // The five old instances are gone from the row; left are `first`, the repeater, two new
    // instances and `last`.
    EXPECT_EQ(row->childItems().size(), 5u);
    EXPECT_EQ(row->implicitWidth(), 10 + 6 + 20 + 6 + 20 + 6 + 3);
    set(dots, "model", OvTevValue(0.0));
    EXPECT_EQ(dots->count(), 0);
    // With no instances a single gap remains between `first` and `last`.
    EXPECT_EQ(row->implicitWidth(), 10 + 6 + 3);
    EXPECT_TRUE(messages.empty()) << messages;
}

TEST_F(Positioners, RepeaterModelsAndWhatDelegatesSee) {
    struct Case {
        const char* model;
        int count;
        std::vector<std::string> texts; // each instance's `text`
    };
    // A number is cut to a whole count, so 2.7 makes two instances, and a negative number or the
    // NaN from 0 / 0 makes none. The string "3" is not read as a number. A single object counts as
    // a list of one.
    const Case cases[] = {
        {"3", 3, {"0:0", "1:1", "2:2"}},
        {"2.7", 2, {"0:0", "1:1"}},
        {"-1", 0, {}},
        {"0 / 0", 0, {}},
        {"\"3\"", 0, {}},
        {"[\"a\", \"b\"]", 2, {"0:a", "1:b"}},
        {"[]", 0, {}},
        {"[first, second]", 2, {"0:first", "1:second"}},
        {"second", 1, {"0:second"}},
    };
    for (const Case& c : cases) {
        // The two rectangles give the models objects to refer to. The delegate compares
        // `modelData` with them and writes a name, which shows that it received the very object
        // and not just something of the same type.
        make(std::string("Row { id: row\n Rectangle { id: first }\n Rectangle { id: second }\n"
                         " Repeater { id: r; model: ") +
             c.model +
             "\n  delegate: Text { text: index + \":\" + (modelData === first ? \"first\" : "
             "modelData === second ? \"second\" : modelData) } } }");
        auto* r = byId<OvSornRepeater>("r");
        ASSERT_TRUE(r) << c.model;
        EXPECT_EQ(r->count(), c.count) << c.model;
        std::vector<std::string> texts;
        for (int i = 0; i < r->count(); ++i)
            texts.push_back(print(r->itemAt(i), "text"));
        // Strings are printed with their quotes, so the expected texts get them too.
        std::vector<std::string> expected;
        for (const std::string& t : c.texts)
            expected.push_back("\"" + t + "\"");
        EXPECT_EQ(texts, expected) << c.model;
        EXPECT_TRUE(messages.empty()) << c.model << ": " << messages;
        // Keeps one case's messages out of the checks of the next.
        messages.clear();
    }
}

// The width of `c` is bound to that of `a`, so a single change can move an item and resize it as
// well.
TEST_F(Positioners, RowSkipsHiddenItemsAndFollowsSizes) {
    make("Row { id: row; spacing: 4\n"
         " Rectangle { id: a; width: 10; height: 10 }\n"
         " Rectangle { id: b; width: 20; height: 5; visible: false }\n"
         " Rectangle { id: c; width: a.width * 2; height: 12 } }");
    auto* row = byId<OvSornRow>("row");
    auto* a = byId<OvSornItem>("a");
    auto* b = byId<OvSornItem>("b");
    auto* c = byId<OvSornItem>("c");
    // The hidden `b` takes neither its width nor a gap: 10 + 4 = 14, and `c` is 2 * 10 wide, which
    // ends the row at 34.
    EXPECT_EQ(c->x(), 14);
    EXPECT_EQ(row->implicitWidth(), 34);
    // Moves `c` to 15 + 4 = 19 and widens it to 30 through its binding, so the row ends at 49.
    a->setWidth(15);
    EXPECT_EQ(c->x(), 19);
    EXPECT_EQ(row->implicitWidth(), 49);
    // `b` takes the place of `c` at 19, and `c` moves on by 20 + 4 to 43.
    b->setVisible(true);
    EXPECT_EQ(b->x(), 19);
    EXPECT_EQ(c->x(), 43);
    set(row, "spacing", OvTevValue(0.0));
    // 15 + 20 with no gaps, and `c` is still 30 wide, so the row ends at 65.
    EXPECT_EQ(c->x(), 35);
    EXPECT_EQ(row->implicitWidth(), 65);
    EXPECT_EQ(row->implicitHeight(), 12);
}

// Children that join are watched from then on, and those that leave no longer are.
TEST_F(Positioners, RowWatchesTheChildrenItHasNow) {
    make("Item { Row { id: row; spacing: 2\n"
         "  Rectangle { id: a; width: 10; height: 10 }\n"
         "  Rectangle { id: b; width: 20; height: 10 } }\n"
         " Item { id: other } }");
    auto* row = byId<OvSornRow>("row");
    auto* a = byId<OvSornItem>("a");
    auto* b = byId<OvSornItem>("b");
    ASSERT_TRUE(row && a && b);
    EXPECT_EQ(row->implicitWidth(), 32);
    a->setParentItem(byId<OvSornItem>("other"));
    EXPECT_EQ(b->x(), 0);
    EXPECT_EQ(row->implicitWidth(), 20);
    a->setWidth(50); // outside the row now
    EXPECT_EQ(row->implicitWidth(), 20);
    a->setParentItem(row);
    EXPECT_EQ(a->x(), 22);
    EXPECT_EQ(row->implicitWidth(), 72);
    a->setWidth(5);
    EXPECT_EQ(row->implicitWidth(), 27);
    delete b;
    EXPECT_EQ(a->x(), 0);
    EXPECT_EQ(row->implicitWidth(), 5);
    // Children that come together are placed once they all have.
    auto* c = new OvSornItem;
    auto* d = new OvSornItem;
    c->setWidth(7);
    c->setHeight(1);
    d->setWidth(3);
    d->setHeight(1);
    {
        OvSornItem::ChildChanges changes(row);
        c->setParentItem(row);
        d->setParentItem(row);
        d->stackAfter(a);
        EXPECT_EQ(row->implicitWidth(), 5);
    }
    EXPECT_EQ(d->x(), 7);
    EXPECT_EQ(c->x(), 12);
    EXPECT_EQ(row->implicitWidth(), 19);
    delete c;
    delete d;
}

// Checks the shift twice, in the geometry of the content item and in rendered pixels.
TEST_F(Positioners, FlickableShowsItsContentShifted) {
    OvObject* root =
        make("Flickable { id: f; width: 40; height: 30; contentWidth: 300; contentHeight: 200\n"
             " contentX: 20; contentY: 10; clip: true; interactive: false\n"
             " Rectangle { id: r; width: 30; height: 30; color: \"#ff0000\" } }");
    auto* f = byId<OvSornFlickable>("f");
    auto* r = byId<OvSornItem>("r");
    ASSERT_TRUE(f && r);
    // A child declared in the flickable lands in its content item, so moving that one item scrolls
    // everything.
    EXPECT_EQ(r->parentItem(), f->contentItem());
    EXPECT_EQ(f->contentItem()->width(), 300);
    EXPECT_EQ(f->contentItem()->height(), 200);
    EXPECT_EQ(f->contentItem()->x(), -20);
    EXPECT_EQ(f->contentItem()->y(), -10);
    EXPECT_EQ(print("f.interactive"), "false");
    EXPECT_EQ(print("f.contentItem === r.parent"), "true");
    EXPECT_EQ(print("Flickable.StopAtBounds"), "0");
    // The document does not set this property, so this is its default.
    EXPECT_EQ(print("f.boundsBehavior === Flickable.DragAndOvershootBounds"), "true");

    // The rectangle's right part shows at the left; beyond it and below it the white ground.
    auto pixel = [&](int x, int y) {
        // Rendered anew on each call, so a pixel shows the properties as they are at that moment.
        // The image is 60 by 40, larger than the flickable's 40 by 30, which leaves room to look
        // outside the clip.
        const OvImage image = OvSornSoftwareRenderer::render(ovobject_cast<OvSornItem*>(root), 60,
                                                             40, 1, 0xFFFFFFFFu);
        return image.pixel(x, y);
    };
    // Shifted by -20 and -10, the 30 by 30 rectangle ends at x 10 and y 20. The point 5,5 is
    // inside it, 12,5 is past its right edge and 5,25 below it.
    EXPECT_EQ(pixel(5, 5), 0xFF0000FFu);
    EXPECT_EQ(pixel(12, 5), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(5, 25), 0xFFFFFFFFu);
    set(f, "contentX", OvTevValue(0.0));
    set(f, "contentY", OvTevValue(0.0));
    // Without a shift it reaches to 30 both ways, so 25,25 is now inside.
    EXPECT_EQ(pixel(25, 25), 0xFF0000FFu);
    EXPECT_EQ(pixel(35, 5), 0xFFFFFFFFu);
    // Nothing of the content shows outside the flickable's clip.
    set(f, "contentX", OvTevValue(-25.0));
    // The rectangle now spans x 25 to 55 and would cover this point, but the flickable ends at 40.
    EXPECT_EQ(pixel(45, 5), 0xFFFFFFFFu);

    // Without a content size the content is as large as the flickable.
    set(f, "contentWidth", OvTevValue(-1.0));
    // A content width of -1 stands for none given, and the content then keeps following the
    // flickable, from 40 to 55 below.
    EXPECT_EQ(f->contentItem()->width(), 40);
    f->setWidth(55);
    EXPECT_EQ(f->contentItem()->width(), 55);
}

} // namespace
