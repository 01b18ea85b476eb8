#include <orva/templates/ovsornprogressbar.h>

const OvMetaObject OvSornProgressBar::staticMetaObject = [] {
    using S = OvSornProgressBar;
    OvMetaObjectBuilder b("OvSornProgressBar", &OvSornControl::staticMetaObject);
    b.classInfo("TEV.Element", "ProgressBar");
    for (const char* s :
         {"valueChanged", "rangeChanged", "positionChanged", "indeterminateChanged"})
        b.signal(s);
    b.property<S, double, &S::from>("from", &S::setFrom, "rangeChanged");
    b.property<S, double, &S::to>("to", &S::setTo, "rangeChanged");
    b.property<S, double, &S::value>("value", &S::setValue, "valueChanged");
    b.property<S, double, &S::position>("position", nullptr, "positionChanged");
    b.property<S, double, &S::visualPosition>("visualPosition", nullptr, "positionChanged");
    b.property<S, bool, &S::isIndeterminate>("indeterminate", &S::setIndeterminate,
                                             "indeterminateChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornProgressBar, OvSornControl)

OvSornProgressBar::OvSornProgressBar(OvSornItem* parent) : OvSornControl(parent) {
    applyTheme();
    OvObject::connect(this, OvSornControl::staticMetaObject.methodOffset() + MirroredChanged, this,
                      [this](void**) { notifyBar(PositionChanged); });
}

void OvSornProgressBar::setFrom(double from) {
    if (m_range.setFrom(from)) rangeChanged();
}

void OvSornProgressBar::setTo(double to) {
    if (m_range.setTo(to)) rangeChanged();
}

void OvSornProgressBar::rangeChanged() {
    notifyBar(RangeChanged);
    if (m_range.setValue(m_range.value())) notifyBar(ValueChanged);
    notifyBar(PositionChanged);
}

void OvSornProgressBar::setValue(double value) {
    if (!m_range.setValue(value)) return;
    notifyBar(ValueChanged);
    notifyBar(PositionChanged);
}

double OvSornProgressBar::visualPosition() const {
    return isMirrored() ? 1 - position() : position();
}

void OvSornProgressBar::setIndeterminate(bool indeterminate) {
    if (indeterminate == m_indeterminate) return;
    m_indeterminate = indeterminate;
    notifyBar(IndeterminateChanged);
}
