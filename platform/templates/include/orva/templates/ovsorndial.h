#pragma once
// T.Dial: a range control (ovsornrangecontrol.h) shown as a knob. `angle` is where the handle
// stands, in degrees clockwise from straight up: -140 at `from`, 140 at `to`. `inputMode` tells
// how a drag turns it (Circular by default); the stand-in takes input only through `value`
// and `pressed`.

#include <orva/templates/ovsornrangecontrol.h>

class OvSornDial : public OvSornRangeControl {
    OV_OBJECT
public:
    enum InputMode { Circular = 0, Horizontal = 1, Vertical = 2 };
    enum Signal { InputModeChanged, AngleChanged, SignalCount };

    explicit OvSornDial(OvSornItem* parent = nullptr);

    double angle() const { return -140 + 280 * position(); }
    int inputMode() const { return m_inputMode; }
    void setInputMode(int mode);

private:
    int m_inputMode = Circular;
};
