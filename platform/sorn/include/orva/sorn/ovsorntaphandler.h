#pragma once
// `TapHandler`: `pressed` while a press on its item lasts; `tapped` when the press ends over the
// item. A press that moves further than dragThreshold from where it began is a drag, not a
// tap: `pressed` ends there and no `tapped` follows. The handler only watches: the press goes
// on to the item and the items below.

#include <orva/sorn/ovsornpointerhandler.h>

class OvSornTapHandler : public OvSornPointerHandler {
    OV_OBJECT
public:
    enum Signal { PressedChanged, Tapped, SignalCount };
    static constexpr double dragThreshold = 10;

    explicit OvSornTapHandler(OvObject* parent = nullptr);

    bool isPressed() const { return m_pressed; }

    OvSornPointerGrab pointerPressEvent(const OvSornPointerEvent& event) override;
    void pointerMoveEvent(const OvSornPointerEvent& event) override;
    void pointerReleaseEvent(const OvSornPointerEvent& event) override;
    void pointerCancelEvent() override;

private:
    void setPressed(bool pressed);

    bool m_pressed = false;
    double m_pressX = 0, m_pressY = 0;
};
