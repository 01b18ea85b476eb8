#include <orva/templates/ovsorndrawer.h>

#include <orva/sorn/ovsornpointerhandler.h>
#include <orva/sorn/ovsorntransition.h>
#include <orva/sorn/ovsornwindow.h>
#include <orva/templates/ovorvanamespace.h>

#include <algorithm>
#include <cmath>

namespace {
using D = OvSornDrawer;
}

// Takes the presses in a closed drawer's drag margin and drags the drawer with them.
class OvSornDrawerDragger : public OvSornPointerHandler {
public:
    OvSornDrawerDragger(OvSornItem* overlay, OvSornDrawer* drawer)
        : OvSornPointerHandler(overlay), m_drawer(drawer) {}

    OvSornPointerGrab pointerPressEvent(const OvSornPointerEvent& e) override {
        OvSornDrawer* d = m_drawer.data();
        if (!d || d->isVisible() || !(d->dragMargin() > 0)) return OvSornPointerGrab::None;
        const double in = d->fromEdge(e.sceneX, e.sceneY);
        if (!(in >= 0 && in <= d->dragMargin())) return OvSornPointerGrab::None;
        m_moved = false;
        return OvSornPointerGrab::Exclusive;
    }
    void pointerMoveEvent(const OvSornPointerEvent& e) override {
        OvSornDrawer* d = m_drawer.data();
        if (!d) return;
        if (!m_moved) d->beginDrag();
        m_moved = true;
        d->dragTo(e.sceneX, e.sceneY);
    }
    void pointerReleaseEvent(const OvSornPointerEvent&) override { end(); }
    void pointerCancelEvent() override { end(); }

private:
    void end() {
        if (OvSornDrawer* d = m_drawer.data(); d && m_moved) d->endDrag();
        m_moved = false;
    }

    OvPointer<OvSornDrawer> m_drawer;
    bool m_moved = false;
};

const OvMetaObject OvSornDrawer::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornDrawer", &OvSornPopup::staticMetaObject);
    b.classInfo("TEV.Element", "Drawer");
    for (const char* s : {"edgeChanged", "positionChanged", "dragMarginChanged"})
        b.signal(s);
    b.property<D, int, &D::edge>("edge", &D::setEdge, "edgeChanged");
    b.property<D, double, &D::position>("position", &D::setPosition, "positionChanged");
    b.property<D, double, &D::dragMargin>("dragMargin", &D::setDragMargin, "dragMarginChanged");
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
    OvObject::connect(this,
                      OvSornPopup::staticMetaObject.methodOffset() + OvSornPopup::ParentChanged,
                      this, [this](void**) { watchEdge(); });
    watchEdge();
}

OvSornDrawer::~OvSornDrawer() {
    for (OvConnection& c : m_edgeWatch)
        OvObject::disconnect(c);
    delete m_dragger.data();
}

void OvSornDrawer::watchEdge() {
    for (OvConnection& c : m_edgeWatch)
        OvObject::disconnect(c);
    m_edgeWatch.clear();
    OvSornItem* parent = parentItem();
    if (parent)
        m_edgeWatch.push_back(OvObject::connect(
            parent, OvSornItem::staticMetaObject.methodOffset() + OvSornItem::WindowChanged, this,
            [this](void**) { watchEdge(); }));
    OvSornItem* overlay = OvSornWindow::overlayOf(parent);
    if (m_dragger && m_dragger->parentItem() == overlay) return;
    delete m_dragger.data();
    m_dragger = overlay ? new OvSornDrawerDragger(overlay, this) : nullptr;
}

double OvSornDrawer::fromEdge(double sceneX, double sceneY) const {
    const OvSornWindow* window = parentItem() ? parentItem()->window() : nullptr;
    if (!window) return -1;
    switch (m_edge) {
    case Orva::RightEdge:
        return window->width() - sceneX;
    case Orva::TopEdge:
        return sceneY;
    case Orva::BottomEdge:
        return window->height() - sceneY;
    default:
        return sceneX;
    }
}

void OvSornDrawer::beginDrag() {
    // Shown at once where the pointer puts it, without the enter transition.
    m_dragging = true;
    setPosition(0);
    open();
}

void OvSornDrawer::dragTo(double sceneX, double sceneY) {
    const bool across = m_edge == Orva::LeftEdge || m_edge == Orva::RightEdge;
    const double size = across ? popupItem()->width() : popupItem()->height();
    if (size > 0) setPosition(fromEdge(sceneX, sceneY) / size);
}

void OvSornDrawer::endDrag() {
    m_dragging = false;
    if (m_position < 0.5) {
        close();
        return;
    }
    if (enter() && !enter()->animations().empty())
        startTransition(enter(), true);
    else
        setPosition(1);
}

void OvSornDrawer::jump(bool entering) {
    if (!m_dragging) setPosition(entering ? 1 : 0);
}

void OvSornDrawer::setEdge(int edge) {
    if (edge == m_edge) return;
    m_edge = edge;
    notifyDrawer(EdgeChanged);
    if (isVisible()) place();
}

void OvSornDrawer::setPosition(double position) {
    if (!std::isnan(position)) position = std::clamp(position, 0.0, 1.0);
    if (ovSameNumber(position, m_position)) return;
    m_position = position;
    notifyDrawer(PositionChanged);
    if (isVisible() || popupItem()->parentItem()) place();
}

void OvSornDrawer::setDragMargin(double margin) {
    if (ovSameNumber(margin, m_dragMargin)) return;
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
    if (m_dragging) return; // the pointer moves it
    OvSornAnimationScope scope;
    scope.target = this;
    scope.changes.push_back(
        {this, metaObject()->indexOfProperty("position"), std::nullopt, entering ? 1.0 : 0.0});
    transition->start(scope);
}
