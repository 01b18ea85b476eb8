#pragma once
// T.SwitchDelegate: an item delegate with a switch. Its `position` (0 unchecked, 1 checked)
// follows `checked`, except while the pointer drags it; `visualPosition` is `position`, or
// 1 - `position` when mirrored.
//
// Dragging: once a pressed pointer has moved, the position follows the pointer's x across the
// indicator (clamped to 0..1, mirrored when the control is). On release after a drag the
// delegate is checked when the position is past the middle; a release without a drag toggles.

#include <orva/templates/ovsornitemdelegate.h>

class OvSornSwitchDelegate : public OvSornItemDelegate {
    OV_OBJECT
public:
    enum Signal { PositionChanged, DraggingChanged, SignalCount };

    explicit OvSornSwitchDelegate(OvSornItem* parent = nullptr);

    double position() const { return m_position; }
    void setPosition(double position);
    double visualPosition() const { return isMirrored() ? 1.0 - m_position : m_position; }
    bool isDragging() const { return m_dragging; }

    // The position a pointer at x (the delegate's coordinates) stands for.
    double positionAt(double x) const;

protected:
    void pressed() override;
    void moved() override;
    void released(bool inside) override;
    void checkedChanged() override;

private:
    void setDragging(bool dragging);

    double m_position = 0;
    double m_pressX = 0;
    bool m_dragging = false;
};
