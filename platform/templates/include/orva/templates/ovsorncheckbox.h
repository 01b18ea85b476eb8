#pragma once
// T.CheckBox (with `checkState` and an optional third, partially checked state) and
// T.RadioButton (checkable and exclusive among its sibling buttons).

#include <orva/templates/ovsornabstractbutton.h>

class OvSornCheckBox : public OvSornAbstractButton {
    OV_OBJECT
public:
    // Values of Orva.CheckState.
    enum CheckState { Unchecked = 0, PartiallyChecked = 1, Checked = 2 };
    enum Signal { CheckStateChanged, TristateChanged, SignalCount };

    explicit OvSornCheckBox(OvSornItem* parent = nullptr);

    int checkState() const { return m_state; }
    // Out-of-range values are refused; PartiallyChecked also makes the box tristate.
    void setCheckState(int state);
    bool isTristate() const { return m_tristate; }
    void setTristate(bool tristate);

protected:
    ThemeScope themeScope() const override { return CheckBoxScope; }
    // Unchecked, then partially checked (tristate only), then checked, then unchecked again.
    void nextCheckState() override;
    void checkedChanged() override;

private:
    int m_state = Unchecked;
    bool m_tristate = false;
    bool m_syncing = false;
};

class OvSornRadioButton : public OvSornAbstractButton {
    OV_OBJECT
public:
    explicit OvSornRadioButton(OvSornItem* parent = nullptr);

protected:
    ThemeScope themeScope() const override { return RadioButtonScope; }
};
