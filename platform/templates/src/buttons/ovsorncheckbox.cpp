#include <orva/templates/ovsorncheckbox.h>

static_assert(int(OvSornCheckBox::CheckStateChanged) ==
                  int(OvSornCheckStateBehaviour::CheckStateChanged) &&
              int(OvSornCheckBox::TristateChanged) ==
                  int(OvSornCheckStateBehaviour::TristateChanged));

const OvMetaObject OvSornCheckBox::staticMetaObject = [] {
    using C = OvSornCheckBox;
    OvMetaObjectBuilder b("OvSornCheckBox", &OvSornAbstractButton::staticMetaObject);
    b.classInfo("TEV.Element", "CheckBox");
    b.signal("checkStateChanged");
    b.signal("tristateChanged");
    b.property<C, int, &C::checkState>("checkState", &C::setCheckState, "checkStateChanged");
    b.property<C, bool, &C::isTristate>("tristate", &C::setTristate, "tristateChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornCheckBox, OvSornAbstractButton)

OvSornCheckBox::OvSornCheckBox(OvSornItem* parent) : OvSornAbstractButton(parent) {
    setCheckable(true);
    applyTheme();
}

void OvSornCheckBox::nextCheckState() {
    m_check.next();
    notifyButton(Toggled);
}

const OvMetaObject OvSornRadioButton::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornRadioButton", &OvSornAbstractButton::staticMetaObject);
    b.classInfo("TEV.Element", "RadioButton");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornRadioButton, OvSornAbstractButton)

OvSornRadioButton::OvSornRadioButton(OvSornItem* parent) : OvSornAbstractButton(parent) {
    setCheckable(true);
    setAutoExclusive(true);
    applyTheme();
}
