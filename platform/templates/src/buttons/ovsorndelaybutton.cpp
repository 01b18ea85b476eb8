#include <orva/templates/ovsorndelaybutton.h>

#include <orva/sorn/ovsorntransition.h>

#include <algorithm>
#include <cmath>

namespace {

// Runs at `delay` milliseconds per whole bar.
class DelayAnimation : public OvSornNumberAnimation {
public:
    explicit DelayAnimation(OvSornDelayButton* button)
        : OvSornNumberAnimation(button), m_button(button) {}
    double runDuration(double from, double to) const override {
        return m_button->delay() * std::abs(to - from);
    }

private:
    OvSornDelayButton* m_button;
};

} // namespace

const OvMetaObject OvSornDelayButton::staticMetaObject = [] {
    using D = OvSornDelayButton;
    OvMetaObjectBuilder b("OvSornDelayButton", &OvSornButton::staticMetaObject);
    b.classInfo("TEV.Element", "DelayButton");
    for (const char* s : {"delayChanged", "progressChanged", "transitionChanged", "activated"})
        b.signal(s);
    b.property<D, int, &D::delay>("delay", &D::setDelay, "delayChanged");
    b.property<D, double, &D::progress>("progress", &D::setProgress, "progressChanged");
    b.property<D, OvSornTransition*, &D::transition>("transition", &D::setTransition,
                                                     "transitionChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornDelayButton, OvSornButton)

OvSornDelayButton::OvSornDelayButton(OvSornItem* parent)
    : OvSornButton(parent), m_fallback(new DelayAnimation(this)) {
    OvObject::connect(this, staticMetaObject.methodOffset() + ProgressChanged, this,
                      [this](void**) {
                          if (isPressed() && m_progress >= 1.0 && !isChecked()) {
                              setChecked(true);
                              OvMetaObject::activate(this, &staticMetaObject, Activated, nullptr);
                          }
                      });
}

OvSornDelayButton::~OvSornDelayButton() {
    if (OvSornNumberAnimation* a = m_running.data()) a->stop();
}

void OvSornDelayButton::setDelay(int delay) {
    if (delay == m_delay) return;
    m_delay = delay;
    OvMetaObject::activate(this, &staticMetaObject, DelayChanged, nullptr);
}

void OvSornDelayButton::setProgress(double progress) {
    if (!std::isnan(progress)) progress = std::clamp(progress, 0.0, 1.0);
    if (ovSameNumber(progress, m_progress)) return;
    m_progress = progress;
    OvMetaObject::activate(this, &staticMetaObject, ProgressChanged, nullptr);
}

void OvSornDelayButton::setTransition(OvSornTransition* transition) {
    if (transition == m_transition.data()) return;
    m_transition = transition;
    OvMetaObject::activate(this, &staticMetaObject, TransitionChanged, nullptr);
}

OvSornNumberAnimation* OvSornDelayButton::animation() {
    if (OvSornTransition* t = m_transition.data())
        if (OvSornNumberAnimation* a = t->firstAnimation()) return a;
    return m_fallback;
}

void OvSornDelayButton::runTo(double target) {
    if (OvSornNumberAnimation* a = m_running.data()) a->stop();
    OvSornNumberAnimation* a = animation();
    m_running = a;
    const int index = staticMetaObject.indexOfProperty("progress");
    a->start(this, index, m_progress, target);
}

void OvSornDelayButton::pressed() {
    if (isChecked()) {
        setChecked(false);
        if (OvSornNumberAnimation* a = m_running.data()) a->stop();
        setProgress(0);
    }
    runTo(1.0);
}

void OvSornDelayButton::released(bool) {
    // The click does not toggle: only the delay activates.
    if (m_progress < 1.0 || !isChecked()) runTo(0.0);
}
