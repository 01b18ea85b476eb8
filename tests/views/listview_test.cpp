// List views: delegates made per entry with their required properties and the attached view,
// the content size, enumerations by name and the highlight range.

#include "viewdocument.h"

#include <orva/sorn/ovsornanimationclock.h>
#include <orva/sorn/ovsornlistview.h>

namespace {

using ListViews = ViewDocument;

// Each model is built into a document of its own, and every delegate is then checked through the
// script names it sees and through its geometry in C++. The four models are a plain count, a list
// of values, a list of script objects and a list of items.
TEST_F(ListViews, DelegatesGetTheirRequiredPropertiesAndTheView) {
    struct Case {
        // Pasted into the document source as it stands, so it has to be a script expression. The
        // names `one` and `two` in the last case resolve to the two Text items declared ahead of
        // the view.
        const char* model;
        std::vector<std::string> modelData; // as printed
        std::vector<std::string> fromModel; // `model.text`, or `model.index` for plain entries
    };
    // `modelData` is the entry itself, while `model` also exposes the entry's own properties. The
    // plain entries "a" and 7 have no `text`, so the delegate falls back to `model.index` and
    // prints 0 and 1. The objects and the Text items give their `text`, printed with quotes.
    const Case cases[] = {
        {"3", {"0", "1", "2"}, {"0", "1", "2"}},
        {"[\"a\", 7]", {"\"a\"", "7"}, {"0", "1"}},
        {"[{text: \"x\"}, {text: \"y\"}]",
         {"[object Object]", "[object Object]"},
         {"\"x\"", "\"y\""}},
        {"[one, two]", {"OvSornText", "OvSornText"}, {"\"one\"", "\"two\""}},
    };
    for (const Case& c : cases) {
        // All three names are declared required, so the view has to fill them in for each
        // delegate. The width is bound through the attached view and the height through the index,
        // so a wrong view or index also shows up in the geometry.
        make(
            std::string("Item { Text { id: one; text: \"one\" }\n Text { id: two; text: \"two\" }\n"
                        " ListView { id: list; width: 120; height: 50; model: ") +
            c.model +
            "\n  delegate: Item {\n"
            "   required property var model\n   required property int index\n   required property "
            "var modelData\n"
            "   property var fromModel: model.text !== undefined ? model.text : model.index\n"
            "   width: ListView.view.width; height: 10 + index } } }");
        auto* list = byId<OvSornListView>("list");
        ASSERT_TRUE(list) << c.model;
        // This has to stop the test on a mismatch: the loop below runs to the view's count and
        // indexes the expected vectors, so a larger count would read past their ends.
        ASSERT_EQ(list->count(), int(c.modelData.size())) << c.model;
        for (int i = 0; i < list->count(); ++i) {
            OvSornItem* d = list->itemAt(i);
            ASSERT_TRUE(d) << c.model << " " << i;
            EXPECT_EQ(print(d, "index"), std::to_string(i)) << c.model;
            EXPECT_EQ(print(d, "modelData"), c.modelData[std::size_t(i)]) << c.model;
            EXPECT_EQ(print(d, "fromModel"), c.fromModel[std::size_t(i)]) << c.model;
            EXPECT_EQ(print(d, "ListView.view === list"), "true") << c.model;
            EXPECT_EQ(d->width(), 120) << c.model;
            EXPECT_EQ(d->height(), 10 + i) << c.model;
            EXPECT_EQ(d->parentItem(), list->contentItem()) << c.model;
        }
        // The delegates follow the view's width.
        list->setWidth(90);
        // Only the view is resized here. The delegates go from 120 to 90 because their binding on
        // `ListView.view.width` is evaluated again.
        for (int i = 0; i < list->count(); ++i)
            EXPECT_EQ(list->itemAt(i)->width(), 90) << c.model;
        EXPECT_TRUE(messages.empty()) << c.model << ": " << messages;
        // The messages gather across the cases, so one left here would also fail every case after
        // it.
        messages.clear();
    }
}

// With nothing declared required, `modelData` and `index` are still found as plain names inside
// the delegate. For entry 0, "p" + 0 gives "p0".
TEST_F(ListViews, DelegatesWithoutRequiredPropertiesFindTheEntryByName) {
    make("ListView { id: list; model: [\"p\", \"q\"]\n"
         " delegate: Text { text: modelData + index; width: 30; height: 8 } }");
    auto* list = byId<OvSornListView>("list");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(print(list->itemAt(0), "text"), "\"p0\"");
    EXPECT_EQ(print(list->itemAt(1), "text"), "\"q1\"");
    // An item outside a list view has none.
    EXPECT_EQ(print("ListView.view === null"), "true");
    EXPECT_TRUE(messages.empty()) << messages;
}

// The implicit size is bound to the content size, so each change of the content has to travel
// through the view's layout and then through the bindings.
TEST_F(ListViews, ContentSizeAndImplicitSizeFromTheContent) {
    make("ListView { id: list; implicitHeight: contentHeight; implicitWidth: contentWidth; "
         "spacing: 4\n"
         " model: 3; delegate: Item { width: 20 + index; height: 10 } }");
    auto* list = byId<OvSornListView>("list");
    // Three delegates 10 high with two gaps of 4 between them: 3 * 10 + 2 * 4 = 38. No spacing
    // follows the last one.
    EXPECT_EQ(list->contentHeight(), 38);
    // Across the direction of the list the widest delegate counts, the one at index 2: 20 + 2.
    EXPECT_EQ(list->contentWidth(), 22);
    EXPECT_EQ(list->implicitHeight(), 38);
    // No height is set, so the view takes its implicit one.
    EXPECT_EQ(list->height(), 38);
    // Two delegates and two gaps come before it: 2 * (10 + 4).
    EXPECT_EQ(list->itemAt(2)->y(), 28);

    // Across: left to right, by the enumeration's name.
    set(list, "orientation", OvTevValue(double(OvSornListView::Horizontal)));
    EXPECT_EQ(print(list, "orientation === ListView.Horizontal"), "true");
    // The widths now add up, with a gap between neighbours, to 71, and the height falls back to
    // that of a single delegate.
    EXPECT_EQ(list->contentWidth(), 20 + 4 + 21 + 4 + 22);
    EXPECT_EQ(list->contentHeight(), 10);
    EXPECT_EQ(list->implicitWidth(), 71);
    EXPECT_EQ(list->itemAt(1)->x(), 24);
    EXPECT_EQ(list->itemAt(1)->y(), 0);

    // An item that grows moves the ones after it.
    list->itemAt(0)->setWidth(50);
    EXPECT_EQ(list->itemAt(1)->x(), 54);
    // 50 + 4 + 21 + 4 + 22: growth of a delegate by 30 reaches the implicit width in full.
    EXPECT_EQ(list->implicitWidth(), 101);

    set(list, "model", OvTevValue(0.0));
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(list->implicitWidth(), 0);
    EXPECT_EQ(list->implicitHeight(), 0);
    // Emptying the model leaves the current index at 0 although no item stands there, so a valid
    // looking index does not promise a current item. A view that never had a model has -1 instead,
    // as the next test shows.
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(list->currentItem(), nullptr);
}

// The names are written in the document and the values read back in C++. Some are reached through
// a derived type: ApplyRange belongs to OvSornItemView but is named through ListView.
TEST_F(ListViews, SettingsTheControlsReadByName) {
    make("ListView { id: list; orientation: ListView.Horizontal; boundsBehavior: "
         "Flickable.StopAtBounds\n"
         " snapMode: ListView.SnapToItem; flickableDirection: Flickable.AutoFlickIfNeeded\n"
         " highlightRangeMode: ListView.ApplyRange; interactive: false; clip: true }");
    auto* list = byId<OvSornListView>("list");
    EXPECT_EQ(list->orientation(), OvSornListView::Horizontal);
    EXPECT_EQ(list->boundsBehavior(), OvSornFlickable::StopAtBounds);
    EXPECT_EQ(list->snapMode(), OvSornListView::SnapToItem);
    EXPECT_EQ(list->flickableDirection(), OvSornFlickable::AutoFlickIfNeeded);
    EXPECT_EQ(list->highlightRangeMode(), OvSornItemView::ApplyRange);
    EXPECT_FALSE(list->isInteractive());
    EXPECT_TRUE(list->clip());
    EXPECT_EQ(print("ListView.SnapOneItem === ListView.SnapToItem + 1"), "true");
    // Checks the number itself, so reordering the enumeration breaks this line even where the
    // names still resolve.
    EXPECT_EQ(print("ListView.StrictlyEnforceRange"), "2");
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(list->currentIndex(), -1);
}

TEST_F(ListViews, ObjectListWithoutDelegateShowsTheItemsThemselves) {
    make("Item { Item { id: holder; Rectangle { id: a; width: 30; height: 5 } Rectangle { id: b; "
         "width: 40; height: 5 } }\n"
         " ListView { id: list; orientation: ListView.Horizontal; spacing: 2; model: [a, b] } }");
    auto* list = byId<OvSornListView>("list");
    auto* a = byId<OvSornItem>("a");
    auto* b = byId<OvSornItem>("b");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemAt(0), a);
    // The item was declared under `holder`; showing it in the view moves it to the view's content
    // item.
    EXPECT_EQ(a->parentItem(), list->contentItem());
    EXPECT_EQ(b->x(), 32);
    // 30 + 2 + 40, so `b` starts at 30 + 2 = 32.
    EXPECT_EQ(list->contentWidth(), 72);
    // Taken out of the model, they leave the view; they are not destroyed.
    set(list, "model", OvTevValue(0.0));
    // The item does not go back to `holder`, its parent before the view took it.
    EXPECT_EQ(a->parentItem(), nullptr);
    EXPECT_EQ(byId<OvSornItem>("b"), b);
}

// Ten items 50 wide in a view 200 wide.
const char* tabs = "ListView { id: list; width: 200; height: 20; orientation: ListView.Horizontal\n"
                   " model: 10; delegate: Item { width: 50; height: 20 } }";

TEST_F(ListViews, ApplyRangeKeepsTheCurrentItemInTheBand) {
    make(tabs);
    auto* list = byId<OvSornListView>("list");
    list->setHighlightRangeMode(OvSornItemView::ApplyRange);
    list->setPreferredHighlightBegin(48);
    list->setPreferredHighlightEnd(152);
    struct Step {
        int current;
        double contentX;
    };
    // Item i lies at 50 i to 50 i + 50; the band is contentX + 48 to contentX + 152.
    const Step steps[] = {{5, 148}, {4, 148}, {2, 52}, {0, 0}, {9, 300}, {8, 300}, {6, 252}};
    for (const Step& s : steps) {
        list->setCurrentIndex(s.current);
        EXPECT_EQ(list->contentX(), s.contentX) << s.current;
        EXPECT_EQ(list->contentItem()->x(), -s.contentX) << s.current;
    }
    // A band that starts after it ends is taken as given.
    list->setWidth(80);
    // The band now begins at 48 and ends at 32. Item 3 spans 150 to 200, and its start is put at
    // the band's beginning; lining up its end would give 200 - 32 = 168.
    list->setPreferredHighlightEnd(32);
    list->setCurrentIndex(3);
    EXPECT_EQ(list->contentX(), 150 - 48);
}

// The content moves by the least that shows the whole item. Item 5 ends at 300, so a view of 200
// starts at 100; item 3 at 150 to 200 is already in sight; item 1 starts at 50, so the view goes
// back to there. Index -1 clears the current item and moves nothing.
TEST_F(ListViews, WithoutARangeTheCurrentItemIsMadeVisible) {
    make(tabs);
    auto* list = byId<OvSornListView>("list");
    list->setCurrentIndex(5);
    EXPECT_EQ(list->contentX(), 100);
    list->setCurrentIndex(3);
    EXPECT_EQ(list->contentX(), 100);
    list->setCurrentIndex(1);
    EXPECT_EQ(list->contentX(), 50);
    list->setCurrentIndex(-1);
    EXPECT_EQ(list->contentX(), 50);
    EXPECT_EQ(list->currentItem(), nullptr);
}

TEST_F(ListViews, AViewThatGrowsShowsNoRoomPastTheContentsEnd) {
    make(tabs);
    auto* list = byId<OvSornListView>("list");
    list->setCurrentIndex(9);
    EXPECT_EQ(list->contentX(), 300);
    // 500 of content: a view of 400 starts at 100 at most, one of 600 at 0.
    list->setWidth(400);
    EXPECT_EQ(list->contentX(), 100);
    list->setWidth(600);
    EXPECT_EQ(list->contentX(), 0);
    // Shrinking leaves the position where it is.
    list->setWidth(200);
    // Item 9 is still current and lies at 450, out of sight, but a resize does not scroll back to
    // it.
    EXPECT_EQ(list->contentX(), 0);
}

TEST_F(ListViews, StrictRangeMovesOverTheMoveDurationOnTheSceneClock) {
    make(tabs);
    auto* list = byId<OvSornListView>("list");
    list->setHighlightRangeMode(OvSornItemView::StrictlyEnforceRange);
    list->setHighlightMoveDuration(250);
    EXPECT_EQ(list->contentX(), 0);
    list->setCurrentIndex(2);
    // Setting the index only starts the move; the position changes when the clock advances.
    EXPECT_EQ(list->contentX(), 0);
    OvSornAnimationClock* clock = OvSornAnimationClock::instance();
    clock->advance(125);
    // Item 2 lies at 100, and half of the 250 has passed, so the content is halfway there.
    EXPECT_EQ(list->contentX(), 50);
    // A new index on the way starts from where the content is.
    list->setCurrentIndex(4);
    // The new move gets the full duration again: half of it covers half the way from 50 to 200,
    // which is 125.
    clock->advance(125);
    EXPECT_EQ(list->contentX(), 50 + (200 - 50) / 2.0);
    clock->advance(125);
    EXPECT_EQ(list->contentX(), 200);
    // Time past the end of a move must not carry the content beyond its target.
    clock->advance(1000);
    EXPECT_EQ(list->contentX(), 200);
    // The strict range holds the last item at the start too, past the content's end.
    list->setHighlightMoveDuration(0);
    // With a duration of 0 the move is done at once, with no advance of the clock. Without the
    // strict range the position would stop at 500 - 200 = 300.
    list->setCurrentIndex(9);
    EXPECT_EQ(list->contentX(), 450);
}

TEST_F(ListViews, ADelegateThatIsNoItemIsReportedAndLeavesItsPlaceEmpty) {
    make("ListView { id: list; model: 2; delegate: Translate { x: 1 } }");
    auto* list = byId<OvSornListView>("list");
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemAt(0), nullptr);
    EXPECT_NE(messages.find("a delegate must be an item"), std::string::npos) << messages;
    messages.clear();
}

} // namespace
