#include <orva/sorn/ovsornwindow.h>

#include "pointerdispatch.h"

#include <algorithm>
#include <cmath>

namespace {
OvPointer<OvSornWindow>& activeWindow() {
    static OvPointer<OvSornWindow> window;
    return window;
}

int signalOf(const OvMetaObject& mo, int local) {
    return mo.methodOffset() + local;
}
} // namespace

const OvMetaObject OvSornWindow::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornWindow", &OvSornItem::staticMetaObject);
    b.classInfo("TEV.Element", "Window");
    b.classInfo("DefaultProperty", "data");
    b.signal("activeChanged");
    using W = OvSornWindow;
    b.property<W, OvSornItem*, &W::contentItem>("contentItem");
    b.property<W, bool, &W::isActive>("active", nullptr, "activeChanged");
    b.property<W, OvTevListProperty<OvObject>, &W::data>("data");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornWindow, OvSornItem)

OvSornWindow::OvSornWindow(OvSornItem* parent)
    : OvSornItem(parent), m_contentItem(new OvSornItem(this)), m_overlay(new OvSornItem(this)),
      m_pointer(std::make_unique<OvSornPointerDispatch>(this)) {
    updateWindow();
    const int width = signalOf(OvSornItem::staticMetaObject, WidthChanged);
    const int height = signalOf(OvSornItem::staticMetaObject, HeightChanged);
    OvObject::connect(this, width, this, [this](void**) { followSize(); });
    OvObject::connect(this, height, this, [this](void**) { followSize(); });
}

OvSornWindow::~OvSornWindow() {
    if (activeWindow().data() == this) activeWindow() = nullptr;
}

void OvSornWindow::followSize() {
    for (OvSornItem* layer : {m_contentItem, m_overlay}) {
        layer->setWidth(width());
        layer->setHeight(height());
    }
}

bool OvSornWindow::pointerPress(double x, double y) {
    return m_pointer->press(x, y);
}

void OvSornWindow::pointerMove(double x, double y) {
    m_pointer->move(x, y);
}

void OvSornWindow::pointerRelease(double x, double y) {
    m_pointer->release(x, y);
}

void OvSornWindow::pointerLeave() {
    m_pointer->leave();
}

OvSornItem* OvSornWindow::pointerGrabber() const {
    return m_pointer->grabber();
}

std::vector<OvSornItem*> OvSornWindow::itemsAt(double x, double y) const {
    return m_pointer->itemsAt(x, y);
}

std::vector<OvSornItem*> OvSornWindow::hoveredItems() const {
    return m_pointer->hoveredItems();
}

std::vector<OvSornItem*> OvSornWindow::overlayItems() const {
    std::vector<OvSornItem*> items(m_overlay->childItems().rbegin(),
                                   m_overlay->childItems().rend());
    // Higher z on top; among equal z the later child.
    std::stable_sort(items.begin(), items.end(),
                     [](const OvSornItem* a, const OvSornItem* b) { return a->z() > b->z(); });
    return items;
}

bool OvSornWindow::keyPress(int key) {
    std::vector<OvPointer<OvSornItem>> items;
    for (OvSornItem* item : overlayItems())
        items.emplace_back(item);
    // An item may close (and hide) others as it takes the key.
    for (const OvPointer<OvSornItem>& item : items)
        if (item && item->isVisible() && item->isEnabled() && item->keyPressEvent(key)) return true;
    return false;
}

OvSornItem* OvSornWindow::overlayOf(const OvSornItem* item) {
    OvSornWindow* window = item ? item->window() : nullptr;
    return window ? window->overlay() : nullptr;
}

bool OvSornWindow::isActive() const {
    return activeWindow().data() == this;
}

void OvSornWindow::setActive(bool active) {
    OvSornWindow* previous = activeWindow().data();
    if (active == (previous == this)) return;
    activeWindow() = active ? this : nullptr;
    if (previous) OvMetaObject::activate(previous, &staticMetaObject, ActiveChanged, nullptr);
    if (active) OvMetaObject::activate(this, &staticMetaObject, ActiveChanged, nullptr);
}

const OvMetaObject OvSornWindowAttached::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornWindowAttached", &OvObject::staticMetaObject);
    for (const char* s : {"windowChanged", "widthChanged", "heightChanged"})
        b.signal(s);
    using A = OvSornWindowAttached;
    b.property<A, OvSornWindow*, &A::window>("window", nullptr, "windowChanged");
    b.property<A, int, &A::width>("width", nullptr, "widthChanged");
    b.property<A, int, &A::height>("height", nullptr, "heightChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornWindowAttached, OvObject)

OvSornWindowAttached::OvSornWindowAttached(OvObject* owner) : OvObject(owner) {
    m_item = OvSornItem::nearestItem(owner);
    if (m_item) {
        OvObject::connect(m_item.data(),
                          signalOf(OvSornItem::staticMetaObject, OvSornItem::WindowChanged), this,
                          [this](void**) { ownerWindowChanged(); });
    }
    ownerWindowChanged();
}

OvObject* OvSornWindowAttached::attachedProperties(OvObject* owner) {
    return new OvSornWindowAttached(owner);
}

int OvSornWindowAttached::width() const {
    OvSornWindow* w = m_window.data();
    return w ? int(std::lround(w->width())) : 0;
}

int OvSornWindowAttached::height() const {
    OvSornWindow* w = m_window.data();
    return w ? int(std::lround(w->height())) : 0;
}

void OvSornWindowAttached::ownerWindowChanged() {
    OvSornWindow* window = m_item ? m_item->window() : nullptr;
    if (window == m_window.data() && !m_windowConnections.empty()) return;
    const int oldWidth = width(), oldHeight = height();
    const bool changed = window != m_window.data();
    for (const OvConnection& c : m_windowConnections)
        OvObject::disconnect(c);
    m_windowConnections.clear();
    m_window = window;
    if (window) {
        const OvMetaObject& item = OvSornItem::staticMetaObject;
        m_windowConnections.push_back(
            OvObject::connect(window, signalOf(item, OvSornItem::WidthChanged), this,
                              [this](void**) { notify(WidthChanged); }));
        m_windowConnections.push_back(
            OvObject::connect(window, signalOf(item, OvSornItem::HeightChanged), this,
                              [this](void**) { notify(HeightChanged); }));
    }
    if (changed) notify(WindowChanged);
    if (width() != oldWidth) notify(WidthChanged);
    if (height() != oldHeight) notify(HeightChanged);
}
