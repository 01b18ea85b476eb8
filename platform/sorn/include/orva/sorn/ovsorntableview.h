#pragma once
// A model view that lays its cells out in rows and columns. The model is a count (that many
// rows of one cell), a list (one row per element: an element that is itself a list gives one
// cell per element, any other element one cell) or an object (one row of one cell). Each cell
// is an instance of the delegate whose context object is an OvSornTableCell; a row shorter
// than the longest has no cells past its end.
//
// A column is as wide as the widest implicit width of its cells and a row as high as the
// highest implicit height, `columnSpacing` and `rowSpacing` apart; each cell is given its
// column's width and its row's height. The content size is that of the grid, 0 before any cell
// exists. Cells are made only while the view has a width and a height above 0 (a view of size 0
// shows none) and are kept from then on until the model or the delegate changes.
//
// The view holds a selection: one rectangle of cells or none, kept inside the grid and cleared
// by a new model; each cell's `selected` tells whether it lies in it.
//
// A view with a `syncView` takes that view's column widths and content position along x when
// `syncDirection` holds Horizontal, its row heights and content position along y when it holds
// Vertical; where the sync view has no such column or row the view keeps its own size.

#include <orva/gui/ovrect.h>
#include <orva/sorn/ovsornflickable.h>
#include <orva/sorn/ovsornmodelentry.h>
#include <orva/tev/ovtevparserstatus.h>

#include <vector>

// The context object of one cell: `row` and `column` besides the entry's `index` (the cell's
// place in reading order), `modelData` (the cell's value) and `model`; `display`: the value
// itself for a plain value, so that the role "display" names it; `selected`.
class OvSornTableCell : public OvSornModelEntry {
    OV_OBJECT
public:
    OvSornTableCell(int row, int column, int index, OvVariant value);

    int row() const { return m_row; }
    int column() const { return m_column; }
    OvVariant display() const;
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

private:
    int m_row, m_column;
    bool m_selected = false;
};

class OvSornTableView : public OvSornFlickable, public OvTevParserStatus {
    OV_OBJECT
public:
    enum SyncDirection { Horizontal = 0x1, Vertical = 0x2 };
    enum Signal {
        ModelChanged,
        DelegateChanged,
        RowsChanged,
        ColumnsChanged,
        RowSpacingChanged,
        ColumnSpacingChanged,
        SyncViewChanged,
        SyncDirectionChanged,
        LayoutChanged,
        SelectionChanged,
        SignalCount
    };

    explicit OvSornTableView(OvSornItem* parent = nullptr);
    ~OvSornTableView() override;

    OvVariant model() const { return m_model; }
    void setModel(const OvVariant& model);
    OvTevComponent* delegate() const { return m_delegate; }
    void setDelegate(OvTevComponent* delegate);
    // The size of the grid the model gives, whether or not its cells exist yet.
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    double rowSpacing() const { return m_rowSpacing; }
    void setRowSpacing(double spacing);
    double columnSpacing() const { return m_columnSpacing; }
    void setColumnSpacing(double spacing);
    // A view is refused when it is this view or follows it, directly or through others.
    OvSornTableView* syncView() const { return m_syncView; }
    void setSyncView(OvSornTableView* view);
    int syncDirection() const { return m_syncDirection; }
    void setSyncDirection(int direction);

    // The cell item at `column`, `row`, or null (outside the grid, not made yet, or not made).
    OvSornItem* itemAt(int column, int row) const;
    // The laid out column width and row height; -1 outside the grid or before the cells exist.
    double columnWidth(int column) const;
    double rowHeight(int row) const;
    bool cellsLoaded() const { return m_loaded; }
    // The rectangle of a cell in the content item, or an empty one outside the laid out grid.
    OvRectF cellRect(int column, int row) const;
    // The cell nearest to a point of the content item; false when there is no laid out cell.
    bool cellAt(double x, double y, int& column, int& row) const;

    struct CellRange {
        int left = 0, top = 0, right = -1, bottom = -1;
        bool isEmpty() const { return right < left || bottom < top; }
        bool contains(int column, int row) const {
            return column >= left && column <= right && row >= top && row <= bottom;
        }
        bool operator==(const CellRange&) const = default;
    };
    CellRange selection() const { return m_selection; }
    bool hasSelection() const { return !m_selection.isEmpty(); }
    // Selects the cells between two corners given in any order, clamped to the grid.
    void selectCells(int column0, int row0, int column1, int row1);
    void clearSelection();

    void componentComplete() override;

protected:
    // The values of the cells, row by row, from the model (as described above).
    virtual std::vector<std::vector<OvVariant>> cellValues() const;
    // Makes the cells anew (or once the view has a size).
    void reload();
    bool isComplete() const { return m_complete; }

private:
    void clearCells();
    void scheduleUpdate();
    void loadIfShown();
    void relayout();
    void layoutCells();
    void followSyncPosition();
    void setSelection(const CellRange& range);
    void watchSyncView();
    void notifyTable(Signal signal) {
        OvMetaObject::activate(this, &staticMetaObject, signal, nullptr);
    }

    OvVariant m_model;
    OvPointer<OvTevComponent> m_delegate;
    OvPointer<OvSornTableView> m_syncView;
    int m_syncDirection = Horizontal | Vertical;
    int m_rows = 0, m_columns = 0;
    double m_rowSpacing = 0, m_columnSpacing = 0;
    // Row by row, each as long as its row of the model; an entry is null where its instance
    // could not be made.
    std::vector<std::vector<OvPointer<OvSornItem>>> m_cells;
    // The laid out grid: sizes and where each column and row begins.
    std::vector<double> m_columnWidths, m_rowHeights, m_columnX, m_rowY;
    CellRange m_selection;
    std::vector<OvConnection> m_cellConnections, m_syncConnections;
    bool m_complete = false, m_loaded = false, m_updateScheduled = false;
};
