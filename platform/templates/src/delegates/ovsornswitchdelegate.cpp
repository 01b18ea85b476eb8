#include <orva/templates/ovsornswitchdelegate.h>

static_assert(int(OvSornSwitchDelegate::PositionChanged) ==
                  int(OvSornSwitchBehaviour::PositionChanged) &&
              int(OvSornSwitchDelegate::DraggingChanged) ==
                  int(OvSornSwitchBehaviour::DraggingChanged));

const OvMetaObject OvSornSwitchDelegate::staticMetaObject = [] {
    using S = OvSornSwitchDelegate;
    OvMetaObjectBuilder b("OvSornSwitchDelegate", &OvSornItemDelegate::staticMetaObject);
    b.classInfo("TEV.Element", "SwitchDelegate");
    b.signal("positionChanged");
    b.signal("draggingChanged");
    b.property<S, double, &S::position>("position", &S::setPosition, "positionChanged");
    b.property<S, double, &S::visualPosition>("visualPosition", nullptr, "positionChanged");
    b.property<S, bool, &S::isDragging>("dragging", nullptr, "draggingChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornSwitchDelegate, OvSornItemDelegate)

OvSornSwitchDelegate::OvSornSwitchDelegate(OvSornItem* parent) : OvSornItemDelegate(parent) {
    setCheckable(true);
    m_switch.followMirroring();
}

void OvSornSwitchDelegate::released(bool inside) {
    if (!m_switch.releasedDrag()) OvSornItemDelegate::released(inside);
}
