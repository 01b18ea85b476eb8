#include <orva/templates/ovsornitemdelegate.h>

const OvMetaObject OvSornItemDelegate::staticMetaObject = [] {
    using D = OvSornItemDelegate;
    OvMetaObjectBuilder b("OvSornItemDelegate", &OvSornAbstractButton::staticMetaObject);
    b.classInfo("TEV.Element", "ItemDelegate");
    b.signal("highlightedChanged");
    b.property<D, bool, &D::isHighlighted>("highlighted", &D::setHighlighted, "highlightedChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornItemDelegate, OvSornAbstractButton)

OvSornItemDelegate::OvSornItemDelegate(OvSornItem* parent) : OvSornAbstractButton(parent) {
    applyTheme();
}

void OvSornItemDelegate::setHighlighted(bool highlighted) {
    if (highlighted == m_highlighted) return;
    m_highlighted = highlighted;
    OvMetaObject::activate(this, &staticMetaObject, HighlightedChanged, nullptr);
}

static_assert(int(OvSornCheckDelegate::CheckStateChanged) ==
                  int(OvSornCheckStateBehaviour::CheckStateChanged) &&
              int(OvSornCheckDelegate::TristateChanged) ==
                  int(OvSornCheckStateBehaviour::TristateChanged));

const OvMetaObject OvSornCheckDelegate::staticMetaObject = [] {
    using C = OvSornCheckDelegate;
    OvMetaObjectBuilder b("OvSornCheckDelegate", &OvSornItemDelegate::staticMetaObject);
    b.classInfo("TEV.Element", "CheckDelegate");
    b.signal("checkStateChanged");
    b.signal("tristateChanged");
    b.property<C, int, &C::checkState>("checkState", &C::setCheckState, "checkStateChanged");
    b.property<C, bool, &C::isTristate>("tristate", &C::setTristate, "tristateChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornCheckDelegate, OvSornItemDelegate)

OvSornCheckDelegate::OvSornCheckDelegate(OvSornItem* parent) : OvSornItemDelegate(parent) {
    setCheckable(true);
}

void OvSornCheckDelegate::nextCheckState() {
    m_check.next();
    notifyButton(Toggled);
}

const OvMetaObject OvSornRadioDelegate::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornRadioDelegate", &OvSornItemDelegate::staticMetaObject);
    b.classInfo("TEV.Element", "RadioDelegate");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornRadioDelegate, OvSornItemDelegate)

OvSornRadioDelegate::OvSornRadioDelegate(OvSornItem* parent) : OvSornItemDelegate(parent) {
    setCheckable(true);
    setAutoExclusive(true);
}
