#include <orva/templates/ovsornrangecontrol.h>

#include <cmath>

const OvMetaObject OvSornRangeControl::staticMetaObject = [] {
    using S = OvSornRangeControl;
    OvMetaObjectBuilder b("OvSornRangeControl", &OvSornControl::staticMetaObject);
    for (const char* s : {"valueChanged", "rangeChanged", "stepSizeChanged", "positionChanged",
                          "pressedChanged", "handleChanged", "implicitHandleSizeChanged"})
        b.signal(s);
    b.property<S, double, &S::from>("from", &S::setFrom, "rangeChanged");
    b.property<S, double, &S::to>("to", &S::setTo, "rangeChanged");
    b.property<S, double, &S::value>("value", &S::setValue, "valueChanged");
    b.property<S, double, &S::stepSize>("stepSize", &S::setStepSize, "stepSizeChanged");
    b.property<S, double, &S::position>("position", nullptr, "positionChanged");
    b.property<S, bool, &S::isPressed>("pressed", &S::setPressed, "pressedChanged");
    b.property<S, bool, &S::isPressed>("down", &S::setPressed, "pressedChanged");
    b.property<S, OvSornItem*, &S::handle>("handle", &S::setHandle, "handleChanged");
    b.property<S, double, &S::implicitHandleWidth>("implicitHandleWidth", nullptr,
                                                   "implicitHandleSizeChanged");
    b.property<S, double, &S::implicitHandleHeight>("implicitHandleHeight", nullptr,
                                                    "implicitHandleSizeChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornRangeControl, OvSornControl)

OvSornRangeControl::OvSornRangeControl(OvSornItem* parent) : OvSornControl(parent) {}

OvSornRangeControl::~OvSornRangeControl() {
    releaseItem(m_handle.data(), m_handleWatch);
}

void OvSornRangeControl::setFrom(double from) {
    if (m_range.setFrom(from)) rangeChanged();
}

void OvSornRangeControl::setTo(double to) {
    if (m_range.setTo(to)) rangeChanged();
}

void OvSornRangeControl::rangeChanged() {
    notifyRange(RangeChanged);
    if (m_range.setValue(m_range.value())) notifyRange(ValueChanged);
    notifyRange(PositionChanged);
}

void OvSornRangeControl::setValue(double value) {
    if (!m_range.setValue(value)) return;
    notifyRange(ValueChanged);
    notifyRange(PositionChanged);
}

void OvSornRangeControl::setStepSize(double step) {
    if (!m_range.setStepSize(step)) return;
    notifyRange(StepSizeChanged);
    setValue(m_range.value());
}

void OvSornRangeControl::setPosition(double position) {
    if (!std::isnan(position)) setValue(m_range.valueAt(position));
}

void OvSornRangeControl::setPressed(bool pressed) {
    if (pressed == m_pressed) return;
    m_pressed = pressed;
    notifyRange(PressedChanged);
}

void OvSornRangeControl::setHandle(OvSornItem* item) {
    if (item == m_handle.data()) return;
    releaseItem(m_handle.data(), m_handleWatch);
    m_handle = item;
    adoptItem(item, m_handleWatch, [this] { notifyRange(ImplicitHandleSizeChanged); });
    notifyRange(HandleChanged);
    notifyRange(ImplicitHandleSizeChanged);
}

double OvSornRangeControl::implicitHandleWidth() const {
    return m_handle ? m_handle->implicitWidth() : 0;
}

double OvSornRangeControl::implicitHandleHeight() const {
    return m_handle ? m_handle->implicitHeight() : 0;
}
