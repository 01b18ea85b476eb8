/*
 * Holds the process's one display object and its device pixel ratio, announcing a change of the
 * ratio through the meta-object signal.
 */
#include <orva/gui/ovdisplay.h>

#include <cmath>

const OvMetaObject OvDisplay::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvDisplay", &OvObject::staticMetaObject);
    b.signal("devicePixelRatioChanged");
    b.property<OvDisplay, double, &OvDisplay::devicePixelRatio>(
        "devicePixelRatio", &OvDisplay::setDevicePixelRatio, "devicePixelRatioChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvDisplay, OvObject)

OvDisplay* OvDisplay::instance() {
    static OvDisplay* display = new OvDisplay; // lives as long as the process
    return display;
}

void OvDisplay::setDevicePixelRatio(double ratio) {
    // Written as !(ratio > 0) so that NaN is refused too. An equal ratio returns early, so the
    // signal means a real change.
    if (!(ratio > 0) || !std::isfinite(ratio) || ratio == m_dpr) return;
    m_dpr = ratio;
    devicePixelRatioChanged();
}

void OvDisplay::devicePixelRatioChanged() {
    OvMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}
