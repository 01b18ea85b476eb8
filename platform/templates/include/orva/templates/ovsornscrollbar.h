#pragma once
// T.ScrollBar: a scroll control (ovsornscrollcontrol.h) the user can press and drag when
// `interactive`. `policy` tells when a style should show it (AsNeeded by default). While
// `pressed` (written from outside, as `hovered` is) the bar is active; dragging is moving
// `position` by `stepSize` steps or directly (increase(), decrease()).
//
// `T.ScrollBar.vertical` and `T.ScrollBar.horizontal`, attached to a flickable, put a bar on it
// (OvSornScrollBarAttached).

#include <orva/templates/ovsornscrollcontrol.h>

class OvSornScrollBar : public OvSornScrollControl {
    OV_OBJECT
public:
    enum Policy { AsNeeded = 0, AlwaysOff = 1, AlwaysOn = 2 };
    enum Signal { PolicyChanged, InteractiveChanged, PressedChanged, StepSizeChanged, SignalCount };

    explicit OvSornScrollBar(OvSornItem* parent = nullptr);

    int policy() const { return m_policy; }
    void setPolicy(int policy);
    bool isInteractive() const { return m_interactive; }
    void setInteractive(bool interactive);
    bool isPressed() const { return m_pressed; }
    void setPressed(bool pressed);
    double stepSize() const { return m_stepSize; }
    void setStepSize(double step);

    // Moves `position` by `stepSize` (0.1 when it is 0), held to 0..1 - size.
    void increase();
    void decrease();

protected:
    bool heldActive() const override { return m_pressed; }

private:
    void notifyBar(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }

    int m_policy = AsNeeded;
    bool m_interactive = true, m_pressed = false;
    double m_stepSize = 0;
};

// T.ScrollIndicator: a scroll control that only shows where the view is.
class OvSornScrollIndicator : public OvSornScrollControl {
    OV_OBJECT
public:
    explicit OvSornScrollIndicator(OvSornItem* parent = nullptr);
};
