#pragma once
// T.CheckBox (with `checkState` and an optional third, partially checked state) and
// T.RadioButton (checkable and exclusive among its sibling buttons).

#include <orva/templates/ovsornabstractbutton.h>
#include <orva/templates/ovsorncheckstatebehaviour.h>

class OvSornCheckBox : public OvSornAbstractButton {
    OV_OBJECT
public:
    // Values of Orva.CheckState.
    enum CheckState { Unchecked = 0, PartiallyChecked = 1, Checked = 2 };
    enum Signal { CheckStateChanged, TristateChanged, SignalCount };

    explicit OvSornCheckBox(OvSornItem* parent = nullptr);

    int checkState() const { return m_check.checkState(); }
    // Out-of-range values are refused; PartiallyChecked also makes the box tristate.
    void setCheckState(int state) { m_check.setCheckState(state); }
    bool isTristate() const { return m_check.isTristate(); }
    void setTristate(bool tristate) { m_check.setTristate(tristate); }

protected:
    ThemeScope themeScope() const override { return CheckBoxScope; }
    // Unchecked, then partially checked (tristate only), then checked, then unchecked again.
    void nextCheckState() override;
    void checkedChanged() override { m_check.checkedChanged(); }

private:
    OvSornCheckStateBehaviour m_check{this, &staticMetaObject};
};

class OvSornRadioButton : public OvSornAbstractButton {
    OV_OBJECT
public:
    explicit OvSornRadioButton(OvSornItem* parent = nullptr);

protected:
    ThemeScope themeScope() const override { return RadioButtonScope; }
};
