#include <orva/templates/ovsornswitch.h>

static_assert(int(OvSornSwitch::PositionChanged) == int(OvSornSwitchBehaviour::PositionChanged) &&
              int(OvSornSwitch::DraggingChanged) == int(OvSornSwitchBehaviour::DraggingChanged));

const OvMetaObject OvSornSwitch::staticMetaObject = [] {
    using S = OvSornSwitch;
    OvMetaObjectBuilder b("OvSornSwitch", &OvSornAbstractButton::staticMetaObject);
    b.classInfo("TEV.Element", "Switch");
    b.signal("positionChanged");
    b.signal("draggingChanged");
    b.property<S, double, &S::position>("position", &S::setPosition, "positionChanged");
    b.property<S, double, &S::visualPosition>("visualPosition", nullptr, "positionChanged");
    b.property<S, bool, &S::isDragging>("dragging", nullptr, "draggingChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornSwitch, OvSornAbstractButton)

OvSornSwitch::OvSornSwitch(OvSornItem* parent) : OvSornAbstractButton(parent) {
    setCheckable(true);
    applyTheme();
    m_switch.followMirroring();
}

void OvSornSwitch::released(bool inside) {
    if (!m_switch.releasedDrag()) OvSornAbstractButton::released(inside);
}
