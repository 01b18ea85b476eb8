#include <orva/templates/ovsornitemdelegate.h>

const OvMetaObject OvSornItemDelegate::staticMetaObject = [] {
    using D = OvSornItemDelegate;
    OvMetaObjectBuilder b("OvSornItemDelegate", &OvSornAbstractButton::staticMetaObject);
    b.classInfo("TEV.Element", "ItemDelegate");
    b.signal("highlightedChanged");
    b.property<D, bool>("highlighted", &D::isHighlighted, &D::setHighlighted, "highlightedChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornItemDelegate, OvSornAbstractButton)

OvSornItemDelegate::OvSornItemDelegate(OvSornItem* parent) : OvSornAbstractButton(parent)
{
    applyTheme();
}

void OvSornItemDelegate::setHighlighted(bool highlighted)
{
    if (highlighted == m_highlighted) return;
    m_highlighted = highlighted;
    OvMetaObject::activate(this, &staticMetaObject, HighlightedChanged, nullptr);
}

const OvMetaObject OvSornCheckDelegate::staticMetaObject = [] {
    using C = OvSornCheckDelegate;
    OvMetaObjectBuilder b("OvSornCheckDelegate", &OvSornItemDelegate::staticMetaObject);
    b.classInfo("TEV.Element", "CheckDelegate");
    b.signal("checkStateChanged");
    b.signal("tristateChanged");
    b.property<C, int>("checkState", &C::checkState, &C::setCheckState, "checkStateChanged");
    b.property<C, bool>("tristate", &C::isTristate, &C::setTristate, "tristateChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornCheckDelegate, OvSornItemDelegate)

OvSornCheckDelegate::OvSornCheckDelegate(OvSornItem* parent) : OvSornItemDelegate(parent)
{
    setCheckable(true);
}

void OvSornCheckDelegate::setCheckState(int state)
{
    if (state < Unchecked || state > Checked || state == m_state) return;
    if (state == PartiallyChecked) setTristate(true);
    m_state = state;
    m_syncing = true;
    setChecked(state != Unchecked);
    m_syncing = false;
    OvMetaObject::activate(this, &staticMetaObject, CheckStateChanged, nullptr);
}

void OvSornCheckDelegate::setTristate(bool tristate)
{
    if (tristate == m_tristate) return;
    m_tristate = tristate;
    OvMetaObject::activate(this, &staticMetaObject, TristateChanged, nullptr);
}

void OvSornCheckDelegate::checkedChanged()
{
    // `checked` written directly: the state follows it.
    if (!m_syncing) setCheckState(isChecked() ? Checked : Unchecked);
}

void OvSornCheckDelegate::nextCheckState()
{
    if (m_tristate) setCheckState((m_state + 1) % 3);
    else setCheckState(m_state == Checked ? Unchecked : Checked);
    notifyButton(Toggled);
}

const OvMetaObject OvSornRadioDelegate::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornRadioDelegate", &OvSornItemDelegate::staticMetaObject);
    b.classInfo("TEV.Element", "RadioDelegate");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornRadioDelegate, OvSornItemDelegate)

OvSornRadioDelegate::OvSornRadioDelegate(OvSornItem* parent) : OvSornItemDelegate(parent)
{
    setCheckable(true);
    setAutoExclusive(true);
}
