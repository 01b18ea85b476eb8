#include <orva/templates/ovsornswitchdelegate.h>

#include <algorithm>
#include <cmath>

const OvMetaObject OvSornSwitchDelegate::staticMetaObject = [] {
    using S = OvSornSwitchDelegate;
    OvMetaObjectBuilder b("OvSornSwitchDelegate", &OvSornItemDelegate::staticMetaObject);
    b.classInfo("TEV.Element", "SwitchDelegate");
    b.signal("positionChanged");
    b.signal("draggingChanged");
    b.property<S, double>("position", &S::position, &S::setPosition, "positionChanged");
    b.property<S, double>("visualPosition", &S::visualPosition, nullptr, "positionChanged");
    b.property<S, bool>("dragging", &S::isDragging, nullptr, "draggingChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornSwitchDelegate, OvSornItemDelegate)

OvSornSwitchDelegate::OvSornSwitchDelegate(OvSornItem* parent) : OvSornItemDelegate(parent)
{
    setCheckable(true);
    // visualPosition also changes with the direction.
    OvObject::connect(this, OvSornControl::staticMetaObject.methodOffset() + MirroredChanged, this,
                      [this](void**) { OvMetaObject::activate(this, &staticMetaObject, PositionChanged, nullptr); });
}

void OvSornSwitchDelegate::setPosition(double position)
{
    if (!std::isnan(position)) position = std::clamp(position, 0.0, 1.0);
    if (position == m_position || (std::isnan(position) && std::isnan(m_position))) return;
    m_position = position;
    OvMetaObject::activate(this, &staticMetaObject, PositionChanged, nullptr);
}

void OvSornSwitchDelegate::setDragging(bool dragging)
{
    if (dragging == m_dragging) return;
    m_dragging = dragging;
    OvMetaObject::activate(this, &staticMetaObject, DraggingChanged, nullptr);
}

double OvSornSwitchDelegate::positionAt(double x) const
{
    const OvSornItem* track = indicator();
    const double left = track ? track->x() : 0;
    const double span = track ? track->width() : width();
    if (!(span > 0)) return m_position;
    const double p = std::clamp((x - left) / span, 0.0, 1.0);
    return isMirrored() ? 1.0 - p : p;
}

void OvSornSwitchDelegate::pressed()
{
    m_pressX = pointerX();
}

void OvSornSwitchDelegate::moved()
{
    if (!m_dragging && pointerX() == m_pressX) return;
    setDragging(true);
    setPosition(positionAt(pointerX()));
}

void OvSornSwitchDelegate::released(bool inside)
{
    if (m_dragging) {
        setDragging(false);
        const bool checked = m_position > 0.5;
        setChecked(checked);
        setPosition(checked ? 1.0 : 0.0);
        return;
    }
    OvSornItemDelegate::released(inside);
}

void OvSornSwitchDelegate::checkedChanged()
{
    if (!m_dragging) setPosition(isChecked() ? 1.0 : 0.0);
}
