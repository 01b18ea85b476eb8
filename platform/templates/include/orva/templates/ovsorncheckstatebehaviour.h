#pragma once
// The check state of T.CheckBox and T.CheckDelegate: `checkState` (Orva.CheckState) with an
// optional third, partially checked state, kept in step with the control's `checked`. The
// control holds one and forwards to it; changes are announced as the control's own
// CheckStateChanged (0) and TristateChanged (1) signals.

#include <orva/templates/ovorvanamespace.h>
#include <orva/templates/ovsornabstractbutton.h>

class OvSornCheckStateBehaviour {
public:
    enum Signal { CheckStateChanged, TristateChanged };

    // `meta`: the control's own meta-object, whose signals are announced.
    OvSornCheckStateBehaviour(OvSornAbstractButton* button, const OvMetaObject* meta)
        : m_button(button), m_meta(meta) {}

    int checkState() const { return m_state; }
    // Out-of-range values are refused; PartiallyChecked also makes the control tristate.
    void setCheckState(int state);
    bool isTristate() const { return m_tristate; }
    void setTristate(bool tristate);

    // Unchecked, then partially checked (tristate only), then checked, then unchecked again.
    void next();
    // `checked` written directly: the state follows it.
    void checkedChanged();

private:
    OvSornAbstractButton* m_button;
    const OvMetaObject* m_meta;
    int m_state = Orva::Unchecked;
    bool m_tristate = false;
    bool m_syncing = false;
};
