#include <orva/templates/ovsorndial.h>

const OvMetaObject OvSornDial::staticMetaObject = [] {
    using S = OvSornDial;
    OvMetaObjectBuilder b("OvSornDial", &OvSornRangeControl::staticMetaObject);
    b.classInfo("TEV.Element", "Dial");
    b.enumerator("InputMode",
                 {{"Circular", Circular}, {"Horizontal", Horizontal}, {"Vertical", Vertical}});
    b.signal("inputModeChanged");
    b.signal("angleChanged");
    b.property<S, double, &S::angle>("angle", nullptr, "angleChanged");
    b.property<S, int, &S::inputMode>("inputMode", &S::setInputMode, "inputModeChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornDial, OvSornRangeControl)

OvSornDial::OvSornDial(OvSornItem* parent) : OvSornRangeControl(parent) {
    applyTheme();
    OvObject::connect(
        this, OvSornRangeControl::staticMetaObject.methodOffset() + PositionChanged, this,
        [this](void**) { OvMetaObject::activate(this, &staticMetaObject, AngleChanged, nullptr); });
}

void OvSornDial::setInputMode(int mode) {
    if (mode == m_inputMode || mode < Circular || mode > Vertical) return;
    m_inputMode = mode;
    OvMetaObject::activate(this, &staticMetaObject, InputModeChanged, nullptr);
}
