// SelectionRectangle: two separate handles from one component, shown on the selection's corners
// while it is active, with the slider-handle pictures whose words only pressing, dragging and
// hovering change; dragging a handle or across the table changes the selection.
#include "support.h"

#include <orva/sorn/ovsorntableview.h>
#include <orva/sorn/ovsornwindow.h>
#include <orva/templates/ovsornselectionrectangle.h>

namespace {

// A 3 by 3 table of 60 by 40 cells at (20, 20) of the window, and its selection rectangle.
class SelectionRectangleTest : public ButtonsTest {
protected:
    void SetUp() override {
        ButtonsTest::SetUp();
        window.setWidth(400);
        window.setHeight(300);
    }
    void TearDown() override {
        EXPECT_TRUE(engine->messages().empty()) << engine->messages().front();
        ButtonsTest::TearDown();
    }
    bool makeTable(const std::string& settings = {}) {
        auto* doc = ovobject_cast<OvSornItem*>(
            make("Item { TableView { id: table; x: 20; y: 20; width: 300; height: 200\n"
                 "  model: [[0, 0, 0], [0, 0, 0], [0, 0, 0]]\n"
                 "  delegate: Rectangle { implicitWidth: 60; implicitHeight: 40 } }\n"
                 " SelectionRectangle { id: selection; target: table; " +
                 settings + " } }"));
        if (!doc) return false;
        doc->setParentItem(window.contentItem());
        table = ovobject_cast<OvSornTableView*>(object(doc, "table"));
        rectangle = ovobject_cast<OvSornSelectionRectangle*>(object(doc, "selection"));
        return table && rectangle && topLeft() && bottomRight();
    }
    OvSornItem* topLeft() const { return rectangle->handle(OvSornSelectionRectangle::TopLeft); }
    OvSornItem* bottomRight() const {
        return rectangle->handle(OvSornSelectionRectangle::BottomRight);
    }
    // The centre of a handle in window coordinates.
    static double centreX(const OvSornItem* h) { return 20 + h->x() + h->width() / 2; }
    static double centreY(const OvSornItem* h) { return 20 + h->y() + h->height() / 2; }

    OvSornWindow window;
    OvSornTableView* table = nullptr;
    OvSornSelectionRectangle* rectangle = nullptr;
};
BUTTONS_TEST_SUITE(SelectionRectangleTest);

const std::vector<std::string> atRest{"horizontal", "focused"};

TEST_P(SelectionRectangleTest, OneComponentMakesTwoSeparateHandles) {
    ASSERT_TRUE(makeTable());
    EXPECT_EQ(shown(rectangle, "topLeftHandle === bottomRightHandle"), "true");
    ASSERT_NE(topLeft(), bottomRight());
    for (OvSornItem* h : {topLeft(), bottomRight()}) {
        EXPECT_EQ(h->parentItem(), table->contentItem());
        EXPECT_EQ(object(h, "SelectionRectangle.control"), rectangle);
        EXPECT_EQ(shown(h, "SelectionRectangle.dragging"), "false");
    }
    EXPECT_NE(object(topLeft(), "tapHandler"), object(bottomRight(), "tapHandler"));
    EXPECT_NE(object(topLeft(), "hoverHandler"), object(bottomRight(), "hoverHandler"));
    // An item that is no handle has no rectangle.
    EXPECT_EQ(shown(table, "SelectionRectangle.control"), "null");
}

TEST_P(SelectionRectangleTest, HandlesShowOnTheCornersOnlyWhileActive) {
    ASSERT_TRUE(makeTable());
    EXPECT_EQ(shown(rectangle, "active"), "false");
    EXPECT_FALSE(topLeft()->isVisible());
    EXPECT_FALSE(bottomRight()->isVisible());
    table->selectCells(1, 1, 2, 2);
    EXPECT_EQ(shown(rectangle, "active"), "true");
    EXPECT_TRUE(topLeft()->isVisible());
    EXPECT_TRUE(bottomRight()->isVisible());
    // With the default set each handle is 22 by 22, centred on its corner.
    for (OvSornItem* h : {topLeft(), bottomRight()}) {
        EXPECT_EQ(h->width(), 22);
        EXPECT_EQ(h->height(), 22);
    }
    EXPECT_EQ(topLeft()->x(), 60 - 11);
    EXPECT_EQ(topLeft()->y(), 40 - 11);
    EXPECT_EQ(bottomRight()->x(), 180 - 11);
    EXPECT_EQ(bottomRight()->y(), 120 - 11);
    table->clearSelection();
    EXPECT_EQ(shown(rectangle, "active"), "false");
    EXPECT_FALSE(topLeft()->isVisible());
    EXPECT_FALSE(bottomRight()->isVisible());
}

TEST_P(SelectionRectangleTest, ATargetThatGoesAwayEndsTheSelection) {
    ASSERT_TRUE(makeTable());
    table->selectCells(0, 0, 1, 1);
    ASSERT_EQ(shown(rectangle, "active"), "true");
    delete table;
    EXPECT_EQ(shown(rectangle, "active"), "false");
    EXPECT_EQ(shown(rectangle, "target"), "null");
    for (OvSornItem* h : {topLeft(), bottomRight()}) {
        ASSERT_TRUE(h); // the rectangle keeps its handles
        EXPECT_FALSE(h->isVisible());
        EXPECT_EQ(h->parentItem(), nullptr);
    }
}

TEST_P(SelectionRectangleTest, DisabledOrMirroredLeavesThePicturesAlone) {
    for (const char* settings :
         {"", "enabled: false", "mirrored: true", "enabled: false; mirrored: true"}) {
        ASSERT_TRUE(makeTable(settings)) << settings;
        for (OvSornItem* h : {topLeft(), bottomRight()}) {
            EXPECT_EQ(activeWords(h), atRest) << settings;
            // The default set has a "focused" variant but none with "horizontal".
            EXPECT_EQ(pickedFile(h), "slider-handle-focused.png") << settings;
        }
    }
}

TEST_P(SelectionRectangleTest, PressingOrDraggingAHandlePressesIt) {
    ASSERT_TRUE(makeTable());
    table->selectCells(1, 1, 1, 1);
    OvSornItem* h = bottomRight();
    const double x = centreX(h), y = centreY(h);
    EXPECT_EQ(x, 20 + 120);
    EXPECT_EQ(y, 20 + 80);
    // A press without a drag: the tap handler's press.
    EXPECT_TRUE(window.pointerPress(x, y));
    EXPECT_EQ(activeWords(h),
              (std::vector<std::string>{"horizontal", "pressed", "focused", "hovered"}));
    EXPECT_EQ(shown(h, "SelectionRectangle.dragging"), "false");
    EXPECT_EQ(activeWords(topLeft()), atRest);
    // Dragging past the tap's threshold: the handle's own dragging flag keeps it pressed, and
    // its corner follows the pointer to the cell below it.
    window.pointerMove(x + 60, y + 40);
    EXPECT_EQ(shown(object(h, "tapHandler"), "pressed"), "false");
    EXPECT_EQ(shown(h, "SelectionRectangle.dragging"), "true");
    EXPECT_EQ(shown(topLeft(), "SelectionRectangle.dragging"), "false");
    EXPECT_EQ(shown(rectangle, "dragging"), "true");
    window.pointerMove(x + 60, y + 40); // the handle has come under the pointer
    EXPECT_EQ(activeWords(h),
              (std::vector<std::string>{"horizontal", "pressed", "focused", "hovered"}));
    EXPECT_EQ(pickedFile(topLeft()), "slider-handle-focused.png");
    EXPECT_EQ(table->selection(), (OvSornTableView::CellRange{1, 1, 2, 2}));
    EXPECT_EQ(centreX(h), 20 + 180);
    window.pointerRelease(x + 60, y + 40);
    EXPECT_EQ(shown(h, "SelectionRectangle.dragging"), "false");
    EXPECT_EQ(shown(rectangle, "dragging"), "false");
    EXPECT_EQ(activeWords(h), (std::vector<std::string>{"horizontal", "focused", "hovered"}));
    window.pointerLeave();
    EXPECT_EQ(activeWords(h), atRest);
    // The top-left handle moves the other corner.
    const OvSornItem* t = topLeft();
    window.pointerPress(centreX(t), centreY(t));
    window.pointerMove(25, 25);
    window.pointerRelease(25, 25);
    EXPECT_EQ(table->selection(), (OvSornTableView::CellRange{0, 0, 2, 2}));
}

TEST_P(SelectionRectangleTest, HoveringAHandleHoversOnlyThatOne) {
    ASSERT_TRUE(makeTable());
    table->selectCells(0, 0, 1, 1);
    OvSornItem* h = topLeft();
    window.pointerMove(centreX(h), centreY(h));
    EXPECT_EQ(activeWords(h), (std::vector<std::string>{"horizontal", "focused", "hovered"}));
    EXPECT_EQ(pickedFile(h), "slider-handle-focused-hovered.png");
    EXPECT_EQ(activeWords(bottomRight()), atRest);
}

TEST_P(SelectionRectangleTest, DraggingAcrossTheTableSelectsAndATapClears) {
    ASSERT_TRUE(makeTable());
    // A move within the threshold selects nothing yet.
    window.pointerPress(30, 30);
    window.pointerMove(35, 30);
    EXPECT_FALSE(table->hasSelection());
    window.pointerMove(150, 110); // column 2, row 2
    EXPECT_EQ(shown(rectangle, "dragging"), "true");
    EXPECT_EQ(table->selection(), (OvSornTableView::CellRange{0, 0, 2, 2}));
    window.pointerMove(90, 70); // back to column 1, row 1
    EXPECT_EQ(table->selection(), (OvSornTableView::CellRange{0, 0, 1, 1}));
    window.pointerRelease(90, 70);
    EXPECT_EQ(shown(rectangle, "dragging"), "false");
    EXPECT_EQ(shown(rectangle, "active"), "true");
    // A tap elsewhere on the table clears the selection.
    window.pointerPress(250, 150);
    window.pointerRelease(250, 150);
    EXPECT_EQ(shown(rectangle, "active"), "false");
}

TEST_P(SelectionRectangleTest, ADisabledRectangleTakesNoPresses) {
    ASSERT_TRUE(makeTable("enabled: false"));
    table->selectCells(0, 0, 0, 0);
    const OvSornItem* h = bottomRight();
    window.pointerPress(centreX(h), centreY(h));
    window.pointerMove(centreX(h) + 100, centreY(h) + 60);
    window.pointerRelease(centreX(h) + 100, centreY(h) + 60);
    EXPECT_EQ(table->selection(), (OvSornTableView::CellRange{0, 0, 0, 0}));
    window.pointerPress(30, 30);
    window.pointerRelease(30, 30);
    EXPECT_TRUE(table->hasSelection());
}

} // namespace
