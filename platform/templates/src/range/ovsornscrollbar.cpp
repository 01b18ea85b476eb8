#include <orva/templates/ovsornscrollbar.h>

#include <algorithm>
#include <cmath>

const OvMetaObject OvSornScrollBar::staticMetaObject = [] {
    using S = OvSornScrollBar;
    OvMetaObjectBuilder b("OvSornScrollBar", &OvSornScrollControl::staticMetaObject);
    b.classInfo("TEV.Element", "ScrollBar");
    b.enumerator("Policy",
                 {{"AsNeeded", AsNeeded}, {"AlwaysOff", AlwaysOff}, {"AlwaysOn", AlwaysOn}});
    for (const char* s :
         {"policyChanged", "interactiveChanged", "pressedChanged", "stepSizeChanged"})
        b.signal(s);
    b.property<S, int, &S::policy>("policy", &S::setPolicy, "policyChanged");
    b.property<S, bool, &S::isInteractive>("interactive", &S::setInteractive, "interactiveChanged");
    b.property<S, bool, &S::isPressed>("pressed", &S::setPressed, "pressedChanged");
    b.property<S, double, &S::stepSize>("stepSize", &S::setStepSize, "stepSizeChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornScrollBar, OvSornScrollControl)

OvSornScrollBar::OvSornScrollBar(OvSornItem* parent) : OvSornScrollControl(parent) {
    applyTheme();
}

void OvSornScrollBar::setPolicy(int policy) {
    if (policy == m_policy || policy < AsNeeded || policy > AlwaysOn) return;
    m_policy = policy;
    notifyBar(PolicyChanged);
}

void OvSornScrollBar::setInteractive(bool interactive) {
    if (interactive == m_interactive) return;
    m_interactive = interactive;
    if (!interactive) setPressed(false);
    notifyBar(InteractiveChanged);
}

// A bar that is not interactive takes no presses.
void OvSornScrollBar::setPressed(bool pressed) {
    pressed = pressed && m_interactive;
    if (pressed == m_pressed) return;
    m_pressed = pressed;
    notifyBar(PressedChanged);
    updateActive();
}

void OvSornScrollBar::setStepSize(double step) {
    if (ovSameNumber(step, m_stepSize)) return;
    m_stepSize = step;
    notifyBar(StepSizeChanged);
}

namespace {
double stepOf(double step) {
    return step > 0 ? step : 0.1;
}
} // namespace

void OvSornScrollBar::increase() {
    const double end = std::max(0.0, 1 - (std::isnan(size()) ? 0 : size()));
    setPosition(std::clamp(position() + stepOf(m_stepSize), 0.0, end));
}

void OvSornScrollBar::decrease() {
    const double end = std::max(0.0, 1 - (std::isnan(size()) ? 0 : size()));
    setPosition(std::clamp(position() - stepOf(m_stepSize), 0.0, end));
}

const OvMetaObject OvSornScrollIndicator::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornScrollIndicator", &OvSornScrollControl::staticMetaObject);
    b.classInfo("TEV.Element", "ScrollIndicator");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornScrollIndicator, OvSornScrollControl)

OvSornScrollIndicator::OvSornScrollIndicator(OvSornItem* parent) : OvSornScrollControl(parent) {
    applyTheme();
}
