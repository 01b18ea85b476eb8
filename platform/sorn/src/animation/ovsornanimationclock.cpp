#include <orva/sorn/ovsornanimationclock.h>

#include <cmath>

const OvMetaObject OvSornAnimationClock::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornAnimationClock", &OvObject::staticMetaObject);
    b.signal("advanced", {&OvMetaType::fromType<double>});
    return b.build();
}();
OV_OBJECT_IMPL(OvSornAnimationClock, OvObject)

OvSornAnimationClock* OvSornAnimationClock::instance() {
    static OvSornAnimationClock* clock = new OvSornAnimationClock; // lives as long as the process
    return clock;
}

void OvSornAnimationClock::advance(double milliseconds) {
    if (!(milliseconds >= 0) || !std::isfinite(milliseconds)) return;
    m_elapsed += milliseconds;
    advanced(milliseconds);
}

void OvSornAnimationClock::advanced(double milliseconds) {
    void* argv[] = {nullptr, &milliseconds};
    OvMetaObject::activate(this, &staticMetaObject, 0, argv);
}
