#include <orva/sorn/ovsornrow.h>

#include <algorithm>

const OvMetaObject OvSornRow::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornRow", &OvSornItem::staticMetaObject);
    b.classInfo("TEV.Element", "Row");
    b.signal("spacingChanged");
    b.property<OvSornRow, double, &OvSornRow::spacing>("spacing", &OvSornRow::setSpacing,
                                                       "spacingChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornRow, OvSornItem)

OvSornRow::OvSornRow(OvSornItem* parent) : OvSornItem(parent) {
    const int childrenChanged = OvSornItem::staticMetaObject.methodOffset() + ChildrenChanged;
    OvObject::connect(this, childrenChanged, this, [this](void**) { layout(); });
}

void OvSornRow::setSpacing(double spacing) {
    if (spacing == m_spacing) return;
    m_spacing = spacing;
    OvMetaObject::activate(this, &staticMetaObject, SpacingChanged, nullptr);
    layout();
}

// A child's size or visibility moves the children after it.
void OvSornRow::childItemAdded(OvSornItem* child) {
    const int offset = OvSornItem::staticMetaObject.methodOffset();
    std::array<OvConnection, 3>& watch = m_childConnections[child];
    std::size_t i = 0;
    for (int signal : {WidthChanged, HeightChanged, VisibleChanged})
        watch[i++] = OvObject::connect(child, offset + signal, this, [this](void**) { layout(); });
}

void OvSornRow::childItemRemoved(OvSornItem* child) {
    const auto found = m_childConnections.find(child);
    if (found == m_childConnections.end()) return;
    for (const OvConnection& c : found->second)
        OvObject::disconnect(c);
    m_childConnections.erase(found);
}

void OvSornRow::layout() {
    // A child that resizes as it moves is placed once; children that come and go together are
    // placed when the last has.
    if (m_layingOut || holdsChildChanges()) return;
    m_layingOut = true;
    double x = 0, height = 0;
    bool first = true;
    for (OvSornItem* child : childItems()) {
        // Hidden and empty items take no place (the repeater among the items it made).
        if (!child->isVisible() || !(child->width() > 0) || !(child->height() > 0)) continue;
        if (!first) x += m_spacing;
        first = false;
        child->setX(x);
        child->setY(0);
        x += child->width();
        height = std::max(height, child->height());
    }
    setImplicitSize(x, height);
    m_layingOut = false;
}
