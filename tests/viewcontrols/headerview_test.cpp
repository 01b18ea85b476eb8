// Header views: their size from the table they follow and from their cells, cells of the label's
// size plus the padding (stretched across a header taller or wider than its texts), the texts
// of the role that `textRole` names, and the cells' fixed colours.
#include "support.h"

#include <orva/sorn/ovsorntableview.h>
#include <orva/templates/ovsornlabel.h>

namespace {

class HeaderViewTest : public ButtonsTest {
protected:
    // The cells settle without a binding loop or any other message.
    void TearDown() override {
        EXPECT_TRUE(engine->messages().empty()) << engine->messages().front();
        ButtonsTest::TearDown();
    }
    static OvSornTableView* table(OvObject* o) { return ovobject_cast<OvSornTableView*>(o); }
    // The label of a header cell.
    OvObject* label(OvObject* cell) { return object(cell, "text"); }
};
BUTTONS_TEST_SUITE(HeaderViewTest);

// The two headers are mirror images: what the horizontal one does along the height the
// vertical one does along the width.
struct Axis {
    const char* type;
    const char* across;      // the header's own size property across the shared axis
    const char* contentSize; // its content size across it
    const char* along;       // the size it takes from the sync view
};
const Axis axes[] = {
    {"HorizontalHeaderView", "implicitHeight", "contentHeight", "implicitWidth"},
    {"VerticalHeaderView", "implicitWidth", "contentWidth", "implicitHeight"},
};

TEST_P(HeaderViewTest, SizeIsOneUntilTheCellsLoadThenTheContentSize) {
    for (const Axis& a : axes) {
        OvObject* doc =
            make(std::string("Item { TableView { id: table; width: 0; height: 0 }\n") + a.type +
                 " { id: header; syncView: table; model: [\"One\", \"Two\"] } }");
        ASSERT_TRUE(doc) << a.type;
        OvSornTableView* header = table(object(doc, "header"));
        ASSERT_TRUE(header) << a.type;
        // The sync view has no size, so neither has the header along it: no cells load.
        EXPECT_EQ(number(header, a.along), 0) << a.type;
        EXPECT_FALSE(header->cellsLoaded()) << a.type;
        EXPECT_EQ(number(header, a.contentSize), 0) << a.type;
        EXPECT_EQ(number(header, a.across), 1) << a.type;
        set(object(doc, "table"), "width", "240");
        set(object(doc, "table"), "height", "160");
        EXPECT_EQ(number(header, a.along), std::string(a.along) == "implicitWidth" ? 240 : 160);
        ASSERT_TRUE(header->cellsLoaded()) << a.type;
        const double content = number(header, a.contentSize);
        EXPECT_GT(content, 16) << a.type;
        EXPECT_EQ(number(header, a.across), content) << a.type;
        OvObject* cell = header->itemAt(0, 0);
        ASSERT_TRUE(cell) << a.type;
        EXPECT_EQ(shown(label(cell), "text"), "\"One\"") << a.type;
    }
}

TEST_P(HeaderViewTest, WithoutSyncViewTheSharedAxisIsZero) {
    for (const Axis& a : axes) {
        OvObject* header = make(std::string(a.type) + " { model: [\"A\"] }");
        ASSERT_TRUE(header) << a.type;
        EXPECT_EQ(number(header, a.along), 0) << a.type;
        EXPECT_EQ(shown(header, "syncView"), "null") << a.type;
    }
}

TEST_P(HeaderViewTest, HorizontalCellsAreAtLeastAsHighAsTheHeader) {
    OvObject* doc = make("Item { TableView { id: table; width: 300; height: 100 }\n"
                         "HorizontalHeaderView { id: header; syncView: table; height: 40\n"
                         " model: [\"Name\", \"Size\"] } }");
    ASSERT_TRUE(doc);
    OvSornTableView* header = table(object(doc, "header"));
    ASSERT_TRUE(header && header->cellsLoaded());
    OvObject* cell = header->itemAt(1, 0);
    ASSERT_TRUE(cell);
    const double textHeight = number(label(cell), "implicitHeight");
    const double textWidth = number(label(cell), "implicitWidth");
    ASSERT_GT(textHeight, 4); // the font's line height
    ASSERT_LT(textHeight + 16, 40);
    EXPECT_EQ(number(cell, "cellPadding"), 8);
    EXPECT_EQ(number(cell, "implicitHeight"), 40);
    EXPECT_EQ(number(cell, "implicitWidth"), textWidth + 16);
    set(header, "height", "20");
    EXPECT_EQ(number(cell, "implicitHeight"), textHeight + 16);
    // The label covers the cell, centred both ways.
    EXPECT_EQ(number(label(cell), "width"), number(cell, "width"));
    EXPECT_EQ(number(label(cell), "height"), number(cell, "height"));
    EXPECT_EQ(number(label(cell), "horizontalAlignment"), number(doc, "Text.AlignHCenter"));
    EXPECT_EQ(number(label(cell), "verticalAlignment"), number(doc, "Text.AlignVCenter"));
}

TEST_P(HeaderViewTest, VerticalCellsAreAtLeastAsWideAsTheHeader) {
    OvObject* doc = make("Item { TableView { id: table; width: 300; height: 100 }\n"
                         "VerticalHeaderView { id: header; syncView: table\n"
                         " model: [\"First row\", \"Second\"] } }");
    ASSERT_TRUE(doc);
    OvSornTableView* header = table(object(doc, "header"));
    ASSERT_TRUE(header && header->cellsLoaded());
    OvObject* wide = header->itemAt(0, 0);
    OvObject* narrow = header->itemAt(0, 1);
    ASSERT_TRUE(wide && narrow);
    const double wideText = number(label(wide), "implicitWidth");
    const double narrowText = number(label(narrow), "implicitWidth");
    ASSERT_GT(wideText, narrowText);
    // The header is as wide as its widest cell, and so every cell is at least that wide.
    EXPECT_EQ(number(header, "width"), wideText + 16);
    EXPECT_EQ(number(wide, "implicitWidth"), wideText + 16);
    EXPECT_EQ(number(narrow, "implicitWidth"), wideText + 16);
    EXPECT_EQ(number(narrow, "implicitHeight"), number(label(narrow), "implicitHeight") + 16);
    set(header, "width", "200");
    EXPECT_EQ(number(narrow, "implicitWidth"), 200);
    EXPECT_EQ(number(narrow, "width"), 200);
}

TEST_P(HeaderViewTest, ChangingTheTextRoleChangesEveryCell) {
    for (const Axis& a : axes) {
        OvObject* doc =
            make(std::string("Item { TableView { id: table; width: 300; height: 200 }\n") + a.type +
                 " { id: header; syncView: table; textRole: \"short\"\n"
                 " model: [{short: \"N\", full: \"Name\"}, {short: \"S\", full: \"Size\"}, "
                 "{short: \"K\", full: \"Kind\"}] } }");
        ASSERT_TRUE(doc) << a.type;
        OvSornTableView* header = table(object(doc, "header"));
        ASSERT_TRUE(header && header->cellsLoaded()) << a.type;
        auto texts = [&] {
            std::vector<std::string> out;
            for (int i = 0; i < 3; ++i) {
                OvObject* cell = a.type[0] == 'H' ? header->itemAt(i, 0) : header->itemAt(0, i);
                out.push_back(cell ? shown(label(cell), "text") : "no cell");
            }
            return out;
        };
        EXPECT_EQ(texts(), (std::vector<std::string>{"\"N\"", "\"S\"", "\"K\""})) << a.type;
        set(header, "textRole", "'full'");
        EXPECT_EQ(texts(), (std::vector<std::string>{"\"Name\"", "\"Size\"", "\"Kind\""}))
            << a.type;
    }
}

TEST_P(HeaderViewTest, SectionsFollowTheTableAndAreNumberedWithoutAModel) {
    OvObject* doc = make(
        "Item { TableView { id: table; width: 300; height: 200; model: [[1, 2, 3], [4, 5, 6]]\n"
        "  delegate: Rectangle { implicitWidth: 50; implicitHeight: 20 } }\n"
        " HorizontalHeaderView { id: top; syncView: table }\n"
        " VerticalHeaderView { id: side; syncView: table } }");
    ASSERT_TRUE(doc);
    OvSornTableView* top = table(object(doc, "top"));
    OvSornTableView* side = table(object(doc, "side"));
    ASSERT_TRUE(top && side);
    EXPECT_EQ(top->columns(), 3);
    EXPECT_EQ(side->rows(), 2);
    ASSERT_TRUE(top->itemAt(2, 0) && side->itemAt(0, 1));
    EXPECT_EQ(shown(label(top->itemAt(2, 0)), "text"), "\"3\"");
    EXPECT_EQ(shown(label(side->itemAt(0, 1)), "text"), "\"2\"");
    // The header's cells take the table's column widths and row heights.
    EXPECT_EQ(number(top->itemAt(1, 0), "width"), 50);
    EXPECT_EQ(number(top->itemAt(2, 0), "x"), 100);
    EXPECT_EQ(number(side->itemAt(0, 1), "height"), 20);
    EXPECT_EQ(number(side->itemAt(0, 1), "y"), 20);
    set(object(doc, "table"), "contentX", "30");
    EXPECT_EQ(number(top, "contentX"), 30);
    EXPECT_EQ(number(side, "contentX"), 0);
    set(object(doc, "table"), "model", "[[1, 2, 3, 4]]");
    EXPECT_EQ(top->columns(), 4);
    EXPECT_EQ(side->rows(), 1);
}

TEST_P(HeaderViewTest, CellsAreFixedColoursAroundADarkLabel) {
    OvObject* doc = make("Item { TableView { id: table; width: 300; height: 200 }\n"
                         " HorizontalHeaderView { id: header; syncView: table; model: [\"A\"] } }");
    ASSERT_TRUE(doc);
    OvSornTableView* header = table(object(doc, "header"));
    ASSERT_TRUE(header && header->itemAt(0, 0));
    OvObject* cell = header->itemAt(0, 0);
    EXPECT_EQ(shown(cell, "color"), "#f6f6f6");
    EXPECT_EQ(shown(cell, "border.color"), "#e4e4e4");
    EXPECT_EQ(number(cell, "border.width"), 1);
    OvObject* text = label(cell);
    ASSERT_TRUE(ovobject_cast<OvSornLabel*>(text));
    EXPECT_EQ(shown(text, "color"), "#26282a");
    // The label keeps its own background request, for which the default set has no file.
    EXPECT_EQ(pickedFile(object(text, "background")), "");
    for (const char* inset : {"topInset", "leftInset", "rightInset", "bottomInset"})
        EXPECT_EQ(number(text, inset), 0) << inset;
}

} // namespace
