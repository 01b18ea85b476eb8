#pragma once
// T.SpinBox: a whole number between `from` and `to` (either may be the larger), stepped by
// `stepSize` through `increase()` and `decrease()` or the `up` and `down` buttons, wrapping at
// the ends when `wrap` is set. `displayText` is the value in decimal, or the text of
// `textFromValue` when a document binds it (an expression over `value`, such as
// `value + " %"`). While `editable`, a text the content item's validator accepts sets the value:
// read in decimal, or taken from `valueFromText` when a document binds it (an expression over
// the content item's text, such as `contentItem.text / 10`; a number, rounded, else ignored).
// The text typed stays the display text until the value changes in another way. Each button's
// `indicator` item is a child of the control, enabled while a step that way can still change the
// value; `pressed` and `hovered` are driven from outside (tests, `tevrun --set`), and a press steps
// the value. `locale` is the C locale.

#include <orva/sorn/ovsornvaluesupport.h>
#include <orva/templates/ovsorncontrol.h>

class OvSornValidator;
class OvSornSpinBox;

class OvSornIndicatorButton : public OvObject {
    OV_OBJECT
public:
    enum Signal {
        IndicatorChanged,
        PressedChanged,
        HoveredChanged,
        ImplicitIndicatorSizeChanged,
        SignalCount
    };

    explicit OvSornIndicatorButton(OvSornSpinBox* control, int direction);

    OvSornItem* indicator() const { return m_indicator.data(); }
    void setIndicator(OvSornItem* item);
    bool isPressed() const { return m_pressed; }
    void setPressed(bool pressed);
    bool isHovered() const { return m_hovered; }
    void setHovered(bool hovered);
    double implicitIndicatorWidth() const { return m_indicator ? m_indicator->implicitWidth() : 0; }
    double implicitIndicatorHeight() const {
        return m_indicator ? m_indicator->implicitHeight() : 0;
    }

private:
    void notify(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }

    OvSornSpinBox* m_control;
    int m_direction;
    OvPointer<OvSornItem> m_indicator;
    std::vector<OvConnection> m_watch;
    bool m_pressed = false, m_hovered = false;
};

class OvSornSpinBox : public OvSornControl {
    OV_OBJECT
public:
    enum Signal {
        FromChanged,
        ToChanged,
        ValueChanged,
        StepSizeChanged,
        EditableChanged,
        WrapChanged,
        DisplayTextChanged,
        ValidatorChanged,
        InputMethodHintsChanged,
        TextFromValueChanged,
        ValueFromTextChanged,
        SignalCount
    };

    explicit OvSornSpinBox(OvSornItem* parent = nullptr);

    int from() const { return m_from; }
    void setFrom(int from);
    int to() const { return m_to; }
    void setTo(int to);
    int value() const { return m_value; }
    void setValue(int value);
    int stepSize() const { return m_stepSize; }
    void setStepSize(int step);
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable);
    bool wraps() const { return m_wrap; }
    void setWrap(bool wrap);
    OvString displayText() const;
    OvSornValidator* validator() const { return m_validator.data(); }
    void setValidator(OvSornValidator* validator);
    int inputMethodHints() const { return m_inputMethodHints; }
    void setInputMethodHints(int hints);
    OvVariant textFromValue() const { return m_textFromValue; }
    void setTextFromValue(const OvVariant& text);
    OvVariant valueFromText() const { return m_valueFromText; }
    void setValueFromText(const OvVariant& value);
    OvSornLocale locale() const { return {}; }
    OvSornIndicatorButton* up() const { return m_up; }
    OvSornIndicatorButton* down() const { return m_down; }

    void increase() { step(1); }
    void decrease() { step(-1); }
    // Whether a step in `direction` (1 up, -1 down) can change the value.
    bool canStep(int direction) const;

private:
    void notifySpinBox(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }
    void step(int direction);
    // `typed`: the value comes from the text being edited, which the box goes on showing.
    void assignValue(int value, bool typed);
    void applyRange();
    void updateIndicators();
    void watchContentText();
    // Sets the value from the content item's text when the box is editable and the validator
    // accepts the text; `converted` is the number the text stands for.
    void takeTypedText(const OvString& text, double converted);

    int m_from = 0, m_to = 99, m_value = 0, m_stepSize = 1;
    bool m_editable = false, m_wrap = false;
    OvPointer<OvSornValidator> m_validator;
    int m_inputMethodHints = 0;
    OvSornIndicatorButton* m_up;
    OvSornIndicatorButton* m_down;
    OvConnection m_contentText;
    OvVariant m_textFromValue, m_valueFromText;
    // The content text `valueFromText` was last computed from: it speaks for that text only.
    OvString m_valueFromTextOf;
    bool m_valueFromTextOfKnown = false;
    OvString m_typed; // the edited text shown while `m_typing`
    bool m_typing = false;
};
