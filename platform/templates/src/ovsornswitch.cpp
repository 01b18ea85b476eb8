#include <orva/templates/ovsornswitch.h>

#include <algorithm>
#include <cmath>

const OvMetaObject OvSornSwitch::staticMetaObject = [] {
    using S = OvSornSwitch;
    OvMetaObjectBuilder b("OvSornSwitch", &OvSornAbstractButton::staticMetaObject);
    b.classInfo("TEV.Element", "Switch");
    b.signal("positionChanged");
    b.signal("draggingChanged");
    b.property<S, double>("position", &S::position, &S::setPosition, "positionChanged");
    b.property<S, double>("visualPosition", &S::visualPosition, nullptr, "positionChanged");
    b.property<S, bool>("dragging", &S::isDragging, nullptr, "draggingChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornSwitch, OvSornAbstractButton)

OvSornSwitch::OvSornSwitch(OvSornItem* parent) : OvSornAbstractButton(parent)
{
    setCheckable(true);
    applyTheme();
    // visualPosition also changes with the direction.
    OvObject::connect(this, OvSornControl::staticMetaObject.methodOffset() + MirroredChanged, this,
                      [this](void**) { OvMetaObject::activate(this, &staticMetaObject, PositionChanged, nullptr); });
}

void OvSornSwitch::setPosition(double position)
{
    if (!std::isnan(position)) position = std::clamp(position, 0.0, 1.0);
    if (position == m_position || (std::isnan(position) && std::isnan(m_position))) return;
    m_position = position;
    OvMetaObject::activate(this, &staticMetaObject, PositionChanged, nullptr);
}

void OvSornSwitch::setDragging(bool dragging)
{
    if (dragging == m_dragging) return;
    m_dragging = dragging;
    OvMetaObject::activate(this, &staticMetaObject, DraggingChanged, nullptr);
}

double OvSornSwitch::positionAt(double x) const
{
    const OvSornItem* track = indicator();
    const double left = track ? track->x() : 0;
    const double span = track ? track->width() : width();
    if (!(span > 0)) return m_position;
    const double p = std::clamp((x - left) / span, 0.0, 1.0);
    return isMirrored() ? 1.0 - p : p;
}

void OvSornSwitch::pressed()
{
    m_pressX = pointerX();
}

void OvSornSwitch::moved()
{
    if (!m_dragging && pointerX() == m_pressX) return;
    setDragging(true);
    setPosition(positionAt(pointerX()));
}

void OvSornSwitch::released(bool inside)
{
    if (m_dragging) {
        setDragging(false);
        const bool checked = m_position > 0.5;
        setChecked(checked);
        setPosition(checked ? 1.0 : 0.0);
        return;
    }
    OvSornAbstractButton::released(inside);
}

void OvSornSwitch::checkedChanged()
{
    if (!m_dragging) setPosition(isChecked() ? 1.0 : 0.0);
}
