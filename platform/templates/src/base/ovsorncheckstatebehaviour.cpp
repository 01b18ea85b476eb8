#include <orva/templates/ovsorncheckstatebehaviour.h>

void OvSornCheckStateBehaviour::setCheckState(int state) {
    if (state < Orva::Unchecked || state > Orva::Checked || state == m_state) return;
    if (state == Orva::PartiallyChecked) setTristate(true);
    m_state = state;
    m_syncing = true;
    m_button->setChecked(state != Orva::Unchecked);
    m_syncing = false;
    OvMetaObject::activate(m_button, m_meta, CheckStateChanged, nullptr);
}

void OvSornCheckStateBehaviour::setTristate(bool tristate) {
    if (tristate == m_tristate) return;
    m_tristate = tristate;
    OvMetaObject::activate(m_button, m_meta, TristateChanged, nullptr);
}

void OvSornCheckStateBehaviour::checkedChanged() {
    if (!m_syncing) setCheckState(m_button->isChecked() ? Orva::Checked : Orva::Unchecked);
}

void OvSornCheckStateBehaviour::next() {
    if (m_tristate)
        setCheckState((m_state + 1) % 3);
    else
        setCheckState(m_state == Orva::Checked ? Orva::Unchecked : Orva::Checked);
}
