#include <orva/templates/ovsornselectionrectangle.h>

#include <orva/sorn/ovsornpointerhandler.h>
#include <orva/sorn/ovsorntableview.h>
#include <orva/sorn/ovsorntaphandler.h>
#include <orva/tev/ovtevengine.h>

#include <cmath>

using S = OvSornSelectionRectangle;

namespace {

// Drags a handle: the drag begins with the first move after the press.
class HandleInput : public OvSornPointerHandler {
public:
    HandleInput(OvSornItem* handle, S* rectangle, S::Corner corner)
        : OvSornPointerHandler(handle), m_rectangle(rectangle), m_corner(corner) {}

    OvSornPointerGrab pointerPressEvent(const OvSornPointerEvent& event) override {
        if (!m_rectangle || !m_rectangle->isEnabled()) return OvSornPointerGrab::None;
        m_pressX = event.x;
        m_pressY = event.y;
        m_dragging = false;
        return OvSornPointerGrab::Exclusive;
    }
    void pointerMoveEvent(const OvSornPointerEvent& event) override {
        OvSornItem* handle = parentItem();
        if (!m_rectangle || !handle) return;
        if (!m_dragging) {
            if (event.x == m_pressX && event.y == m_pressY) return;
            m_dragging = m_rectangle->beginHandleDrag(m_corner);
            if (!m_dragging) return;
        }
        // The handle lies in the target's content item.
        m_rectangle->dragHandle(m_corner, handle->x() + event.x, handle->y() + event.y);
    }
    void pointerReleaseEvent(const OvSornPointerEvent&) override { end(); }
    void pointerCancelEvent() override { end(); }

private:
    void end() {
        if (m_dragging && m_rectangle) m_rectangle->endDrag();
        m_dragging = false;
    }

    OvPointer<S> m_rectangle;
    S::Corner m_corner;
    double m_pressX = 0, m_pressY = 0;
    bool m_dragging = false;
};

// Selects by dragging across the target; a press that does not drag clears the selection.
class TableInput : public OvSornPointerHandler {
public:
    TableInput(OvSornTableView* table, S* rectangle)
        : OvSornPointerHandler(table), m_table(table), m_rectangle(rectangle) {}

    OvSornPointerGrab pointerPressEvent(const OvSornPointerEvent& event) override {
        if (!m_rectangle || !m_rectangle->isEnabled()) return OvSornPointerGrab::None;
        m_pressX = event.x;
        m_pressY = event.y;
        m_dragging = false;
        return OvSornPointerGrab::Passive;
    }
    void pointerMoveEvent(const OvSornPointerEvent& event) override {
        if (!m_rectangle || !m_table) return;
        if (!m_dragging) {
            if (std::hypot(event.x - m_pressX, event.y - m_pressY) <=
                OvSornTapHandler::dragThreshold)
                return;
            m_dragging = true;
            m_rectangle->beginSelectionDrag(m_pressX + m_table->contentX(),
                                            m_pressY + m_table->contentY());
        }
        m_rectangle->dragSelection(event.x + m_table->contentX(), event.y + m_table->contentY());
    }
    void pointerReleaseEvent(const OvSornPointerEvent&) override {
        if (!m_rectangle) return;
        if (m_dragging)
            m_rectangle->endDrag();
        else
            m_rectangle->clearSelection();
        m_dragging = false;
    }
    void pointerCancelEvent() override {
        if (m_dragging && m_rectangle) m_rectangle->endDrag();
        m_dragging = false;
    }

private:
    OvPointer<OvSornTableView> m_table;
    OvPointer<S> m_rectangle;
    double m_pressX = 0, m_pressY = 0;
    bool m_dragging = false;
};

} // namespace

const OvMetaObject OvSornSelectionRectangle::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornSelectionRectangle", &OvSornControl::staticMetaObject);
    b.classInfo("TEV.Element", "SelectionRectangle");
    for (const char* s : {"targetChanged", "topLeftHandleChanged", "bottomRightHandleChanged",
                          "activeChanged", "draggingChanged"})
        b.signal(s);
    b.property<S, OvSornItem*, &S::target>("target", &S::setTarget, "targetChanged");
    b.property<S, OvTevComponent*, &S::topLeftHandle>("topLeftHandle", &S::setTopLeftHandle,
                                                      "topLeftHandleChanged");
    b.property<S, OvTevComponent*, &S::bottomRightHandle>(
        "bottomRightHandle", &S::setBottomRightHandle, "bottomRightHandleChanged");
    b.property<S, bool, &S::isActive>("active", nullptr, "activeChanged");
    b.property<S, bool, &S::isDragging>("dragging", nullptr, "draggingChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornSelectionRectangle, OvSornControl)

OvSornSelectionRectangle::OvSornSelectionRectangle(OvSornItem* parent) : OvSornControl(parent) {}

OvSornSelectionRectangle::~OvSornSelectionRectangle() {
    for (const OvConnection& c : m_targetConnections)
        OvObject::disconnect(c);
    delete m_targetInput.data();
}

void OvSornSelectionRectangle::setTarget(OvSornItem* target) {
    if (target == m_target.data()) return;
    endDrag();
    m_target = target;
    watchTarget();
    for (Corner corner : {TopLeft, BottomRight})
        if (OvSornItem* handle = m_handles[corner].data())
            handle->setParentItem(table() ? table()->contentItem() : nullptr);
    if (m_complete)
        for (Corner corner : {TopLeft, BottomRight})
            if (!m_handles[corner]) makeHandle(corner);
    notifyRectangle(TargetChanged);
    update();
}

void OvSornSelectionRectangle::setTopLeftHandle(OvTevComponent* component) {
    setComponent(TopLeft, component);
}

void OvSornSelectionRectangle::setBottomRightHandle(OvTevComponent* component) {
    setComponent(BottomRight, component);
}

void OvSornSelectionRectangle::setComponent(Corner corner, OvTevComponent* component) {
    if (component == m_components[corner].data()) return;
    m_components[corner] = component;
    makeHandle(corner);
    notifyRectangle(corner == TopLeft ? TopLeftHandleChanged : BottomRightHandleChanged);
}

bool OvSornSelectionRectangle::isHandleDragging(const OvObject* item) const {
    return item && ((m_dragging == DraggingTopLeft && item == m_handles[TopLeft].data()) ||
                    (m_dragging == DraggingBottomRight && item == m_handles[BottomRight].data()));
}

void OvSornSelectionRectangle::componentComplete() {
    m_complete = true;
    for (Corner corner : {TopLeft, BottomRight})
        makeHandle(corner);
}

OvSornTableView* OvSornSelectionRectangle::table() const {
    return ovobject_cast<OvSornTableView*>(m_target.data());
}

// Each handle is an instance of its own, owned by the rectangle (so that its attached object
// finds the rectangle) and shown in the target's content item.
void OvSornSelectionRectangle::makeHandle(Corner corner) {
    if (m_dragging == (corner == TopLeft ? DraggingTopLeft : DraggingBottomRight)) endDrag();
    for (const OvConnection& c : m_handleConnections[corner])
        OvObject::disconnect(c);
    m_handleConnections[corner].clear();
    delete m_handles[corner].data();
    m_handles[corner].clear();
    OvTevComponent* component = m_components[corner].data();
    OvSornTableView* view = table();
    if (!m_complete || !component || !view) return;
    std::string error;
    OvObject* made = component->create(this, error);
    auto* item = ovobject_cast<OvSornItem*>(made);
    if (!item) {
        if (made)
            error = std::string("a handle must be an item, not ") + made->metaObject()->className();
        delete made;
        if (component->engine()) component->engine()->report("SelectionRectangle: " + error);
        return;
    }
    m_handles[corner] = item;
    item->setZ(1); // above the cells
    item->setParentItem(view->contentItem());
    new HandleInput(item, this, corner);
    const int offset = OvSornItem::staticMetaObject.methodOffset();
    for (int signal : {WidthChanged, HeightChanged})
        m_handleConnections[corner].push_back(
            OvObject::connect(item, offset + signal, this, [this](void**) { update(); }));
    update();
}

void OvSornSelectionRectangle::watchTarget() {
    for (const OvConnection& c : m_targetConnections)
        OvObject::disconnect(c);
    m_targetConnections.clear();
    delete m_targetInput.data();
    m_targetInput.clear();
    OvSornTableView* view = table();
    if (!view) return;
    m_targetInput = new TableInput(view, this);
    const int offset = OvSornTableView::staticMetaObject.methodOffset();
    for (int signal : {OvSornTableView::SelectionChanged, OvSornTableView::LayoutChanged})
        m_targetConnections.push_back(
            OvObject::connect(view, offset + signal, this, [this](void**) { update(); }));
    // A target that goes away takes its selection with it.
    m_targetConnections.push_back(OvObject::connect(view, 0, this, [this](void**) {
        endDrag();
        if (!m_active) return;
        m_active = false;
        notifyRectangle(ActiveChanged);
    }));
}

// Places the handles on the selection's corners and follows whether there is a selection.
void OvSornSelectionRectangle::update() {
    OvSornTableView* view = table();
    const bool active = view && view->hasSelection();
    if (active) {
        const OvSornTableView::CellRange range = view->selection();
        const OvRectF first = view->cellRect(range.left, range.top);
        const OvRectF last = view->cellRect(range.right, range.bottom);
        if (OvSornItem* h = m_handles[TopLeft].data()) {
            h->setX(first.x - h->width() / 2);
            h->setY(first.y - h->height() / 2);
        }
        if (OvSornItem* h = m_handles[BottomRight].data()) {
            h->setX(last.x + last.width - h->width() / 2);
            h->setY(last.y + last.height - h->height() / 2);
        }
    }
    if (active != m_active) {
        m_active = active;
        notifyRectangle(ActiveChanged);
    }
}

bool OvSornSelectionRectangle::beginHandleDrag(Corner corner) {
    OvSornTableView* view = table();
    if (!view || !view->hasSelection() || !isEnabled()) return false;
    setDragging(corner == TopLeft ? DraggingTopLeft : DraggingBottomRight);
    return true;
}

void OvSornSelectionRectangle::dragHandle(Corner corner, double contentX, double contentY) {
    OvSornTableView* view = table();
    int column = 0, row = 0;
    if (!view || !view->hasSelection() || !view->cellAt(contentX, contentY, column, row)) return;
    const OvSornTableView::CellRange range = view->selection();
    if (corner == TopLeft)
        view->selectCells(column, row, range.right, range.bottom);
    else
        view->selectCells(range.left, range.top, column, row);
}

void OvSornSelectionRectangle::beginSelectionDrag(double contentX, double contentY) {
    OvSornTableView* view = table();
    if (!view || !view->cellAt(contentX, contentY, m_pressColumn, m_pressRow)) return;
    setDragging(DraggingSelection);
    view->selectCells(m_pressColumn, m_pressRow, m_pressColumn, m_pressRow);
}

void OvSornSelectionRectangle::dragSelection(double contentX, double contentY) {
    OvSornTableView* view = table();
    int column = 0, row = 0;
    if (m_dragging != DraggingSelection || !view || !view->cellAt(contentX, contentY, column, row))
        return;
    view->selectCells(m_pressColumn, m_pressRow, column, row);
}

void OvSornSelectionRectangle::endDrag() {
    setDragging(NotDragging);
}

void OvSornSelectionRectangle::clearSelection() {
    if (OvSornTableView* view = table()) view->clearSelection();
}

void OvSornSelectionRectangle::setDragging(Dragging dragging) {
    if (dragging == m_dragging) return;
    m_dragging = dragging;
    // The handles' attached objects listen to this signal for their own flag.
    notifyRectangle(DraggingChanged);
}

const OvMetaObject OvSornSelectionRectangleAttached::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornSelectionRectangleAttached", &OvObject::staticMetaObject);
    b.signal("draggingChanged");
    using A = OvSornSelectionRectangleAttached;
    b.property<A, OvSornSelectionRectangle*, &A::control>("control", nullptr, nullptr, nullptr,
                                                          OvMetaObject::Constant);
    b.property<A, bool, &A::isDragging>("dragging", nullptr, "draggingChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornSelectionRectangleAttached, OvObject)

// A handle is made with its rectangle as owner, before any of its bindings run.
OvSornSelectionRectangleAttached::OvSornSelectionRectangleAttached(OvObject* owner)
    : OvObject(owner), m_owner(owner),
      m_control(owner ? ovobject_cast<OvSornSelectionRectangle*>(owner->parent()) : nullptr) {
    if (OvSornSelectionRectangle* control = m_control.data()) {
        m_dragging = control->isHandleDragging(owner);
        OvObject::connect(
            control, S::staticMetaObject.methodOffset() + S::DraggingChanged, this, [this](void**) {
                const OvSornSelectionRectangle* c = m_control.data();
                const bool dragging = c && c->isHandleDragging(m_owner.data());
                if (dragging == m_dragging) return;
                m_dragging = dragging;
                OvMetaObject::activate(this, &staticMetaObject, DraggingChanged, nullptr);
            });
    }
}

OvObject* OvSornSelectionRectangleAttached::attachedProperties(OvObject* owner) {
    return new OvSornSelectionRectangleAttached(owner);
}
