// Table views: cells per model shape with their required properties, the grid sized from the
// cells' implicit sizes, no cells while the view has no size, and a view that follows another.

#include "viewdocument.h"

#include <orva/sorn/ovsorntableview.h>

#include <cmath>

namespace {

using TableViews = ViewDocument;

// One model, written as the source text that follows `model:`, with the grid it has to produce.
// `texts` needs rows times columns entries, since the test looks them up by reading-order
// position.
struct ShapeCase {
    const char* name;
    // Pasted into the document as it stands, so string values inside a list bring their own
    // quotes.
    const char* model;
    int rows, columns;
    // Per cell in reading order, `model.display` or, for records, `model.name`.
    std::vector<std::string> texts;
};

class TableModelShapes : public ViewDocument, public ::testing::WithParamInterface<ShapeCase> {};

// Builds one table per case and checks every cell of the grid in turn, both through the C++
// accessors and through expressions evaluated in the cell's own scope.
TEST_P(TableModelShapes, CellsGetTheirPlaceAndValue) {
    const ShapeCase& c = GetParam();
    // The delegate's `text` takes `model.name` when the entry has one and falls back to
    // `model.display`, so the same delegate serves records and plain values.
    make(std::string("TableView { id: table; width: 200; height: 100; model: ") + c.model +
         "\n delegate: Item {\n"
         "  required property var model\n  required property int row\n"
         "  required property int column\n  required property int index\n"
         "  property var text: model.name !== undefined ? model.name : model.display\n"
         "  implicitWidth: 20; implicitHeight: 10 } }");
    auto* table = byId<OvSornTableView>("table");
    ASSERT_TRUE(table);
    // The sizes are asserted rather than expected because the loops below use them to index
    // `c.texts`; a wrong grid has to stop the test here.
    ASSERT_EQ(table->rows(), c.rows);
    ASSERT_EQ(table->columns(), c.columns);
    EXPECT_EQ(print("table.rows + ',' + table.columns"),
              "\"" + std::to_string(c.rows) + "," + std::to_string(c.columns) + "\"");
    for (int r = 0; r < c.rows; ++r) {
        for (int col = 0; col < c.columns; ++col) {
            OvSornItem* cell = table->itemAt(col, r);
            ASSERT_TRUE(cell) << r << "," << col;
            // In the two by two case, the cell at row 1, column 0 has index 1 * 2 + 0 = 2 and so
            // must show "c".
            const int index = r * c.columns + col;
            EXPECT_EQ(print(cell, "row"), std::to_string(r));
            EXPECT_EQ(print(cell, "column"), std::to_string(col));
            EXPECT_EQ(print(cell, "index"), std::to_string(index));
            // Strings print with their quotes and numbers without, which is why the expected texts
            // hold `"p"` in quotes but a bare 4.
            EXPECT_EQ(print(cell, "text"), c.texts[std::size_t(index)]) << r << "," << col;
            EXPECT_EQ(cell->parentItem(), table->contentItem());
        }
    }
    // One past the last column, one past the last row and a negative column each give null instead
    // of wrapping into a neighbouring row.
    EXPECT_EQ(table->itemAt(c.columns, 0), nullptr);
    EXPECT_EQ(table->itemAt(0, c.rows), nullptr);
    EXPECT_EQ(table->itemAt(-1, 0), nullptr);
    EXPECT_TRUE(messages.empty()) << messages;
}

// The last argument turns the case's `name` into the test name. GoogleTest needs these names to be
// unique and made of letters, digits or underscores, so a new case must keep to that.
INSTANTIATE_TEST_SUITE_P(
    Shapes, TableModelShapes,
    ::testing::Values(
        ShapeCase{"Count", "3", 3, 1, {"0", "1", "2"}},
        ShapeCase{"ListOfValues", "[\"p\", 4]", 2, 1, {"\"p\"", "4"}},
        ShapeCase{"ListOfRows",
                  "[[\"a\", \"b\"], [\"c\", \"d\"]]",
                  2,
                  2,
                  {"\"a\"", "\"b\"", "\"c\"", "\"d\""}},
        ShapeCase{"Records", "[{name: \"x\"}, {name: \"y\"}]", 2, 1, {"\"x\"", "\"y\""}},
        ShapeCase{"RowsOfRecords", "[[{name: \"x\"}, {name: \"y\"}]]", 1, 2, {"\"x\"", "\"y\""}}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

TEST_F(TableViews, AShortRowHasNoCellsPastItsEnd) {
    // A long row beside many short ones: the grid is wide, the cells only as many as the values.
    std::string rows = "[[0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]";
    // With the first row of twelve values this makes 201 rows, and that first row alone sets the
    // column count.
    for (int i = 0; i < 200; ++i)
        rows += ", [1]";
    make("TableView { id: table; width: 50; height: 50; model: " + rows +
         "]\n"
         " delegate: Item { required property int index; implicitWidth: 5; implicitHeight: 5 } }");
    auto* table = byId<OvSornTableView>("table");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows(), 201);
    EXPECT_EQ(table->columns(), 12);
    // That is 212 cells, where a filled grid would have 201 * 12 = 2412. Anything that walks the
    // grid must therefore cope with places that have no cell.
    EXPECT_EQ(table->contentItem()->childItems().size(), 12u + 200u);
    EXPECT_TRUE(table->itemAt(11, 0));
    // Column 1 of row 1 lies inside the grid, yet the row has a single value, so there is nothing
    // to return.
    EXPECT_FALSE(table->itemAt(1, 1));
    ASSERT_TRUE(table->itemAt(0, 2));
    // Row 0 uses indices 0 to 11 and row 1 uses 12, so row 2 starts at 13. The formula row *
    // columns + column would give 24 and holds only when every row is full.
    EXPECT_EQ(print(table->itemAt(0, 2), "index"), "13"); // reading order over the cells made
    // Twelve columns of 5 with no spacing set.
    EXPECT_EQ(table->contentWidth(), 60);
    EXPECT_EQ(table->contentHeight(), 201 * 5);
    // Selecting covers the grid; only cells that exist are told.
    table->selectCells(0, 0, 11, 200);
    // The far corner (11, 200) has no cell itself; the selection must still reach the one cell
    // that row 200 has.
    EXPECT_EQ(print(table->itemAt(0, 200), "model.selected"), "true");
    EXPECT_TRUE(messages.empty()) << messages;
}

TEST_F(TableViews, EmptyModelsGiveNoCells) {
    // Two empty rows still count as a grid of 0 by 0, a string is not split into characters, and a
    // negative count acts like zero.
    for (const char* model : {"0", "[]", "[[], []]", "\"text\"", "undefined", "-2"}) {
        // Each pass builds its document before `owned` drops the previous one, so a `table`
        // pointer is good for one pass only.
        make(std::string("TableView { id: table; width: 50; height: 50; model: ") + model +
             "; delegate: Item { implicitWidth: 5; implicitHeight: 5 } }");
        auto* table = byId<OvSornTableView>("table");
        ASSERT_TRUE(table) << model;
        EXPECT_EQ(table->rows(), 0) << model;
        EXPECT_EQ(table->columns(), 0) << model;
        EXPECT_EQ(table->contentWidth(), 0) << model;
        EXPECT_EQ(table->contentHeight(), 0) << model;
        EXPECT_TRUE(table->contentItem()->childItems().empty()) << model;
    }
}

TEST_F(TableViews, ColumnsAndRowsTakeTheLargestImplicitSizes) {
    // Cell (row r, column c) wants 10 + 10c + r wide and 5 + r + c high.
    make("TableView { id: table; width: 300; height: 200; columnSpacing: 2; rowSpacing: 3\n"
         " model: [[0, 0, 0], [0, 0, 0]]\n"
         " delegate: Rectangle { required property int row; required property int column\n"
         "  implicitWidth: 10 + 10 * column + row; implicitHeight: 5 + row + column } }");
    auto* table = byId<OvSornTableView>("table");
    ASSERT_TRUE(table);
    // Column 0 has cells wanting 10 and 11, and the larger wins. Row 0 wants 5, 6 and 7 across its
    // columns, so it becomes 7 high.
    EXPECT_EQ(table->columnWidth(0), 11);
    EXPECT_EQ(table->columnWidth(1), 21);
    EXPECT_EQ(table->columnWidth(2), 31);
    EXPECT_EQ(table->rowHeight(0), 7);
    EXPECT_EQ(table->rowHeight(1), 8);
    // A column outside the grid reports -1, which no real column can have, rather than 0.
    EXPECT_EQ(table->columnWidth(3), -1);
    // The same functions called from a document: 21 + 8.
    EXPECT_EQ(print("table.columnWidth(1) + table.rowHeight(1)"), "29");
    // Spacing counts only between neighbours, so three columns have two gaps and two rows have
    // one.
    EXPECT_EQ(table->contentWidth(), 11 + 21 + 31 + 2 * 2);
    EXPECT_EQ(table->contentHeight(), 7 + 8 + 3);
    // Every cell fills its column and row.
    OvSornItem* cell = table->itemAt(2, 1);
    ASSERT_TRUE(cell);
    // The position adds up the widths and gaps before the cell: 11 + 2 + 21 + 2 = 36.
    EXPECT_EQ(cell->x(), 11 + 2 + 21 + 2);
    EXPECT_EQ(cell->y(), 7 + 3);
    EXPECT_EQ(cell->width(), 31);
    EXPECT_EQ(cell->height(), 8);
    // This cell asks for only 10 by 5 and is stretched to the size of its column and row.
    EXPECT_EQ(table->itemAt(0, 0)->width(), 11);
    EXPECT_EQ(table->itemAt(0, 0)->height(), 7);
    // A cell that grows widens its column and moves the cells after it.
    table->itemAt(1, 0)->setImplicitWidth(40);
    // The new width has to be visible to the very next read; nothing here waits for a later layout
    // pass.
    EXPECT_EQ(table->columnWidth(1), 40);
    EXPECT_EQ(cell->x(), 11 + 2 + 40 + 2);
    EXPECT_EQ(table->contentWidth(), 11 + 40 + 31 + 2 * 2);
    // The cell in the other row still wants only 21 but is widened along with its column.
    EXPECT_EQ(table->itemAt(1, 1)->width(), 40);
    // The spacing moves them too.
    set(table, "columnSpacing", OvTevValue(0));
    EXPECT_EQ(cell->x(), 11 + 40);
    EXPECT_TRUE(messages.empty()) << messages;
}

// The delegate's height is bound to the table's height, so resizing the view changes a cell's
// implicit size, which in turn changes the layout. The test checks that this chain comes to rest
// at the right size.
TEST_F(TableViews, CellsWhoseSizeFollowsTheirPlaceSettle) {
    // A cell at least as high as the view: the row height follows the view's height.
    make("TableView { id: table; width: 100; height: 10; implicitHeight: 1\n"
         " model: [[0, 0]]\n"
         " delegate: Item { implicitWidth: 30; implicitHeight: Math.max(table.height, 24) } }");
    auto* table = byId<OvSornTableView>("table");
    ASSERT_TRUE(table);
    // Math.max(10, 24) gives 24 while the view is only 10 high.
    EXPECT_EQ(table->rowHeight(0), 24);
    // The binding now gives Math.max(40, 24) = 40, and row, content and cell must all have
    // followed by the time the setter returns.
    table->setHeight(40);
    EXPECT_EQ(table->rowHeight(0), 40);
    EXPECT_EQ(table->contentHeight(), 40);
    EXPECT_EQ(table->itemAt(1, 0)->height(), 40);
}

TEST_F(TableViews, NoCellsWhileTheViewHasNoSize) {
    // One zero dimension is enough to hold the cells back, even though the height is 20.
    make("Item { TableView { id: table; width: 0; height: 20; model: 2\n"
         " delegate: Item { implicitWidth: 15; implicitHeight: 9 } } }");
    auto* table = byId<OvSornTableView>("table");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows(), 2); // the model's size is known
    EXPECT_FALSE(table->cellsLoaded());
    EXPECT_EQ(table->itemAt(0, 0), nullptr);
    EXPECT_EQ(table->contentWidth(), 0);
    EXPECT_EQ(table->contentHeight(), 0);
    // This gives the view an area for the first time, and the cells must exist as soon as the
    // setter returns.
    table->setWidth(30);
    ASSERT_TRUE(table->cellsLoaded());
    EXPECT_EQ(table->contentWidth(), 15);
    // Two rows of 9. While there were no cells there were no implicit sizes to add up, so the
    // content size was 0.
    EXPECT_EQ(table->contentHeight(), 18);
    // Once made, the cells stay when the view shrinks to nothing.
    table->setWidth(0);
    EXPECT_TRUE(table->itemAt(0, 1));
}

TEST_F(TableViews, ANewModelOrDelegateReplacesTheCells) {
    make("TableView { id: table; width: 50; height: 50; model: 2\n"
         " delegate: Item { required property int row; implicitWidth: 4; implicitHeight: 6 } }");
    auto* table = byId<OvSornTableView>("table");
    ASSERT_TRUE(table);
    // The guarded pointer turns null when its object is destroyed, so it can tell a deleted cell
    // from one that was merely taken out of the table.
    OvPointer<OvSornItem> old = table->itemAt(0, 0);
    set(table, "model", OvTevValue(3));
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(table->rows(), 3);
    // Counting the children shows that no cell of the old model was left behind beside the three
    // new ones.
    EXPECT_EQ(table->contentItem()->childItems().size(), 3u);
    EXPECT_EQ(table->contentHeight(), 18);
    EXPECT_EQ(print(table->itemAt(0, 2), "row"), "2");
    set(table, "model", OvTevValue(0));
    EXPECT_EQ(table->contentHeight(), 0);
    EXPECT_TRUE(table->contentItem()->childItems().empty());
}

TEST_F(TableViews, AFollowerTakesTheSizesAndPositionAlongItsDirection) {
    // `top` follows `table` horizontally and `side` follows it vertically. Each has one column or
    // row more than `table`, so both the shared sizes and the leftover ones can be checked.
    make("Item {\n"
         " TableView { id: table; width: 100; height: 100; model: [[0, 0], [0, 0]]\n"
         "  delegate: Item { required property int row; required property int column\n"
         "   implicitWidth: 30 + 10 * column; implicitHeight: 20 + 5 * row } }\n"
         " TableView { id: top; width: 100; height: 100; syncView: table\n"
         "  syncDirection: TableView.Horizontal; model: [[0, 0, 0]]\n"
         "  delegate: Item { implicitWidth: 12; implicitHeight: 7 } }\n"
         " TableView { id: side; width: 100; height: 100; syncView: table\n"
         "  syncDirection: TableView.Vertical; model: 3\n"
         "  delegate: Item { implicitWidth: 12; implicitHeight: 7 } } }");
    auto* table = byId<OvSornTableView>("table");
    auto* top = byId<OvSornTableView>("top");
    auto* side = byId<OvSornTableView>("side");
    ASSERT_TRUE(table && top && side);
    // Columns the sync view has take its widths; the rest keep their own.
    EXPECT_EQ(top->columnWidth(0), 30);
    // Column 1 of `table` wants 30 + 10 * 1 = 40, which replaces the 12 that the cells of `top`
    // ask for.
    EXPECT_EQ(top->columnWidth(1), 40);
    EXPECT_EQ(top->columnWidth(2), 12);
    // The height is across the sync direction, so `top` keeps the 7 of its own cells.
    EXPECT_EQ(top->rowHeight(0), 7);
    EXPECT_EQ(side->rowHeight(0), 20);
    EXPECT_EQ(side->rowHeight(1), 25);
    // `table` has no row 2 to follow.
    EXPECT_EQ(side->rowHeight(2), 7);
    EXPECT_EQ(side->columnWidth(0), 12);
    // They follow later changes of the sizes and of the content position.
    table->itemAt(1, 1)->setImplicitWidth(55);
    table->itemAt(0, 1)->setImplicitHeight(33);
    EXPECT_EQ(top->columnWidth(1), 55);
    EXPECT_EQ(side->rowHeight(1), 33);
    // The third column moves because the widths before it, 30 and 55, are those of `table`.
    EXPECT_EQ(top->itemAt(2, 0)->x(), 30 + 55);
    // `table` moves along both axes, and each follower must take only the axis it follows and
    // leave the other at 0.
    table->setContentX(15);
    table->setContentY(6);
    EXPECT_EQ(top->contentX(), 15);
    EXPECT_EQ(top->contentY(), 0);
    EXPECT_EQ(side->contentX(), 0);
    EXPECT_EQ(side->contentY(), 6);
    // Without the sync view they keep their own sizes again.
    set(top, "syncView", OvTevValue::null());
    // The width of 55 was only borrowed; the cells' own implicit width of 12 counts again.
    EXPECT_EQ(top->columnWidth(1), 12);
    EXPECT_TRUE(messages.empty()) << messages;
}

// Two views that followed each other would pass sizes and positions round without end, so the
// setter must turn down a loop, including a view following itself.
TEST_F(TableViews, ViewsThatWouldFollowEachOtherAreRefused) {
    make("Item { TableView { id: a; width: 10; height: 10 }\n"
         " TableView { id: b; width: 10; height: 10; syncView: a } }");
    auto* a = byId<OvSornTableView>("a");
    auto* b = byId<OvSornTableView>("b");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->syncView(), a);
    // `b` already follows `a`, so this would close the loop. The refused call leaves `a` with no
    // sync view.
    a->setSyncView(b);
    EXPECT_EQ(a->syncView(), nullptr);
    a->setSyncView(a);
    EXPECT_EQ(a->syncView(), nullptr);
}

} // namespace

namespace {

TEST_F(TableViews, TheSelectionIsOneRectangleOfCellsInsideTheGrid) {
    // The delegate learns of the selection in two ways, by the required property `selected` and by
    // `model.selected`, and the two must agree.
    make("TableView { id: table; width: 200; height: 200; columnSpacing: 2; rowSpacing: 4\n"
         " model: [[0, 0, 0], [0, 0, 0], [0, 0, 0]]\n"
         " delegate: Item { required property bool selected\n"
         "  property bool fromModel: model.selected\n"
         "  implicitWidth: 30; implicitHeight: 10 } }");
    auto* table = byId<OvSornTableView>("table");
    ASSERT_TRUE(table);
    // Draws the selection as nine characters, row by row, with # for a selected cell, so one
    // comparison checks the whole grid. Each call also compares both ways of reading the selection
    // in every cell.
    auto selected = [&] {
        std::string grid;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                grid += print(table->itemAt(c, r), "selected") == "true" ? '#' : '.';
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(print(table->itemAt(c, r), "fromModel"),
                          print(table->itemAt(c, r), "selected"));
        return grid;
    };
    EXPECT_FALSE(table->hasSelection());
    EXPECT_EQ(selected(), ".........");
    // Corners in any order, clamped to the grid.
    table->selectCells(5, 1, 1, -3);
    EXPECT_TRUE(table->hasSelection());
    // The arguments are column, row, column, row. Columns 5 and 1 clamp to 1 to 2, rows 1 and -3
    // clamp to 0 to 1, which leaves four cells in the upper right.
    EXPECT_EQ(selected(), ".##.##...");
    EXPECT_EQ(print("table.hasSelection"), "true");
    // Equal corners select a single cell, and the new rectangle replaces the earlier one instead
    // of adding to it.
    print("table.selectCells(0, 2, 0, 2)");
    EXPECT_EQ(selected(), "......#..");
    print("table.clearSelection()");
    EXPECT_EQ(print("table.hasSelection"), "false");
    EXPECT_EQ(selected(), ".........");
    // A new model clears it.
    table->selectCells(0, 0, 1, 1);
    set(table, "model", OvTevValue(2));
    EXPECT_FALSE(table->hasSelection());
    // No cells, nothing to select.
    set(table, "model", OvTevValue(0));
    table->selectCells(0, 0, 0, 0);
    // With an empty grid there is no cell to clamp the corners to, so the call must not leave a
    // selection behind.
    EXPECT_FALSE(table->hasSelection());
    EXPECT_TRUE(messages.empty()) << messages;
}

TEST_F(TableViews, CellsAtPointsAndTheirRectangles) {
    make("TableView { id: table; width: 200; height: 200; columnSpacing: 2; rowSpacing: 4\n"
         " model: [[0, 0], [0, 0]]\n"
         " delegate: Item { implicitWidth: 30; implicitHeight: 10 } }");
    auto* table = byId<OvSornTableView>("table");
    ASSERT_TRUE(table);
    // The cell starts after one column and one gap, 30 + 2 = 32, and after one row and one gap, 10
    // + 4 = 14.
    const OvRectF r = table->cellRect(1, 1);
    EXPECT_EQ(r.x, 32);
    EXPECT_EQ(r.y, 14);
    EXPECT_EQ(r.width, 30);
    EXPECT_EQ(r.height, 10);
    // A column outside the grid gives a rectangle without width.
    EXPECT_EQ(table->cellRect(2, 0).width, 0);
    // A point to look up and the cell expected for it. The column gap runs from 30 to 32, so 30.5
    // falls to column 0 and 31.5 to column 1; the row gap runs from 10 to 14, so 11.5 falls to row
    // 0 and 12.5 to row 1.
    struct Point {
        double x, y;
        int column, row;
    };
    // Points in a gap belong to the nearer cell; points outside to the nearest edge cell.
    for (const Point& p : {Point{0, 0, 0, 0}, Point{30.5, 11.5, 0, 0}, Point{31.5, 12.5, 1, 1},
                           Point{-50, 500, 0, 1}, Point{500, -5, 1, 0}}) {
        // Starting at -1, which no expected answer uses, shows that the call really wrote both
        // results.
        int column = -1, row = -1;
        ASSERT_TRUE(table->cellAt(p.x, p.y, column, row));
        EXPECT_EQ(column, p.column) << p.x << "," << p.y;
        EXPECT_EQ(row, p.row) << p.x << "," << p.y;
    }
    int column = -1, row = -1;
    // NaN is near no cell, so the lookup must report failure rather than clamp it to an edge.
    EXPECT_FALSE(table->cellAt(std::nan(""), 0, column, row));
}

} // namespace
