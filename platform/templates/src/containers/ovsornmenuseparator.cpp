#include <orva/templates/ovsornmenuseparator.h>

const OvMetaObject OvSornMenuSeparator::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornMenuSeparator", &OvSornControl::staticMetaObject);
    b.classInfo("TEV.Element", "MenuSeparator");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornMenuSeparator, OvSornControl)

OvSornMenuSeparator::OvSornMenuSeparator(OvSornItem* parent) : OvSornControl(parent) {
    applyTheme();
}
