#include <orva/templates/ovsorncheckbox.h>

const OvMetaObject OvSornCheckBox::staticMetaObject = [] {
    using C = OvSornCheckBox;
    OvMetaObjectBuilder b("OvSornCheckBox", &OvSornAbstractButton::staticMetaObject);
    b.classInfo("TEV.Element", "CheckBox");
    b.signal("checkStateChanged");
    b.signal("tristateChanged");
    b.property<C, int>("checkState", &C::checkState, &C::setCheckState, "checkStateChanged");
    b.property<C, bool>("tristate", &C::isTristate, &C::setTristate, "tristateChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornCheckBox, OvSornAbstractButton)

OvSornCheckBox::OvSornCheckBox(OvSornItem* parent) : OvSornAbstractButton(parent)
{
    setCheckable(true);
    applyTheme();
}

void OvSornCheckBox::setCheckState(int state)
{
    if (state < Unchecked || state > Checked || state == m_state) return;
    if (state == PartiallyChecked) setTristate(true);
    m_state = state;
    m_syncing = true;
    setChecked(state != Unchecked);
    m_syncing = false;
    OvMetaObject::activate(this, &staticMetaObject, CheckStateChanged, nullptr);
}

void OvSornCheckBox::setTristate(bool tristate)
{
    if (tristate == m_tristate) return;
    m_tristate = tristate;
    OvMetaObject::activate(this, &staticMetaObject, TristateChanged, nullptr);
}

void OvSornCheckBox::checkedChanged()
{
    // `checked` written directly: the state follows it.
    if (!m_syncing) setCheckState(isChecked() ? Checked : Unchecked);
}

void OvSornCheckBox::nextCheckState()
{
    if (m_tristate) setCheckState((m_state + 1) % 3);
    else setCheckState(m_state == Checked ? Unchecked : Checked);
    notifyButton(Toggled);
}

const OvMetaObject OvSornRadioButton::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornRadioButton", &OvSornAbstractButton::staticMetaObject);
    b.classInfo("TEV.Element", "RadioButton");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornRadioButton, OvSornAbstractButton)

OvSornRadioButton::OvSornRadioButton(OvSornItem* parent) : OvSornAbstractButton(parent)
{
    setCheckable(true);
    setAutoExclusive(true);
    applyTheme();
}
