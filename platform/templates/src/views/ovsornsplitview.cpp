#include <orva/templates/ovsornsplitview.h>

#include <orva/templates/ovsornmetasupport.h>
#include <orva/tev/ovtevengine.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using V = OvSornSplitView;
using A = OvSornSplitViewAttached;
using H = OvSornSplitHandleAttached;

constexpr double unbounded = std::numeric_limits<double>::infinity();

// A size of the attached SplitView, read and written as a double property.
void sizeProperty(OvMetaObjectBuilder& b, const char* name, A::Size size) {
    OvMetaObject::PropertyData p;
    p.name = name;
    p.type = &OvMetaType::fromType<double>;
    p.flags |= OvMetaObject::Writable;
    p.notifySignal = b.localMethodIndex("sizesChanged");
    p.read = [size](const OvObject* o, void* v) {
        *static_cast<double*>(v) = static_cast<const A*>(o)->size(size);
    };
    p.write = [size](OvObject* o, const void* v) {
        static_cast<A*>(o)->setSize(size, *static_cast<const double*>(v));
    };
    b.property(std::move(p));
}

// The split view that lays `item` out: the view whose content item holds it.
OvSornSplitView* viewOf(const OvSornItem* item) {
    OvSornItem* content = item ? item->parentItem() : nullptr;
    auto* view = ovobject_cast<OvSornSplitView*>(content ? content->parentItem() : nullptr);
    return view && view->contentItem() == content ? view : nullptr;
}

double along(const OvSornItem* item, bool horizontal) {
    return horizontal ? item->width() : item->height();
}

} // namespace

const OvMetaObject OvSornSplitView::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornSplitView", &OvSornContainer::staticMetaObject);
    b.classInfo("TEV.Element", "SplitView");
    b.signal("orientationChanged");
    b.signal("handleChanged");
    b.property<V, int, &V::orientation>("orientation", &V::setOrientation, "orientationChanged",
                                        nullptr, OvMetaObject::EnumOrFlag);
    b.property<V, OvTevComponent*, &V::handle>("handle", &V::setHandle, "handleChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornSplitView, OvSornContainer)

OvSornSplitView::OvSornSplitView(OvSornItem* parent) : OvSornContainer(parent) {
    setContentItem(new OvSornItem);
    OvObject::connect(this, OvSornControl::staticMetaObject.methodOffset() + ContentItemChanged,
                      this, [this](void**) { relayout(); });
}

OvSornSplitView::~OvSornSplitView() {
    for (OvConnection& c : m_itemWatch)
        OvObject::disconnect(c);
}

void OvSornSplitView::setOrientation(int orientation) {
    if (orientation == m_orientation) return;
    m_orientation = orientation;
    OvMetaObject::activate(this, &staticMetaObject, OrientationChanged, nullptr);
    relayout();
}

void OvSornSplitView::setHandle(OvTevComponent* handle) {
    if (handle == m_handle.data()) return;
    deleteHandles();
    m_handle = handle;
    m_handleFailed = false;
    OvMetaObject::activate(this, &staticMetaObject, HandleChanged, nullptr);
    relayout();
}

std::vector<OvSornItem*> OvSornSplitView::handleItems() const {
    std::vector<OvSornItem*> handles;
    for (const auto& handle : m_handles)
        if (handle) handles.push_back(handle.data());
    return handles;
}

void OvSornSplitView::itemAdded(OvSornItem* item) {
    for (OvSornItem::Signal s : {ImplicitWidthChanged, ImplicitHeightChanged, VisibleChanged})
        m_itemWatch.push_back(
            OvObject::connect(item, itemSignal(s), this, [this](void**) { relayout(); }));
}

OvSornSplitView::Bounds OvSornSplitView::boundsOf(const OvSornItem* item) const {
    const bool h = horizontal();
    const A* a = A::of(item);
    auto given = [a, h](A::Size width, A::Size height) {
        return a ? a->size(h ? width : height) : -1;
    };
    Bounds b;
    const double preferred = given(A::PreferredWidth, A::PreferredHeight);
    const double minimum = given(A::MinimumWidth, A::MinimumHeight);
    const double maximum = given(A::MaximumWidth, A::MaximumHeight);
    b.preferred = preferred >= 0 ? preferred : (h ? item->implicitWidth() : item->implicitHeight());
    b.minimum = minimum >= 0 ? minimum : 0;
    b.maximum = maximum >= 0 ? std::max(maximum, b.minimum) : unbounded;
    b.fill = a && (h ? a->fillWidth() : a->fillHeight());
    return b;
}

std::vector<OvSornItem*> OvSornSplitView::visibleItems() const {
    std::vector<OvSornItem*> visible;
    for (const auto& item : items())
        if (item && item->isVisible()) visible.push_back(item.data());
    return visible;
}

int OvSornSplitView::fillIndex(const std::vector<OvSornItem*>& items) const {
    for (int i = int(items.size()) - 1; i >= 0; --i)
        if (boundsOf(items[std::size_t(i)]).fill) return i;
    return int(items.size()) - 1;
}

namespace {
double bounded(double size, double minimum, double maximum) {
    return std::max(minimum, std::min(size, maximum));
}
} // namespace

double OvSornSplitView::derivedContentWidth() const {
    return contentItem() ? contentItem()->implicitWidth() : 0;
}

double OvSornSplitView::derivedContentHeight() const {
    return contentItem() ? contentItem()->implicitHeight() : 0;
}

void OvSornSplitView::updateImplicitContentSize() {
    const bool h = horizontal();
    double sum = 0, across = 0;
    const std::vector<OvSornItem*> visible = visibleItems();
    for (OvSornItem* item : visible) {
        const Bounds b = boundsOf(item);
        sum += bounded(b.preferred, b.minimum, b.maximum);
        across = std::max(across, h ? item->implicitHeight() : item->implicitWidth());
    }
    for (std::size_t i = 0; i + 1 < visible.size() && i < m_handles.size(); ++i)
        if (OvSornItem* handle = m_handles[i].data()) {
            sum += h ? handle->implicitWidth() : handle->implicitHeight();
            across = std::max(across, h ? handle->implicitHeight() : handle->implicitWidth());
        }
    if (OvSornItem* content = contentItem())
        content->setImplicitSize(h ? sum : across, h ? across : sum);
    updateContentSize();
}

void OvSornSplitView::relayout() {
    if (m_layingOut) {
        m_layoutAgain = true;
        return;
    }
    m_layingOut = true;
    // Placing the items may change the sizes they are placed by (a binding on the width); a
    // few rounds settle it.
    for (int round = 0; round < 3; ++round) {
        m_layoutAgain = false;
        layoutOnce();
        if (!m_layoutAgain) break;
    }
    m_layingOut = false;
}

void OvSornSplitView::layoutContent() {
    relayout();
}

void OvSornSplitView::makeHandles(std::size_t count) {
    OvSornItem* content = contentItem();
    while (m_handles.size() < count && m_handle && content && !m_handleFailed) {
        std::string error;
        OvObject* made = m_handle->create(this, error);
        auto* item = ovobject_cast<OvSornItem*>(made);
        if (!item) {
            if (made)
                error =
                    std::string("a handle must be an item, not ") + made->metaObject()->className();
            delete made;
            m_handleFailed = true;
            if (m_handle->engine()) m_handle->engine()->report("SplitView: " + error);
            return;
        }
        item->setParentItem(content);
        for (OvSornItem::Signal s : {ImplicitWidthChanged, ImplicitHeightChanged})
            m_itemWatch.push_back(
                OvObject::connect(item, itemSignal(s), this, [this](void**) { relayout(); }));
        m_handles.emplace_back(item);
    }
}

void OvSornSplitView::deleteHandles() {
    setPressedHandle(-1);
    setHoveredHandle(-1);
    for (auto& handle : m_handles)
        delete handle.data();
    m_handles.clear();
}

void OvSornSplitView::layoutOnce() {
    OvSornItem* content = contentItem();
    const std::vector<OvSornItem*> visible = visibleItems();
    const std::size_t handles = visible.empty() ? 0 : visible.size() - 1;
    makeHandles(handles);
    for (std::size_t i = 0; i < m_handles.size(); ++i)
        if (OvSornItem* handle = m_handles[i].data()) handle->setVisible(i < handles);
    updateImplicitContentSize();
    if (!content) return;
    for (OvSornItem* item : visible)
        if (item->parentItem() != content) item->setParentItem(content);

    const bool h = horizontal();
    const double space = h ? availableWidth() : availableHeight();
    const double across = h ? availableHeight() : availableWidth();
    const int fill = fillIndex(visible);
    std::vector<double> sizes(visible.size());
    double used = 0;
    for (std::size_t i = 0; i < visible.size(); ++i) {
        const Bounds b = boundsOf(visible[i]);
        if (int(i) != fill) used += sizes[i] = bounded(b.preferred, b.minimum, b.maximum);
        if (i < handles && m_handles.size() > i && m_handles[i])
            used += h ? m_handles[i]->implicitWidth() : m_handles[i]->implicitHeight();
    }
    if (fill >= 0) {
        const Bounds b = boundsOf(visible[std::size_t(fill)]);
        sizes[std::size_t(fill)] = bounded(space - used, b.minimum, b.maximum);
    }
    double position = 0;
    auto place = [h, across](OvSornItem* item, double at, double size) {
        item->setX(h ? at : 0);
        item->setY(h ? 0 : at);
        item->setWidth(h ? size : across);
        item->setHeight(h ? across : size);
    };
    for (std::size_t i = 0; i < visible.size(); ++i) {
        place(visible[i], position, sizes[i]);
        position += sizes[i];
        if (i < handles && m_handles.size() > i && m_handles[i]) {
            OvSornItem* handle = m_handles[i].data();
            const double size = h ? handle->implicitWidth() : handle->implicitHeight();
            place(handle, position, size);
            position += size;
        }
    }
}

int OvSornSplitView::handleAt(double x, double y) const {
    const OvSornItem* content = contentItem();
    if (!content) return -1;
    const double cx = x - content->x(), cy = y - content->y();
    for (std::size_t i = 0; i < m_handles.size(); ++i) {
        const OvSornItem* handle = m_handles[i].data();
        if (handle && handle->isVisible() && cx >= handle->x() && cy >= handle->y() &&
            cx < handle->x() + handle->width() && cy < handle->y() + handle->height())
            return int(i);
    }
    return -1;
}

bool OvSornSplitView::isHandle(const OvSornItem* item, int index) const {
    return item && index >= 0 && std::size_t(index) < m_handles.size() &&
           m_handles[std::size_t(index)].data() == item;
}

void OvSornSplitView::watchHandleState(OvSornSplitHandleAttached* state) {
    std::erase_if(m_handleStates, [](const OvPointer<H>& s) { return s.isNull(); });
    m_handleStates.emplace_back(state);
}

void OvSornSplitView::updateHandleStates() {
    const std::vector<OvPointer<H>> states = m_handleStates;
    for (const OvPointer<H>& state : states)
        if (state) state->update();
}

void OvSornSplitView::setPressedHandle(int index) {
    if (index == m_pressedHandle) return;
    m_pressedHandle = index;
    updateHandleStates();
}

void OvSornSplitView::setHoveredHandle(int index) {
    if (index == m_hoveredHandle) return;
    m_hoveredHandle = index;
    updateHandleStates();
}

bool OvSornSplitView::pointerPressEvent(const OvSornPointerEvent& event) {
    const int index = handleAt(event.x, event.y);
    const std::vector<OvSornItem*> visible = visibleItems();
    if (index < 0 || std::size_t(index) + 1 >= visible.size()) return false;
    const bool h = horizontal();
    const int fill = fillIndex(visible);
    m_drag.before = visible[std::size_t(index)];
    m_drag.after = visible[std::size_t(index) + 1];
    m_drag.beforeFills = fill == index;
    m_drag.afterFills = fill == index + 1;
    m_drag.startBefore = along(m_drag.before.data(), h);
    m_drag.startAfter = along(m_drag.after.data(), h);
    m_drag.startPoint = h ? event.x : event.y;
    setPressedHandle(index);
    return true;
}

void OvSornSplitView::pointerMoveEvent(const OvSornPointerEvent& event) {
    OvSornItem* before = m_drag.before.data();
    OvSornItem* after = m_drag.after.data();
    if (m_pressedHandle < 0 || !before || !after) return;
    const bool h = horizontal();
    const Bounds b = boundsOf(before), a = boundsOf(after);
    // The two items share their sizes' sum; each stays within its own bounds.
    const double total = m_drag.startBefore + m_drag.startAfter;
    const double lowest = std::max(b.minimum, total - a.maximum);
    const double highest = std::min(b.maximum, total - a.minimum);
    if (lowest > highest) return;
    const double wanted = m_drag.startBefore + (h ? event.x : event.y) - m_drag.startPoint;
    const double size = bounded(wanted, lowest, highest);
    if (!m_drag.beforeFills) setPreferred(before, size);
    if (!m_drag.afterFills) setPreferred(after, total - size);
}

void OvSornSplitView::setPreferred(OvSornItem* item, double size) {
    OvTevEngine* engine = m_handle ? m_handle->engine() : nullptr;
    auto* a = engine ? ovobject_cast<A*>(engine->attachedObject(item, &A::staticMetaObject))
                     : A::of(item);
    if (a) a->setSize(horizontal() ? A::PreferredWidth : A::PreferredHeight, size);
}

void OvSornSplitView::pointerReleaseEvent(const OvSornPointerEvent& event) {
    pointerMoveEvent(event);
    pointerCancelEvent();
}

void OvSornSplitView::pointerCancelEvent() {
    setPressedHandle(-1);
    m_drag = Drag();
}

void OvSornSplitView::hoverEnterEvent(const OvSornPointerEvent& event) {
    setHovered(true);
    setHoveredHandle(handleAt(event.x, event.y));
}

void OvSornSplitView::hoverMoveEvent(const OvSornPointerEvent& event) {
    setHoveredHandle(handleAt(event.x, event.y));
}

void OvSornSplitView::hoverLeaveEvent() {
    setHovered(false);
    setHoveredHandle(-1);
}

// The attached SplitView of an item

const OvMetaObject OvSornSplitViewAttached::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornSplitViewAttached", &OvObject::staticMetaObject);
    b.signal("sizesChanged");
    b.signal("fillChanged");
    sizeProperty(b, "preferredWidth", PreferredWidth);
    sizeProperty(b, "preferredHeight", PreferredHeight);
    sizeProperty(b, "minimumWidth", MinimumWidth);
    sizeProperty(b, "minimumHeight", MinimumHeight);
    sizeProperty(b, "maximumWidth", MaximumWidth);
    sizeProperty(b, "maximumHeight", MaximumHeight);
    b.property<A, bool, &A::fillWidth>("fillWidth", &A::setFillWidth, "fillChanged");
    b.property<A, bool, &A::fillHeight>("fillHeight", &A::setFillHeight, "fillChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornSplitViewAttached, OvObject)

OvSornSplitViewAttached::OvSornSplitViewAttached(OvObject* owner) : OvObject(owner) {}

OvObject* OvSornSplitViewAttached::attachedProperties(OvObject* owner) {
    return new OvSornSplitViewAttached(owner);
}

OvSornSplitViewAttached* OvSornSplitViewAttached::of(const OvSornItem* item) {
    if (!item) return nullptr;
    for (OvObject* child : item->children())
        if (auto* a = ovobject_cast<A*>(child)) return a;
    return nullptr;
}

void OvSornSplitViewAttached::setSize(Size which, double value) {
    if (ovSameNumber(value, m_sizes[which])) return;
    m_sizes[which] = std::isnan(value) ? -1 : value;
    changed(SizesChanged);
}

void OvSornSplitViewAttached::setFill(int axis, bool fill) {
    if (fill == m_fill[axis]) return;
    m_fill[axis] = fill;
    changed(FillChanged);
}

void OvSornSplitViewAttached::changed(Signal signal) {
    OvMetaObject::activate(this, &staticMetaObject, signal, nullptr);
    if (OvSornSplitView* view = viewOf(ovobject_cast<OvSornItem*>(parent()))) view->relayout();
}

// The attached T.SplitHandle of a handle

const OvMetaObject OvSornSplitHandleAttached::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornSplitHandleAttached", &OvObject::staticMetaObject);
    b.signal("pressedChanged");
    b.signal("hoveredChanged");
    b.property<H, bool, &H::isPressed>("pressed", nullptr, "pressedChanged");
    b.property<H, bool, &H::isHovered>("hovered", nullptr, "hoveredChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornSplitHandleAttached, OvObject)

OvSornSplitHandleAttached::OvSornSplitHandleAttached(OvObject* owner) : OvObject(owner) {
    m_handle = OvSornItem::nearestItem(owner);
    // A handle is made before its view places it: the view is found once it is.
    if (m_handle)
        m_parentWatch = OvObject::connect(m_handle.data(), itemSignal(OvSornItem::ParentChanged),
                                          this, [this](void**) { relink(); });
    relink();
}

OvSornSplitHandleAttached::~OvSornSplitHandleAttached() {
    OvObject::disconnect(m_parentWatch);
}

OvObject* OvSornSplitHandleAttached::attachedProperties(OvObject* owner) {
    return new OvSornSplitHandleAttached(owner);
}

void OvSornSplitHandleAttached::relink() {
    OvSornSplitView* view = viewOf(m_handle.data());
    if (view != m_view.data()) {
        m_view = view;
        if (view) view->watchHandleState(this);
    }
    update();
}

void OvSornSplitHandleAttached::update() {
    const OvSornSplitView* view = m_view.data();
    const bool pressed = view && view->isHandlePressed(m_handle.data());
    const bool hovered = view && view->isHandleHovered(m_handle.data());
    if (pressed != m_pressed) {
        m_pressed = pressed;
        OvMetaObject::activate(this, &staticMetaObject, PressedChanged, nullptr);
    }
    if (hovered != m_hovered) {
        m_hovered = hovered;
        OvMetaObject::activate(this, &staticMetaObject, HoveredChanged, nullptr);
    }
}
