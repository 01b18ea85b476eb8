#pragma once
// The position, visualPosition and dragging of a switch, shared by T.Switch and
// T.SwitchDelegate. The control holds one and forwards its pointer hooks to it; changes are
// announced as the control's own PositionChanged (0) and DraggingChanged (1) signals.
//
// Dragging: once a pressed pointer has moved, the position follows the pointer's x across the
// indicator (clamped to 0..1, mirrored when the control is). On release after a drag the
// control is checked when the position is past the middle; a release without a drag toggles.

#include <orva/templates/ovsornabstractbutton.h>

class OvSornSwitchBehaviour {
public:
    enum Signal { PositionChanged, DraggingChanged };

    // `meta`: the control's own meta-object, whose signals are announced.
    OvSornSwitchBehaviour(OvSornAbstractButton* button, const OvMetaObject* meta)
        : m_button(button), m_meta(meta) {}

    // visualPosition also changes with the direction.
    void followMirroring();

    double position() const { return m_position; }
    void setPosition(double position);
    double visualPosition() const { return m_button->isMirrored() ? 1.0 - m_position : m_position; }
    bool isDragging() const { return m_dragging; }
    double positionAt(double x) const;

    void pressed();
    void moved();
    // Ends a drag in progress; false when there was none (the release is an ordinary click).
    bool releasedDrag();
    void checkedChanged();

private:
    void setDragging(bool dragging);

    OvSornAbstractButton* m_button;
    const OvMetaObject* m_meta;
    double m_position = 0;
    double m_pressX = 0;
    bool m_dragging = false;
};
