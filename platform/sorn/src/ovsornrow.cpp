/*
 * Places visible children side by side from left to right and reports the space they take as its
 * own implicit size. A change in the list of children renews the connections to their size and
 * visibility signals and then runs layout; those signals and a new spacing run it again. The flag
 * m_layingOut keeps changes caused by a running layout from starting another.
 */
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
    OvObject::connect(this, childrenChanged, this, [this](void**) { watchChildren(); });
}

void OvSornRow::setSpacing(double spacing) {
    if (spacing == m_spacing) return;
    m_spacing = spacing;
    OvMetaObject::activate(this, &staticMetaObject, SpacingChanged, nullptr);
    layout();
}

// A child's size or visibility moves the children after it.
void OvSornRow::watchChildren() {
    // The old connections go first. Otherwise children that stay would trigger layout once more
    // after every change of the list, and children that left would still trigger it.
    for (const OvConnection& c : m_childConnections)
        OvObject::disconnect(c);
    m_childConnections.clear();
    const int offset = OvSornItem::staticMetaObject.methodOffset();
    for (OvSornItem* child : childItems()) {
        for (int signal : {WidthChanged, HeightChanged, VisibleChanged})
            m_childConnections.push_back(
                OvObject::connect(child, offset + signal, this, [this](void**) { layout(); }));
    }
    layout();
}

void OvSornRow::layout() {
    if (m_layingOut) return; // a child that resizes as it moves is placed once
    m_layingOut = true;
    // With spacing 5 and children 10, hidden and 20 wide, the visible ones get x 0 and 15, and the
    // implicit width becomes 35. Spacing is added before a child, so none trails the last one.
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
    // The flag is still set here, so a child that resizes in answer to the new implicit size
    // doesn't start layout again.
    setImplicitSize(x, height);
    m_layingOut = false;
}
