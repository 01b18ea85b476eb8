#pragma once
// The common part of T.Slider and T.Dial: a value in a range (ovsornvaluerange.h) with its
// `position`, and `handle` is the item the user drags; it becomes a child of the control and places
// itself (the template only reports its implicit size).
//
// Input is driven from outside: `pressed` (with `down`, the same) is writable.

#include <orva/templates/ovsorncontrol.h>
#include <orva/templates/ovsornvaluerange.h>

class OvSornRangeControl : public OvSornControl {
    OV_OBJECT
public:
    enum Signal {
        ValueChanged,
        RangeChanged,
        StepSizeChanged,
        PositionChanged,
        PressedChanged,
        HandleChanged,
        ImplicitHandleSizeChanged,
        SignalCount
    };

    explicit OvSornRangeControl(OvSornItem* parent = nullptr);
    ~OvSornRangeControl() override;

    double from() const { return m_range.from(); }
    void setFrom(double from);
    double to() const { return m_range.to(); }
    void setTo(double to);
    double value() const { return m_range.value(); }
    void setValue(double value);
    double stepSize() const { return m_range.stepSize(); }
    void setStepSize(double step);
    double position() const { return m_range.position(); }
    // Sets the value that a position in the range (0..1) stands for.
    void setPosition(double position);

    bool isPressed() const { return m_pressed; }
    void setPressed(bool pressed);

    OvSornItem* handle() const { return m_handle.data(); }
    void setHandle(OvSornItem* item);
    double implicitHandleWidth() const;
    double implicitHandleHeight() const;

protected:
    void notifyRange(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }

private:
    void rangeChanged();

    OvSornValueRange m_range;
    bool m_pressed = false;
    OvPointer<OvSornItem> m_handle;
    std::vector<OvConnection> m_handleWatch;
};
