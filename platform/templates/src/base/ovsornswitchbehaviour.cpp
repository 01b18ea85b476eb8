#include <orva/templates/ovsornswitchbehaviour.h>

#include <algorithm>
#include <cmath>

void OvSornSwitchBehaviour::followMirroring() {
    OvSornAbstractButton* button = m_button;
    const OvMetaObject* meta = m_meta;
    OvObject::connect(
        button, OvSornControl::staticMetaObject.methodOffset() + OvSornControl::MirroredChanged,
        button,
        [button, meta](void**) { OvMetaObject::activate(button, meta, PositionChanged, nullptr); });
}

void OvSornSwitchBehaviour::setPosition(double position) {
    if (!std::isnan(position)) position = std::clamp(position, 0.0, 1.0);
    if (ovSameNumber(position, m_position)) return;
    m_position = position;
    OvMetaObject::activate(m_button, m_meta, PositionChanged, nullptr);
}

void OvSornSwitchBehaviour::setDragging(bool dragging) {
    if (dragging == m_dragging) return;
    m_dragging = dragging;
    OvMetaObject::activate(m_button, m_meta, DraggingChanged, nullptr);
}

double OvSornSwitchBehaviour::positionAt(double x) const {
    const OvSornItem* track = m_button->indicator();
    const double left = track ? track->x() : 0;
    const double span = track ? track->width() : m_button->width();
    if (!(span > 0)) return m_position;
    const double p = std::clamp((x - left) / span, 0.0, 1.0);
    return m_button->isMirrored() ? 1.0 - p : p;
}

void OvSornSwitchBehaviour::pressed() {
    m_pressX = m_button->pointerX();
}

void OvSornSwitchBehaviour::moved() {
    if (!m_dragging && m_button->pointerX() == m_pressX) return;
    setDragging(true);
    setPosition(positionAt(m_button->pointerX()));
}

bool OvSornSwitchBehaviour::releasedDrag() {
    if (!m_dragging) return false;
    setDragging(false);
    const bool checked = m_position > 0.5;
    m_button->setChecked(checked);
    setPosition(checked ? 1.0 : 0.0);
    return true;
}

void OvSornSwitchBehaviour::checkedChanged() {
    if (!m_dragging) setPosition(m_button->isChecked() ? 1.0 : 0.0);
}
