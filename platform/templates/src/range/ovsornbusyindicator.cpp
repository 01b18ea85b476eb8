#include <orva/templates/ovsornbusyindicator.h>

const OvMetaObject OvSornBusyIndicator::staticMetaObject = [] {
    using S = OvSornBusyIndicator;
    OvMetaObjectBuilder b("OvSornBusyIndicator", &OvSornControl::staticMetaObject);
    b.classInfo("TEV.Element", "BusyIndicator");
    b.signal("runningChanged");
    b.property<S, bool, &S::isRunning>("running", &S::setRunning, "runningChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornBusyIndicator, OvSornControl)

OvSornBusyIndicator::OvSornBusyIndicator(OvSornItem* parent) : OvSornControl(parent) {
    applyTheme();
}

void OvSornBusyIndicator::setRunning(bool running) {
    if (running == m_running) return;
    m_running = running;
    OvMetaObject::activate(this, &staticMetaObject, RunningChanged, nullptr);
}
