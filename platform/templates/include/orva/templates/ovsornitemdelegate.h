#pragma once
// T.ItemDelegate: a button that stands for one row of a view, with `highlighted` for the
// view's current row. T.CheckDelegate adds a check state (`checkState`, optionally tristate),
// T.RadioDelegate is checkable and exclusive among its sibling delegates, and
// T.SwitchDelegate is a switch row (see ovsornswitchdelegate.h).

#include <orva/templates/ovsornabstractbutton.h>
#include <orva/templates/ovsorncheckstatebehaviour.h>

class OvSornItemDelegate : public OvSornAbstractButton {
    OV_OBJECT
public:
    enum Signal { HighlightedChanged, SignalCount };

    explicit OvSornItemDelegate(OvSornItem* parent = nullptr);

    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);

protected:
    ThemeScope themeScope() const override { return ItemViewScope; }

private:
    bool m_highlighted = false;
};

class OvSornCheckDelegate : public OvSornItemDelegate {
    OV_OBJECT
public:
    // Values of Orva.CheckState.
    enum CheckState { Unchecked = 0, PartiallyChecked = 1, Checked = 2 };
    enum Signal { CheckStateChanged, TristateChanged, SignalCount };

    explicit OvSornCheckDelegate(OvSornItem* parent = nullptr);

    int checkState() const { return m_check.checkState(); }
    // Out-of-range values are refused; PartiallyChecked also makes the delegate tristate.
    void setCheckState(int state) { m_check.setCheckState(state); }
    bool isTristate() const { return m_check.isTristate(); }
    void setTristate(bool tristate) { m_check.setTristate(tristate); }

protected:
    // Unchecked, then partially checked (tristate only), then checked, then unchecked again.
    void nextCheckState() override;
    void checkedChanged() override { m_check.checkedChanged(); }

private:
    OvSornCheckStateBehaviour m_check{this, &staticMetaObject};
};

class OvSornRadioDelegate : public OvSornItemDelegate {
    OV_OBJECT
public:
    explicit OvSornRadioDelegate(OvSornItem* parent = nullptr);
};
