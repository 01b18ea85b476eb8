#include <orva/sorn/ovsornhoverhandler.h>
#include <orva/sorn/ovsornitem.h>
#include <orva/sorn/ovsorntaphandler.h>

#include <cmath>

const OvMetaObject OvSornPointerHandler::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornPointerHandler", &OvObject::staticMetaObject);
    return b.build();
}();
OV_OBJECT_IMPL(OvSornPointerHandler, OvObject)

OvSornPointerHandler::OvSornPointerHandler(OvObject* parent) : OvObject(parent) {}

OvSornItem* OvSornPointerHandler::parentItem() const {
    return ovobject_cast<OvSornItem*>(parent());
}

std::vector<OvSornPointerHandler*> OvSornPointerHandler::handlersOf(const OvSornItem* item) {
    std::vector<OvSornPointerHandler*> handlers;
    if (!item) return handlers;
    for (OvObject* child : item->children())
        if (auto* handler = ovobject_cast<OvSornPointerHandler*>(child))
            handlers.push_back(handler);
    return handlers;
}

const OvMetaObject OvSornTapHandler::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornTapHandler", &OvSornPointerHandler::staticMetaObject);
    b.classInfo("TEV.Element", "TapHandler");
    b.signal("pressedChanged");
    b.signal("tapped");
    using T = OvSornTapHandler;
    b.property<T, bool, &T::isPressed>("pressed", nullptr, "pressedChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornTapHandler, OvSornPointerHandler)

OvSornTapHandler::OvSornTapHandler(OvObject* parent) : OvSornPointerHandler(parent) {}

void OvSornTapHandler::setPressed(bool pressed) {
    if (pressed == m_pressed) return;
    m_pressed = pressed;
    OvMetaObject::activate(this, &staticMetaObject, PressedChanged, nullptr);
}

OvSornPointerGrab OvSornTapHandler::pointerPressEvent(const OvSornPointerEvent& event) {
    m_pressX = event.x;
    m_pressY = event.y;
    setPressed(true);
    return OvSornPointerGrab::Passive;
}

void OvSornTapHandler::pointerMoveEvent(const OvSornPointerEvent& event) {
    if (std::hypot(event.x - m_pressX, event.y - m_pressY) > dragThreshold) setPressed(false);
}

void OvSornTapHandler::pointerReleaseEvent(const OvSornPointerEvent& event) {
    if (!m_pressed) return;
    setPressed(false);
    const OvSornItem* item = parentItem();
    if (item && event.x >= 0 && event.y >= 0 && event.x < item->width() && event.y < item->height())
        OvMetaObject::activate(this, &staticMetaObject, Tapped, nullptr);
}

void OvSornTapHandler::pointerCancelEvent() {
    setPressed(false);
}

const OvMetaObject OvSornHoverHandler::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornHoverHandler", &OvSornPointerHandler::staticMetaObject);
    b.classInfo("TEV.Element", "HoverHandler");
    b.signal("hoveredChanged");
    using H = OvSornHoverHandler;
    b.property<H, bool, &H::isHovered>("hovered", nullptr, "hoveredChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornHoverHandler, OvSornPointerHandler)

OvSornHoverHandler::OvSornHoverHandler(OvObject* parent) : OvSornPointerHandler(parent) {}

void OvSornHoverHandler::hoverChanged(bool hovered) {
    if (hovered == m_hovered) return;
    m_hovered = hovered;
    OvMetaObject::activate(this, &staticMetaObject, HoveredChanged, nullptr);
}
