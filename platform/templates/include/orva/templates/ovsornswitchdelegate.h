#pragma once
// T.SwitchDelegate: an item delegate with a switch. Its `position` (0 unchecked, 1 checked)
// follows `checked`, except while the pointer drags it (see ovsornswitchbehaviour.h);
// `visualPosition` is `position`, or 1 - `position` when mirrored.

#include <orva/templates/ovsornitemdelegate.h>
#include <orva/templates/ovsornswitchbehaviour.h>

class OvSornSwitchDelegate : public OvSornItemDelegate {
    OV_OBJECT
public:
    enum Signal { PositionChanged, DraggingChanged, SignalCount };

    explicit OvSornSwitchDelegate(OvSornItem* parent = nullptr);

    double position() const { return m_switch.position(); }
    void setPosition(double position) { m_switch.setPosition(position); }
    double visualPosition() const { return m_switch.visualPosition(); }
    bool isDragging() const { return m_switch.isDragging(); }

    // The position a pointer at x (the delegate's coordinates) stands for.
    double positionAt(double x) const { return m_switch.positionAt(x); }

protected:
    void pressed() override { m_switch.pressed(); }
    void moved() override { m_switch.moved(); }
    void released(bool inside) override;
    void checkedChanged() override { m_switch.checkedChanged(); }

private:
    OvSornSwitchBehaviour m_switch{this, &staticMetaObject};
};
