#include <orva/templates/ovsornframe.h>

const OvMetaObject OvSornFrame::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornFrame", &OvSornPane::staticMetaObject);
    b.classInfo("TEV.Element", "Frame");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornFrame, OvSornPane)

OvSornFrame::OvSornFrame(OvSornItem* parent) : OvSornPane(parent) {}
