#include <orva/templates/ovsornheaderview.h>

const OvMetaObject OvSornHeaderView::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornHeaderView", &OvSornTableView::staticMetaObject);
    b.signal("textRoleChanged");
    using H = OvSornHeaderView;
    b.property<H, OvString, &H::textRole>("textRole", &H::setTextRole, "textRoleChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornHeaderView, OvSornTableView)

OvSornHeaderView::OvSornHeaderView(int orientation, OvSornItem* parent)
    : OvSornTableView(parent), m_orientation(orientation) {
    setSyncDirection(orientation);
    OvObject::connect(this, OvSornTableView::staticMetaObject.methodOffset() + SyncViewChanged,
                      this, [this](void**) { watchSections(); });
}

void OvSornHeaderView::setTextRole(const OvString& role) {
    if (role == m_textRole) return;
    m_textRole = role;
    OvMetaObject::activate(this, &staticMetaObject, TextRoleChanged, nullptr);
}

std::vector<std::vector<OvVariant>> OvSornHeaderView::cellValues() const {
    std::vector<OvVariant> sections;
    const OvSornTableView* sync = syncView();
    if (model().isValid()) {
        sections = OvSornModelEntry::entriesOf(model());
    } else if (sync) {
        const int count = m_orientation == Horizontal ? sync->columns() : sync->rows();
        for (int i = 1; i <= count; ++i)
            sections.emplace_back(i);
    }
    if (m_orientation == Horizontal) return {std::move(sections)};
    std::vector<std::vector<OvVariant>> rows;
    for (OvVariant& section : sections)
        rows.push_back({std::move(section)});
    return rows;
}

// Without a model of its own the sections follow the sync view's columns (rows).
void OvSornHeaderView::watchSections() {
    OvObject::disconnect(m_sections);
    m_sections = OvConnection();
    if (OvSornTableView* sync = syncView()) {
        const int signal = m_orientation == Horizontal ? ColumnsChanged : RowsChanged;
        m_sections = OvObject::connect(
            sync, OvSornTableView::staticMetaObject.methodOffset() + signal, this, [this](void**) {
                if (!model().isValid()) reload();
            });
    }
    if (!model().isValid()) reload();
}

const OvMetaObject OvSornHorizontalHeaderView::staticMetaObject =
    OvMetaObjectBuilder("OvSornHorizontalHeaderView", &OvSornHeaderView::staticMetaObject)
        .classInfo("TEV.Element", "HorizontalHeaderView")
        .build();
OV_OBJECT_IMPL(OvSornHorizontalHeaderView, OvSornHeaderView)

OvSornHorizontalHeaderView::OvSornHorizontalHeaderView(OvSornItem* parent)
    : OvSornHeaderView(Horizontal, parent) {}

const OvMetaObject OvSornVerticalHeaderView::staticMetaObject =
    OvMetaObjectBuilder("OvSornVerticalHeaderView", &OvSornHeaderView::staticMetaObject)
        .classInfo("TEV.Element", "VerticalHeaderView")
        .build();
OV_OBJECT_IMPL(OvSornVerticalHeaderView, OvSornHeaderView)

OvSornVerticalHeaderView::OvSornVerticalHeaderView(OvSornItem* parent)
    : OvSornHeaderView(Vertical, parent) {}
