// SplitView: handles between its items with their pictures by state, the implicit size from the
// implicit content size, and dragging a handle within the items' bounds.
#include "support.h"

#include <orva/sorn/ovsornwindow.h>
#include <orva/templates/ovsornsplitview.h>

namespace {

// Builds small split views from markup and checks where their items and handles lie, at rest and
// after pointer input. makeShown puts the view into the fixture's window, and the tests send
// moves, presses and releases through that window. The view is given no position, so a handle's x
// or y in the view serves directly as a window coordinate. Results are read back from the handles
// or by evaluating expressions such as a.width on the view.
class SplitViewTest : public ButtonsTest {
protected:
    // A view of three items in a window, so that the pointer reaches it.
    OvSornSplitView* makeShown(const std::string& settings, const std::string& items) {
        // The newline after the settings ends the last of them, so callers may leave out a closing
        // semicolon. Callers must check the result, which is null when the markup yields no split
        // view.
        auto* view =
            ovobject_cast<OvSornSplitView*>(make("SplitView { " + settings + "\n" + items + " }"));
        if (!view) return nullptr;
        window.setWidth(400);
        window.setHeight(300);
        view->setParentItem(window.contentItem());
        return view;
    }
    OvSornWindow window;
};
BUTTONS_TEST_SUITE(SplitViewTest);

// Every size differs between items and between axes, so mixing up an item or an orientation
// changes the expected numbers.
const char* const threeItems = "Item { id: a; implicitWidth: 50; implicitHeight: 20 }\n"
                               "Item { id: b; implicitWidth: 70; implicitHeight: 40 }\n"
                               "Item { id: c; implicitWidth: 30; implicitHeight: 10 }";

TEST_P(SplitViewTest, OneHandleOfSixBySixBetweenEachTwoItemsInBothOrientations) {
    for (bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        OvSornSplitView* view = makeShown(std::string("width: 300; height: 200; orientation: ") +
                                              (vertical ? "Orva.Vertical" : "Orva.Horizontal"),
                                          threeItems);
        ASSERT_TRUE(view);
        const std::vector<OvSornItem*> handles = view->handleItems();
        ASSERT_EQ(handles.size(), 2u);
        for (OvSornItem* handle : handles) {
            EXPECT_EQ(handle->implicitWidth(), 6);
            EXPECT_EQ(handle->implicitHeight(), 6);
            // Across the view a handle spans it; along, it keeps its picture's size.
            EXPECT_EQ(handle->width(), vertical ? 300 : 6);
            EXPECT_EQ(handle->height(), vertical ? 6 : 200);
            EXPECT_EQ(activeWords(handle),
                      std::vector<std::string>{vertical ? "vertical" : "horizontal"});
            EXPECT_EQ(pickedFile(handle), "splitview-handle.png");
        }
        // a (50) | handle | b | handle | c (30); the last item fills.
        auto* a = ovobject_cast<OvSornItem*>(object(view, "a"));
        auto* b = ovobject_cast<OvSornItem*>(object(view, "b"));
        auto* c = ovobject_cast<OvSornItem*>(object(view, "c"));
        ASSERT_TRUE(a && b && c);
        const double length = vertical ? 200 : 300;
        auto at = [vertical](OvSornItem* i) { return vertical ? i->y() : i->x(); };
        auto size = [vertical](OvSornItem* i) { return vertical ? i->height() : i->width(); };
        // Horizontally a covers 0 to 50, its handle 50 to 56, b 56 to 126, the second handle 126
        // to 132, and c the 168 left up to 300. Vertically the borders are 20, 26, 66 and 72, and
        // c takes the 128 up to 200.
        EXPECT_EQ(size(a), vertical ? 20 : 50);
        EXPECT_EQ(at(handles[0]), size(a));
        EXPECT_EQ(at(b), size(a) + 6);
        EXPECT_EQ(size(b), vertical ? 40 : 70);
        EXPECT_EQ(at(handles[1]), at(b) + size(b));
        EXPECT_EQ(at(c), at(handles[1]) + 6);
        EXPECT_EQ(at(c) + size(c), length);
        EXPECT_EQ(vertical ? c->width() : c->height(), vertical ? 300 : 200);
    }
}

TEST_P(SplitViewTest, ImplicitSizeIsTheImplicitContentSize) {
    struct Case {
        const char* orientation;
        double width, height;
    };
    // Along: the items' preferred (else implicit) sizes and the two handles; across: the largest.
    for (const Case& c : {Case{"Orva.Horizontal", 50 + 6 + 100 + 6 + 30, 40},
                          Case{"Orva.Vertical", 70, 20 + 6 + 40 + 6 + 15}}) {
        // Horizontally this gives 192 by 40, vertically 70 by 87. The preferred width of 100
        // counts only along the split, so the vertical view stays 70 wide, and the minimum height
        // lifts the third item from 10 to 15.
        OvObject* view =
            make(std::string("SplitView { orientation: ") + c.orientation +
                 "\nItem { implicitWidth: 50; implicitHeight: 20 }\n"
                 "Item { implicitWidth: 70; implicitHeight: 40; SplitView.preferredWidth: 100 }\n"
                 "Item { implicitWidth: 30; implicitHeight: 10; SplitView.minimumHeight: 15 } }");
        ASSERT_TRUE(view);
        EXPECT_EQ(number(view, "implicitContentWidth"), c.width) << c.orientation;
        EXPECT_EQ(number(view, "implicitContentHeight"), c.height) << c.orientation;
        EXPECT_EQ(number(view, "implicitWidth"), c.width) << c.orientation;
        EXPECT_EQ(number(view, "implicitHeight"), c.height) << c.orientation;
        EXPECT_EQ(number(view, "implicitBackgroundWidth"), 0);
        EXPECT_EQ(number(view, "leftPadding") + number(view, "topInset"), 0);
    }
    // Without items nor handles the content, and so the view, has no size.
    OvObject* empty = make("SplitView { }");
    ASSERT_TRUE(empty);
    EXPECT_EQ(number(empty, "implicitWidth"), 0);
    EXPECT_EQ(number(empty, "implicitHeight"), 0);
}

TEST_P(SplitViewTest, PressingOneHandleMarksThatOneAndHoveringFollowsThePointer) {
    OvSornSplitView* view = makeShown("width: 300; height: 200", threeItems);
    ASSERT_TRUE(view);
    const std::vector<OvSornItem*> handles = view->handleItems();
    ASSERT_EQ(handles.size(), 2u);
    // The middle of each 6 wide handle: 50 + 3 = 53 and 126 + 3 = 129.
    const double first = handles[0]->x() + 3, second = handles[1]->x() + 3;
    using Words = std::vector<std::string>;
    window.pointerMove(second, 100);
    EXPECT_EQ(shown(view, "hovered"), "true");
    EXPECT_EQ(activeWords(handles[0]), Words{"horizontal"});
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(activeWords(handles[1]), (Words{"horizontal", "hovered"}));
    EXPECT_EQ(pickedFile(handles[1]), "splitview-handle-hovered.png");
    // No move comes before this press, so the press itself has to carry the hover over from the
    // second handle.
    EXPECT_TRUE(window.pointerPress(first, 100));
    EXPECT_EQ(shown(handles[0], "T.SplitHandle.pressed"), "true");
    EXPECT_EQ(activeWords(handles[0]), (Words{"horizontal", "pressed", "hovered"}));
    EXPECT_EQ(activeWords(handles[1]), Words{"horizontal"});
    window.pointerRelease(first, 100);
    EXPECT_EQ(activeWords(handles[0]), (Words{"horizontal", "hovered"}));
    // Over an item no handle is hovered; leaving the window neither.
    window.pointerMove(20, 100);
    EXPECT_EQ(activeWords(handles[0]), Words{"horizontal"});
    EXPECT_FALSE(window.pointerPress(20, 100));
    EXPECT_EQ(activeWords(handles[0]), Words{"horizontal"});
    window.pointerRelease(20, 100);
    EXPECT_EQ(pickedFile(handles[0]), "splitview-handle.png");
    window.pointerLeave();
    EXPECT_EQ(shown(view, "hovered"), "false");
}

TEST_P(SplitViewTest, DisabledAndMirroredWordsAndHoverNotCombinedWithEnabled) {
    OvSornSplitView* view = makeShown("width: 300; height: 200; mirrored: true", threeItems);
    ASSERT_TRUE(view);
    OvSornItem* handle = view->handleItems().at(0);
    // Read from the handle, so the test does not depend on where mirroring puts it.
    window.pointerMove(handle->x() + 3, 100);
    EXPECT_EQ(shown(handle, "T.SplitHandle.hovered"), "true");
    // Disabled under a resting pointer, the handle keeps its hovered state and its word.
    set(view, "enabled", "false");
    EXPECT_EQ(activeWords(handle),
              (std::vector<std::string>{"horizontal", "disabled", "mirrored", "hovered"}));
    // A disabled view takes no pointer.
    window.pointerMove(handle->x() + 4, 100);
    // One pixel further is still on the 6 wide handle, so the hover ends because the view is
    // disabled, not because the pointer left.
    EXPECT_EQ(activeWords(handle),
              (std::vector<std::string>{"horizontal", "disabled", "mirrored"}));
    EXPECT_EQ(pickedFile(handle), "splitview-handle-disabled.png");
    EXPECT_FALSE(window.pointerPress(handle->x() + 3, 100));
    EXPECT_EQ(shown(handle, "T.SplitHandle.pressed"), "false");
}

// Dragging the first handle of a view 300 long: a (from 50), b (from 70), c fills.
struct DragCase {
    const char* name;
    const char* aBounds; // attached settings of a
    const char* bBounds; // of b
    // Positive is towards the end of the view, growing a and shrinking b; the pointer may travel
    // further than the handle can follow.
    double by;           // how far the handle is dragged
    // With the two handles of 6 these add up to 300, as in 80 + 40 + 168 + 12.
    double a, b, c;      // the sizes after the drag
};

class SplitViewDrag : public SplitViewTest {};

TEST_P(SplitViewDrag, DraggingAHandleResizesTheItemsOnItsTwoSidesWithinTheirBounds) {
    // A drag only moves size between the two neighbours: where c fills, a and b share 120 and c
    // keeps 300 - 120 - 12 = 168. A bound on either item stops both: with b at least 60, a drag of
    // 30 moves the handle just 10, giving 60 and 60. Where b fills, it starts at 300 - 50 - 30 -
    // 12 = 208, and a drag of 30 leaves 80 and 178.
    static const DragCase cases[] = {
        {"Freely", "", "", 30, 80, 40, 168},
        {"BackFreely", "", "", -20, 30, 90, 168},
        {"StopsAtTheMinimumBefore", "SplitView.minimumWidth: 40", "", -30, 40, 80, 168},
        {"StopsAtTheMaximumBefore", "SplitView.maximumWidth: 60", "", 30, 60, 60, 168},
        {"StopsAtTheMinimumAfter", "", "SplitView.minimumWidth: 60", 30, 60, 60, 168},
        {"StopsAtTheMaximumAfter", "", "SplitView.maximumWidth: 80", -30, 40, 80, 168},
        {"NeverBelowZero", "", "", -200, 0, 120, 168},
        {"NoRoomToMove", "SplitView.minimumWidth: 50", "SplitView.minimumWidth: 70", 20, 50, 70,
         168},
        {"NextToTheFillingItem", "", "SplitView.fillWidth: true", 30, 80, 178, 30},
    };
    // Each case along both orientations of a square view: widths become heights.
    auto across = [](std::string text, bool vertical) {
        // The capital W matches implicitWidth, minimumWidth, maximumWidth and fillWidth alike. The
        // loop ends because the replacement contains no Width; in a horizontal run it is never
        // entered.
        for (std::size_t at; vertical && (at = text.find("Width")) != std::string::npos;)
            text.replace(at, 5, "Height");
        return text;
    };
    for (bool vertical : {false, true})
        for (const DragCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (vertical ? " vertically" : ""));
            OvSornSplitView* view =
                makeShown(std::string("width: 300; height: 300; orientation: ") +
                              (vertical ? "Orva.Vertical" : "Orva.Horizontal"),
                          across(std::string("Item { id: a; implicitWidth: 50; ") + c.aBounds +
                                     " }\nItem { id: b; implicitWidth: 70; " + c.bBounds +
                                     " }\nItem { id: c; implicitWidth: 30 }",
                                 vertical));
            ASSERT_TRUE(view);
            OvSornItem* handle = view->handleItems().at(0);
            const double start = (vertical ? handle->y() : handle->x()) + 3;
            auto point = [vertical](double along) {
                return vertical ? std::pair{50.0, along} : std::pair{along, 50.0};
            };
            const auto [pressX, pressY] = point(start);
            ASSERT_TRUE(window.pointerPress(pressX, pressY));
            // Two moves make up the drag, and they must not pile up: adding 15 and then 30 would
            // leave a at 95 instead of 80.
            const auto [halfX, halfY] = point(start + c.by / 2);
            window.pointerMove(halfX, halfY);
            const auto [endX, endY] = point(start + c.by);
            // The drag goes on outside the handle and the window: from 53 a drag of -200 ends at
            // -147, and a still shrinks to 0.
            window.pointerMove(endX, endY);
            window.pointerRelease(endX, endY);
            const std::string size = vertical ? ".height" : ".width";
            EXPECT_EQ(number(view, "a" + size), c.a);
            EXPECT_EQ(number(view, "b" + size), c.b);
            EXPECT_EQ(number(view, "c" + size), c.c);
            EXPECT_EQ(number(view, vertical ? "c.y" : "c.x") + number(view, "c" + size), 300);
            EXPECT_EQ(shown(handle, "T.SplitHandle.pressed"), "false");
        }
}
BUTTONS_TEST_SUITE(SplitViewDrag);

TEST_P(SplitViewTest, ADraggedSizeIsThePreferredSizeAndStaysWhenTheViewResizes) {
    OvSornSplitView* view = makeShown("width: 300; height: 200", threeItems);
    ASSERT_TRUE(view);
    OvSornItem* handle = view->handleItems().at(0);
    window.pointerPress(handle->x() + 3, 50);
    // There is no move in between, so the release point has to count as the last step of the drag:
    // 23 - 3 = 20 pixels, taking a from 50 to 70 and b from 70 to 50.
    window.pointerRelease(handle->x() + 23, 50);
    EXPECT_EQ(number(view, "a.SplitView.preferredWidth"), 70);
    EXPECT_EQ(number(view, "b.SplitView.preferredWidth"), 50);
    set(view, "width", "400");
    EXPECT_EQ(number(view, "a.width"), 70);
    EXPECT_EQ(number(view, "b.width"), 50);
    // The filling item takes all of the 100 that the view gained, growing from 168 to 268.
    EXPECT_EQ(number(view, "c.width"), 400 - 70 - 6 - 50 - 6);
    // A hidden item gives up its place and its handle.
    set(object(view, "b"), "visible", "false");
    // The handle after b stays in the list but is hidden, so c follows a and one handle: 70 + 6 =
    // 76.
    EXPECT_FALSE(view->handleItems().at(1)->isVisible());
    EXPECT_EQ(number(view, "c.x"), 76);
}

TEST_P(SplitViewTest, WithoutAHandleItemTheItemsLieSideBySide) {
    for (const char* handle : {"handle: null", "handle: Translate { }"}) {
        SCOPED_TRACE(handle);
        std::vector<std::string> reported;
        engine->setMessageHandler([&reported](const std::string& m) { reported.push_back(m); });
        OvSornSplitView* view =
            makeShown(std::string("width: 300; height: 200; ") + handle, threeItems);
        ASSERT_TRUE(view);
        EXPECT_TRUE(view->handleItems().empty());
        // With no handles to add, the borders are 50 and 50 + 70 = 120, c fills the remaining 180,
        // and the implicit width is 50 + 70 + 30 = 150.
        EXPECT_EQ(number(view, "b.x"), 50);
        EXPECT_EQ(number(view, "c.x"), 120);
        EXPECT_EQ(number(view, "c.width"), 180);
        EXPECT_EQ(number(view, "implicitWidth"), 150);
        EXPECT_FALSE(window.pointerPress(50, 100));
        window.pointerRelease(50, 100);
        // A handle that is no item is reported once.
        if (std::string(handle) != "handle: null") {
            // Three items would need two handles, yet one message is expected for the view, not
            // one for each gap.
            ASSERT_EQ(reported.size(), 1u);
            EXPECT_NE(reported.front().find("SplitView: a handle must be an item"),
                      std::string::npos)
                << reported.front();
        }
    }
}

} // namespace
