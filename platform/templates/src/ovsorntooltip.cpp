#include <orva/templates/ovsorntooltip.h>

namespace {
using T = OvSornToolTip;
}

const OvMetaObject OvSornToolTip::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornToolTip", &OvSornPopup::staticMetaObject);
    b.classInfo("TEV.Element", "ToolTip");
    for (const char* s : {"textChanged", "delayChanged", "timeoutChanged"})
        b.signal(s);
    b.property<T, OvString>("text", &T::text, &T::setText, "textChanged");
    b.property<T, int>("delay", &T::delay, &T::setDelay, "delayChanged");
    b.property<T, int>("timeout", &T::timeout, &T::setTimeout, "timeoutChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornToolTip, OvSornPopup)

OvSornToolTip::OvSornToolTip(OvObject* parent) : OvSornPopup(parent) {
    setMargins(0);
}

void OvSornToolTip::setText(const OvString& text) {
    if (text == m_text) return;
    m_text = text;
    notifyToolTip(TextChanged);
}

void OvSornToolTip::setDelay(int delay) {
    if (delay == m_delay) return;
    m_delay = delay;
    notifyToolTip(DelayChanged);
}

void OvSornToolTip::setTimeout(int timeout) {
    if (timeout == m_timeout) return;
    m_timeout = timeout;
    notifyToolTip(TimeoutChanged);
}
