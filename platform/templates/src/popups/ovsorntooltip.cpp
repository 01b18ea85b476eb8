#include <orva/templates/ovsorntooltip.h>

#include <orva/sorn/ovsornanimationclock.h>

namespace {
using T = OvSornToolTip;
}

const OvMetaObject OvSornToolTip::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornToolTip", &OvSornPopup::staticMetaObject);
    b.classInfo("TEV.Element", "ToolTip");
    for (const char* s : {"textChanged", "delayChanged", "timeoutChanged"})
        b.signal(s);
    b.property<T, OvString, &T::text>("text", &T::setText, "textChanged");
    b.property<T, int, &T::delay>("delay", &T::setDelay, "delayChanged");
    b.property<T, int, &T::timeout>("timeout", &T::setTimeout, "timeoutChanged");
    const auto string = &OvMetaType::fromType<OvString>;
    b.method("show",
             [](OvObject* o, void** argv) {
                 static_cast<T*>(o)->show(*static_cast<const OvString*>(argv[1]));
             },
             nullptr, {string});
    b.method("show",
             [](OvObject* o, void** argv) {
                 static_cast<T*>(o)->show(*static_cast<const OvString*>(argv[1]),
                                          *static_cast<const int*>(argv[2]));
             },
             nullptr, {string, &OvMetaType::fromType<int>});
    b.method("hide", [](OvObject* o, void**) { static_cast<T*>(o)->hide(); });
    return b.build();
}();
OV_OBJECT_IMPL(OvSornToolTip, OvSornPopup)

OvSornToolTip::OvSornToolTip(OvObject* parent) : OvSornPopup(parent) {
    setMargins(0);
    OvSornAnimationClock* clock = OvSornAnimationClock::instance();
    OvObject::connect(clock, clock->metaObject()->indexOfSignal("advanced"), this,
                      [this](void** argv) { tick(*static_cast<double*>(argv[1])); });
}

void OvSornToolTip::setVisible(bool visible) {
    if (!visible) {
        m_waiting = false;
        OvSornPopup::setVisible(false);
        return;
    }
    // Asked again while open, the tool tip stays for a whole timeout from now.
    m_shown = 0;
    if (isVisible()) return;
    if (m_delay > 0) {
        if (!m_waiting) m_waited = 0;
        m_waiting = true;
        return;
    }
    OvSornPopup::setVisible(true);
}

void OvSornToolTip::show(const OvString& text, int timeout) {
    if (timeout >= 0) setTimeout(timeout);
    setText(text);
    setVisible(true);
}

void OvSornToolTip::tick(double milliseconds) {
    if (m_waiting) {
        m_waited += milliseconds;
        if (m_waited < m_delay) return;
        // What the step took beyond the delay counts toward the timeout.
        milliseconds = m_waited - m_delay;
        m_waiting = false;
        m_shown = 0;
        OvSornPopup::setVisible(true);
    }
    if (!isVisible() || m_timeout <= 0) return;
    m_shown += milliseconds;
    if (m_shown >= m_timeout) OvSornPopup::setVisible(false);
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
    m_shown = 0;
    notifyToolTip(TimeoutChanged);
}
