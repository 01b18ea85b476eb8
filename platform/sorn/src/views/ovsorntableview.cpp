#include <orva/sorn/ovsorntableview.h>

#include <orva/tev/ovtevengine.h>

#include <algorithm>
#include <climits>
#include <cmath>

const OvMetaObject OvSornTableCell::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornTableCell", &OvSornModelEntry::staticMetaObject);
    using C = OvSornTableCell;
    b.property<C, int, &C::row>("row", nullptr, nullptr, nullptr, OvMetaObject::Constant);
    b.property<C, int, &C::column>("column", nullptr, nullptr, nullptr, OvMetaObject::Constant);
    b.property<C, OvVariant, &C::display>("display", nullptr, nullptr, nullptr,
                                          OvMetaObject::Constant);
    b.signal("selectedChanged");
    b.property<C, bool, &C::isSelected>("selected", nullptr, "selectedChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornTableCell, OvSornModelEntry)

OvSornTableCell::OvSornTableCell(int row, int column, int index, OvVariant value)
    : OvSornModelEntry(index, std::move(value)), m_row(row), m_column(column) {}

void OvSornTableCell::setSelected(bool selected) {
    if (selected == m_selected) return;
    m_selected = selected;
    OvMetaObject::activate(this, &staticMetaObject, 0, nullptr);
    // A delegate's required `selected` was set from the cell when it was made; it follows.
    if (OvObject* instance = parent()) {
        const OvMetaObject* mo = instance->metaObject();
        const int index = mo->indexOfProperty("selected");
        const OvMetaObject::PropertyData* p = index < 0 ? nullptr : mo->property(index);
        if (p && (p->flags & OvMetaObject::Required) &&
            mo->propertyType(index) == OvMetaType::fromType<bool>())
            OvMetaObject::writeProperty(instance, index, &m_selected);
    }
}

OvVariant OvSornTableCell::display() const {
    const OvVariant value = modelData();
    return value.toObject() || value.get<OvVariantMap>() ? OvVariant() : value;
}

const OvMetaObject OvSornTableView::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornTableView", &OvSornFlickable::staticMetaObject);
    b.classInfo("TEV.Element", "TableView");
    b.enumerator("SyncDirection", {{"Horizontal", Horizontal}, {"Vertical", Vertical}}, true);
    for (const char* s : {"modelChanged", "delegateChanged", "rowsChanged", "columnsChanged",
                          "rowSpacingChanged", "columnSpacingChanged", "syncViewChanged",
                          "syncDirectionChanged", "layoutChanged", "selectionChanged"})
        b.signal(s);
    using T = OvSornTableView;
    b.property<T, OvVariant, &T::model>("model", &T::setModel, "modelChanged");
    b.property<T, OvTevComponent*, &T::delegate>("delegate", &T::setDelegate, "delegateChanged");
    b.property<T, int, &T::rows>("rows", nullptr, "rowsChanged");
    b.property<T, int, &T::columns>("columns", nullptr, "columnsChanged");
    b.property<T, double, &T::rowSpacing>("rowSpacing", &T::setRowSpacing, "rowSpacingChanged");
    b.property<T, double, &T::columnSpacing>("columnSpacing", &T::setColumnSpacing,
                                             "columnSpacingChanged");
    b.property<T, OvSornTableView*, &T::syncView>("syncView", &T::setSyncView, "syncViewChanged");
    b.property<T, int, &T::syncDirection>("syncDirection", &T::setSyncDirection,
                                          "syncDirectionChanged", nullptr,
                                          OvMetaObject::EnumOrFlag);
    b.property<T, bool, &T::hasSelection>("hasSelection", nullptr, "selectionChanged");
    b.method("selectCells",
             [](OvObject* o, void** argv) {
                 static_cast<T*>(o)->selectCells(
                     *static_cast<int*>(argv[1]), *static_cast<int*>(argv[2]),
                     *static_cast<int*>(argv[3]), *static_cast<int*>(argv[4]));
             },
             nullptr,
             {&OvMetaType::fromType<int>, &OvMetaType::fromType<int>, &OvMetaType::fromType<int>,
              &OvMetaType::fromType<int>});
    b.method("clearSelection", [](OvObject* o, void**) { static_cast<T*>(o)->clearSelection(); });
    b.method("columnWidth",
             [](OvObject* o, void** argv) {
                 const double w = static_cast<T*>(o)->columnWidth(*static_cast<int*>(argv[1]));
                 if (argv[0]) *static_cast<double*>(argv[0]) = w;
             },
             &OvMetaType::fromType<double>, {&OvMetaType::fromType<int>});
    b.method("rowHeight",
             [](OvObject* o, void** argv) {
                 const double h = static_cast<T*>(o)->rowHeight(*static_cast<int*>(argv[1]));
                 if (argv[0]) *static_cast<double*>(argv[0]) = h;
             },
             &OvMetaType::fromType<double>, {&OvMetaType::fromType<int>});
    return b.build();
}();
OV_OBJECT_IMPL(OvSornTableView, OvSornFlickable)

OvSornTableView::OvSornTableView(OvSornItem* parent) : OvSornFlickable(parent) {
    setContentWidth(0);
    setContentHeight(0);
    const int offset = OvSornItem::staticMetaObject.methodOffset();
    for (int signal : {WidthChanged, HeightChanged})
        OvObject::connect(this, offset + signal, this, [this](void**) {
            if (!m_loaded) scheduleUpdate();
        });
}

OvSornTableView::~OvSornTableView() {
    for (const OvConnection& c : m_syncConnections)
        OvObject::disconnect(c);
    clearCells();
}

void OvSornTableView::setModel(const OvVariant& given) {
    const OvVariant model = OvSornModelEntry::accept(given, this, "model");
    if (model == m_model) return;
    m_model = model;
    notifyTable(ModelChanged);
    reload();
}

void OvSornTableView::setDelegate(OvTevComponent* delegate) {
    if (delegate == m_delegate.data()) return;
    m_delegate = delegate;
    notifyTable(DelegateChanged);
    reload();
}

void OvSornTableView::setRowSpacing(double spacing) {
    if (spacing == m_rowSpacing) return;
    m_rowSpacing = spacing;
    notifyTable(RowSpacingChanged);
    scheduleUpdate();
}

void OvSornTableView::setColumnSpacing(double spacing) {
    if (spacing == m_columnSpacing) return;
    m_columnSpacing = spacing;
    notifyTable(ColumnSpacingChanged);
    scheduleUpdate();
}

void OvSornTableView::setSyncView(OvSornTableView* view) {
    if (view == m_syncView.data()) return;
    // A cycle of views that follow each other would never settle.
    for (OvSornTableView* v = view; v; v = v->syncView())
        if (v == this) return;
    m_syncView = view;
    watchSyncView();
    notifyTable(SyncViewChanged);
    scheduleUpdate();
}

void OvSornTableView::setSyncDirection(int direction) {
    if (direction == m_syncDirection) return;
    m_syncDirection = direction;
    notifyTable(SyncDirectionChanged);
    scheduleUpdate();
}

OvSornItem* OvSornTableView::itemAt(int column, int row) const {
    if (row < 0 || column < 0 || std::size_t(row) >= m_cells.size()) return nullptr;
    const std::vector<OvPointer<OvSornItem>>& cells = m_cells[std::size_t(row)];
    return std::size_t(column) < cells.size() ? cells[std::size_t(column)].data() : nullptr;
}

double OvSornTableView::columnWidth(int column) const {
    return column >= 0 && std::size_t(column) < m_columnWidths.size()
               ? m_columnWidths[std::size_t(column)]
               : -1;
}

double OvSornTableView::rowHeight(int row) const {
    return row >= 0 && std::size_t(row) < m_rowHeights.size() ? m_rowHeights[std::size_t(row)] : -1;
}

void OvSornTableView::componentComplete() {
    m_complete = true;
    reload();
}

std::vector<std::vector<OvVariant>> OvSornTableView::cellValues() const {
    std::vector<std::vector<OvVariant>> rows;
    for (OvVariant& row : OvSornModelEntry::entriesOf(m_model)) {
        if (const auto* list = row.get<OvList<OvVariant>>())
            rows.emplace_back(list->begin(), list->end());
        else
            rows.push_back({std::move(row)});
    }
    return rows;
}

void OvSornTableView::reload() {
    if (!m_complete) return; // the whole document is set up first
    clearCells();
    clearSelection();
    const std::vector<std::vector<OvVariant>> values = cellValues();
    std::size_t columns = 0;
    for (const std::vector<OvVariant>& row : values)
        columns = std::max(columns, row.size());
    const int rows = columns > 0 ? int(std::min<std::size_t>(values.size(), INT_MAX)) : 0;
    const bool rowsChanged = rows != m_rows, columnsChanged = int(columns) != m_columns;
    m_rows = rows;
    m_columns = int(std::min<std::size_t>(columns, INT_MAX));
    if (rowsChanged) notifyTable(RowsChanged);
    if (columnsChanged) notifyTable(ColumnsChanged);
    scheduleUpdate();
}

void OvSornTableView::clearCells() {
    for (const OvConnection& c : m_cellConnections)
        OvObject::disconnect(c);
    m_cellConnections.clear();
    std::vector<std::vector<OvPointer<OvSornItem>>> cells = std::move(m_cells);
    m_cells.clear();
    m_loaded = false;
    for (const std::vector<OvPointer<OvSornItem>>& row : cells)
        for (const OvPointer<OvSornItem>& cell : row)
            delete cell.data();
}

// Cells and layout wait for the bindings being evaluated: a cell's size may follow the view's
// size, which may follow the content size, and each is settled before the next is asked.
void OvSornTableView::scheduleUpdate() {
    if (!m_complete || m_updateScheduled) return;
    m_updateScheduled = true;
    OvTevEngine::afterBindings(this, [this] {
        m_updateScheduled = false;
        loadIfShown();
        relayout();
    });
}

void OvSornTableView::loadIfShown() {
    if (!m_complete || m_loaded || !(width() > 0) || !(height() > 0)) return;
    m_loaded = true;
    const std::vector<std::vector<OvVariant>> values = cellValues();
    const int offset = OvSornItem::staticMetaObject.methodOffset();
    // A row shorter than the longest has no cells past its end.
    int index = 0;
    m_cells.resize(std::min(values.size(), std::size_t(m_rows)));
    for (int r = 0; r < int(m_cells.size()); ++r) {
        const std::vector<OvVariant>& row = values[std::size_t(r)];
        for (int c = 0; c < int(std::min<std::size_t>(row.size(), INT_MAX)); ++c) {
            auto* cell = new OvSornTableCell(r, c, index++, row[std::size_t(c)]);
            cell->setSelected(m_selection.contains(c, r));
            OvSornItem* item =
                OvSornModelEntry::createDelegate(m_delegate.data(), contentItem(), cell);
            if (item) {
                item->setParentItem(contentItem());
                // A new implicit size moves the cells after it.
                for (int signal : {ImplicitWidthChanged, ImplicitHeightChanged})
                    m_cellConnections.push_back(OvObject::connect(
                        item, offset + signal, this, [this](void**) { scheduleUpdate(); }));
            }
            m_cells[std::size_t(r)].emplace_back(item);
        }
    }
}

void OvSornTableView::watchSyncView() {
    for (const OvConnection& c : m_syncConnections)
        OvObject::disconnect(c);
    m_syncConnections.clear();
    OvSornTableView* view = m_syncView.data();
    if (!view) return;
    const int flickable = OvSornFlickable::staticMetaObject.methodOffset();
    const int table = staticMetaObject.methodOffset();
    m_syncConnections.push_back(
        OvObject::connect(view, table + LayoutChanged, this, [this](void**) { scheduleUpdate(); }));
    for (int signal : {ContentXChanged, ContentYChanged})
        m_syncConnections.push_back(OvObject::connect(view, flickable + signal, this,
                                                      [this](void**) { followSyncPosition(); }));
}

void OvSornTableView::relayout() {
    if (!m_complete) return;
    layoutCells();
    followSyncPosition();
}

namespace {
// Where each column (row) begins.
void starts(const std::vector<double>& sizes, double spacing, std::vector<double>& out) {
    out.resize(sizes.size());
    double at = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        out[i] = at;
        at += sizes[i] + spacing;
    }
}
} // namespace

void OvSornTableView::layoutCells() {
    std::vector<double> widths, heights, columnX, rowY;
    if (m_loaded) {
        widths.assign(std::size_t(m_columns), 0);
        heights.assign(std::size_t(m_rows), 0);
        for (int r = 0; r < int(m_cells.size()); ++r) {
            for (int c = 0; c < int(m_cells[std::size_t(r)].size()); ++c) {
                const OvSornItem* item = itemAt(c, r);
                if (!item) continue;
                const double w = item->hasOwnGeometry(OvSornItem::OwnWidth) ? item->width()
                                                                            : item->implicitWidth();
                const double h = item->hasOwnGeometry(OvSornItem::OwnHeight)
                                     ? item->height()
                                     : item->implicitHeight();
                widths[std::size_t(c)] = std::max(widths[std::size_t(c)], w);
                heights[std::size_t(r)] = std::max(heights[std::size_t(r)], h);
            }
        }
        const OvSornTableView* sync = m_syncView.data();
        if (sync && (m_syncDirection & Horizontal))
            for (int c = 0; c < m_columns; ++c)
                if (const double w = sync->columnWidth(c); w >= 0) widths[std::size_t(c)] = w;
        if (sync && (m_syncDirection & Vertical))
            for (int r = 0; r < m_rows; ++r)
                if (const double h = sync->rowHeight(r); h >= 0) heights[std::size_t(r)] = h;
        starts(widths, m_columnSpacing, columnX);
        starts(heights, m_rowSpacing, rowY);
        for (int r = 0; r < int(m_cells.size()); ++r)
            for (int c = 0; c < int(m_cells[std::size_t(r)].size()); ++c)
                if (OvSornItem* item = itemAt(c, r))
                    item->placeUnlessOwn(columnX[std::size_t(c)], rowY[std::size_t(r)],
                                         widths[std::size_t(c)], heights[std::size_t(r)]);
    }
    auto extent = [](const std::vector<double>& sizes, double spacing) {
        double sum = 0;
        for (double s : sizes)
            sum += s;
        return sizes.empty() ? 0.0 : sum + spacing * double(sizes.size() - 1);
    };
    const bool changed = widths != m_columnWidths || heights != m_rowHeights;
    m_columnWidths = std::move(widths);
    m_rowHeights = std::move(heights);
    m_columnX = std::move(columnX);
    m_rowY = std::move(rowY);
    setContentWidth(extent(m_columnWidths, m_columnSpacing));
    setContentHeight(extent(m_rowHeights, m_rowSpacing));
    if (changed) notifyTable(LayoutChanged);
}

void OvSornTableView::followSyncPosition() {
    const OvSornTableView* sync = m_syncView.data();
    if (!sync) return;
    if (m_syncDirection & Horizontal) setContentX(sync->contentX());
    if (m_syncDirection & Vertical) setContentY(sync->contentY());
}

OvRectF OvSornTableView::cellRect(int column, int row) const {
    if (column < 0 || row < 0 || std::size_t(column) >= m_columnWidths.size() ||
        std::size_t(row) >= m_rowHeights.size())
        return {};
    return {m_columnX[std::size_t(column)], m_rowY[std::size_t(row)],
            m_columnWidths[std::size_t(column)], m_rowHeights[std::size_t(row)]};
}

bool OvSornTableView::cellAt(double x, double y, int& column, int& row) const {
    if (m_columnWidths.empty() || m_rowHeights.empty() || std::isnan(x) || std::isnan(y))
        return false;
    // The first cell whose far edge (with half the spacing after it) lies beyond the point.
    auto find = [](const std::vector<double>& sizes, double spacing, double at) {
        double end = 0;
        for (std::size_t i = 0; i + 1 < sizes.size(); ++i) {
            end += sizes[i] + spacing / 2;
            if (at < end) return int(i);
            end += spacing / 2;
        }
        return int(sizes.size() - 1);
    };
    column = find(m_columnWidths, m_columnSpacing, x);
    row = find(m_rowHeights, m_rowSpacing, y);
    return true;
}

void OvSornTableView::selectCells(int column0, int row0, int column1, int row1) {
    if (m_rows <= 0 || m_columns <= 0) return;
    CellRange range;
    range.left = std::clamp(std::min(column0, column1), 0, m_columns - 1);
    range.right = std::clamp(std::max(column0, column1), 0, m_columns - 1);
    range.top = std::clamp(std::min(row0, row1), 0, m_rows - 1);
    range.bottom = std::clamp(std::max(row0, row1), 0, m_rows - 1);
    setSelection(range);
}

void OvSornTableView::clearSelection() {
    setSelection(CellRange{});
}

void OvSornTableView::setSelection(const CellRange& range) {
    if (range == m_selection || (range.isEmpty() && m_selection.isEmpty())) return;
    m_selection = range;
    for (int r = 0; r < int(m_cells.size()); ++r)
        for (int c = 0; c < int(m_cells[std::size_t(r)].size()); ++c)
            if (auto* cell = ovobject_cast<OvSornTableCell*>(OvSornModelEntry::of(itemAt(c, r))))
                cell->setSelected(range.contains(c, r));
    notifyTable(SelectionChanged);
}
