#include <orva/templates/ovsorndrawer.h>

#include <orva/sorn/ovsorntransition.h>
#include <orva/templates/ovorvanamespace.h>

#include <algorithm>
#include <cmath>

namespace {
using D = OvSornDrawer;
}

const OvMetaObject OvSornDrawer::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornDrawer", &OvSornPopup::staticMetaObject);
    b.classInfo("TEV.Element", "Drawer");
    for (const char* s : {"edgeChanged", "positionChanged", "dragMarginChanged"})
        b.signal(s);
    b.property<D, int>("edge", &D::edge, &D::setEdge, "edgeChanged");
    b.property<D, double>("position", &D::position, &D::setPosition, "positionChanged");
    b.property<D, double>("dragMargin", &D::dragMargin, &D::setDragMargin, "dragMarginChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornDrawer, OvSornPopup)

OvSornDrawer::OvSornDrawer(OvObject* parent) : OvSornPopup(parent), m_edge(Orva::LeftEdge) {
    setModal(true);
    // The item's size across the edge moves it as well.
    for (OvSornItem::Signal s : {OvSornItem::WidthChanged, OvSornItem::HeightChanged})
        OvObject::connect(popupItem(), OvSornItem::staticMetaObject.methodOffset() + s, this,
                          [this](void**) {
                              if (isVisible()) place();
                          });
}

void OvSornDrawer::setEdge(int edge) {
    if (edge == m_edge) return;
    m_edge = edge;
    notifyDrawer(EdgeChanged);
    if (isVisible()) place();
}

void OvSornDrawer::setPosition(double position) {
    // NaN is kept away from std::clamp, which needs ordered values, and is stored as it is;
    // place() then counts it as 0.
    if (!std::isnan(position)) position = std::clamp(position, 0.0, 1.0);
    if (position == m_position || (std::isnan(position) && std::isnan(m_position))) return;
    m_position = position;
    notifyDrawer(PositionChanged);
    if (isVisible() || popupItem()->parentItem()) place();
}

void OvSornDrawer::setDragMargin(double margin) {
    if (margin == m_dragMargin || (std::isnan(margin) && std::isnan(m_dragMargin))) return;
    m_dragMargin = margin;
    notifyDrawer(DragMarginChanged);
}

void OvSornDrawer::place() {
    OvSornPopupItem* item = popupItem();
    const OvSornItem* into = item->parentItem();
    if (!into) return;
    const double shown = std::isnan(m_position) ? 0 : m_position;
    const bool across = m_edge == Orva::LeftEdge || m_edge == Orva::RightEdge;
    // The drawer spans the window along its edge; a span set for another edge is undone.
    if (m_spansWidth == across) {
        // Getting here means the last span ran in the other direction. Going from top to left
        // resets the width; going from left to top resets the height, but only if m_spans shows
        // that a span was set before.
        if (m_spansWidth)
            item->resetWidth();
        else if (m_spans)
            item->resetHeight();
    }
    m_spans = true;
    m_spansWidth = !across;
    if (across)
        item->setHeight(into->height());
    else
        item->setWidth(into->width());
    // Read after the span is set, so both sizes are current. A left drawer 300 wide at 0.25 gets x
    // -225 and a right one in a parent 800 wide gets 725; at 1 they rest at 0 and 500.
    const double w = item->width(), h = item->height();
    double x = 0, y = 0;
    switch (m_edge) {
    case Orva::RightEdge:
        x = into->width() - shown * w;
        break;
    case Orva::TopEdge:
        y = (shown - 1) * h;
        break;
    case Orva::BottomEdge:
        y = into->height() - shown * h;
        break;
    default:
        x = (shown - 1) * w;
        break;
    }
    item->setX(x);
    item->setY(y);
}

void OvSornDrawer::startTransition(OvSornTransition* transition, bool entering) {
    OvSornAnimationScope scope;
    scope.target = this;
    scope.changes.push_back(
        {this, metaObject()->indexOfProperty("position"), std::nullopt, entering ? 1.0 : 0.0});
    transition->start(scope);
}
