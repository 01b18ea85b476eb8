#pragma once
// T.AbstractButton: text, icon and display, the pressed, down and checked states, and the
// indicator delegate (a child of the button, placed by the style).
//
// The pointer is driven through press(), moveTo() and release(): a release over the button
// clicks it, and a click toggles a checkable button (nextCheckState()). `pressed` is writable
// for the same purpose: true presses at the button's centre, false releases. `pointerX` moves
// the pressed pointer horizontally (a drag). `down` follows `pressed` until it is set; resetting
// it returns to following.

#include <orva/sorn/ovsornvaluesupport.h>
#include <orva/templates/ovsorncontrol.h>

class OvSornAbstractButton : public OvSornControl {
    OV_OBJECT
public:
    enum Display { IconOnly, TextOnly, TextBesideIcon, TextUnderIcon };
    enum Signal {
        TextChanged,
        DisplayChanged,
        IconChanged,
        DownChanged,
        PressedChanged,
        CheckedChanged,
        CheckableChanged,
        AutoExclusiveChanged,
        IndicatorChanged,
        ImplicitIndicatorSizeChanged,
        PointerChanged,
        Clicked,
        Toggled,
        SignalCount
    };

    explicit OvSornAbstractButton(OvSornItem* parent = nullptr);
    ~OvSornAbstractButton() override;

    OvString text() const { return m_text; }
    void setText(const OvString& text);
    int display() const { return m_display; }
    void setDisplay(int display);
    OvSornIcon icon() const { return m_icon; }
    void setIcon(const OvSornIcon& icon);

    bool isDown() const { return m_downSet ? m_down : m_pressed; }
    void setDown(bool down);
    void resetDown();
    bool isPressed() const { return m_pressed; }
    // The writable `pressed`: press at the centre, or release.
    void setPressedInput(bool pressed);
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);
    bool isCheckable() const { return m_checkable; }
    void setCheckable(bool checkable);
    bool autoExclusive() const { return m_autoExclusive; }
    void setAutoExclusive(bool exclusive);

    OvSornItem* indicator() const { return m_indicator.data(); }
    void setIndicator(OvSornItem* item);
    double implicitIndicatorWidth() const { return m_indicator ? m_indicator->implicitWidth() : 0; }
    double implicitIndicatorHeight() const {
        return m_indicator ? m_indicator->implicitHeight() : 0;
    }

    // The pointer, in the button's coordinates. A disabled button takes no press.
    void press(double x, double y);
    void moveTo(double x, double y);
    void release();
    // Ends a press without clicking.
    void cancelPress();
    double pointerX() const { return m_pointerX; }
    void setPointerX(double x) { moveTo(x, m_pointerY); }
    double pointerY() const { return m_pointerY; }

    // The window's pointer drives press(), moveTo() and release(), and hovers the button.
    bool pointerPressEvent(const OvSornPointerEvent& event) override;
    void pointerMoveEvent(const OvSornPointerEvent& event) override;
    void pointerReleaseEvent(const OvSornPointerEvent& event) override;
    void pointerCancelEvent() override { cancelPress(); }
    bool acceptsHover() const override { return true; }
    void hoverEnterEvent(const OvSornPointerEvent&) override { setHovered(true); }
    void hoverLeaveEvent() override { setHovered(false); }

protected:
    void notifyButton(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }
    // What a click does to the checked state of a checkable button.
    virtual void nextCheckState();
    virtual void pressed();
    virtual void moved();
    // `inside`: the pointer was over the button when released.
    virtual void released(bool inside);
    virtual void checkedChanged();
    // The press in progress ends without a click (a swipe or a drag took it over).
    void suppressClick() { m_clickSuppressed = true; }
    bool contains(double x, double y) const {
        return x >= 0 && y >= 0 && x < width() && y < height();
    }

private:
    void setPressed(bool pressed);
    void uncheckSiblings();

    OvString m_text;
    int m_display = TextBesideIcon;
    OvSornIcon m_icon;
    bool m_pressed = false, m_down = false, m_downSet = false;
    bool m_checked = false, m_checkable = false, m_autoExclusive = false;
    bool m_clickSuppressed = false;
    double m_pointerX = 0, m_pointerY = 0;
    OvPointer<OvSornItem> m_indicator;
    std::vector<OvConnection> m_indicatorWatch;
};
