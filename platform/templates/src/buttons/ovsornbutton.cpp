#include <orva/templates/ovsornbutton.h>

#include <algorithm>

const OvMetaObject OvSornButton::staticMetaObject = [] {
    using B = OvSornButton;
    OvMetaObjectBuilder b("OvSornButton", &OvSornAbstractButton::staticMetaObject);
    b.classInfo("TEV.Element", "Button");
    b.signal("highlightedChanged");
    b.signal("flatChanged");
    b.property<B, bool, &B::isHighlighted>("highlighted", &B::setHighlighted, "highlightedChanged");
    b.property<B, bool, &B::isFlat>("flat", &B::setFlat, "flatChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornButton, OvSornAbstractButton)

OvSornButton::OvSornButton(OvSornItem* parent) : OvSornAbstractButton(parent) {
    applyTheme();
}

void OvSornButton::setHighlighted(bool highlighted) {
    if (highlighted == m_highlighted) return;
    m_highlighted = highlighted;
    OvMetaObject::activate(this, &staticMetaObject, HighlightedChanged, nullptr);
}

void OvSornButton::setFlat(bool flat) {
    if (flat == m_flat) return;
    m_flat = flat;
    OvMetaObject::activate(this, &staticMetaObject, FlatChanged, nullptr);
}

const OvMetaObject OvSornRoundButton::staticMetaObject = [] {
    using B = OvSornRoundButton;
    OvMetaObjectBuilder b("OvSornRoundButton", &OvSornButton::staticMetaObject);
    b.classInfo("TEV.Element", "RoundButton");
    b.signal("radiusChanged");
    b.property<B, double, &B::radius>("radius", &B::setRadius, "radiusChanged", &B::resetRadius);
    return b.build();
}();
OV_OBJECT_IMPL(OvSornRoundButton, OvSornButton)

OvSornRoundButton::OvSornRoundButton(OvSornItem* parent) : OvSornButton(parent) {
    setSpacing(6);
    for (OvSornItem::Signal s : {WidthChanged, HeightChanged})
        OvObject::connect(
            this, OvSornItem::staticMetaObject.methodOffset() + s, this, [this](void**) {
                if (m_radius < 0)
                    OvMetaObject::activate(this, &staticMetaObject, RadiusChanged, nullptr);
            });
}

double OvSornRoundButton::radius() const {
    return m_radius >= 0 ? m_radius : std::min(width(), height()) / 2;
}

void OvSornRoundButton::setRadius(double radius) {
    if (radius == m_radius) return;
    m_radius = std::max(0.0, radius);
    OvMetaObject::activate(this, &staticMetaObject, RadiusChanged, nullptr);
}

void OvSornRoundButton::resetRadius() {
    m_radius = -1;
    OvMetaObject::activate(this, &staticMetaObject, RadiusChanged, nullptr);
}

const OvMetaObject OvSornToolButton::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornToolButton", &OvSornButton::staticMetaObject);
    b.classInfo("TEV.Element", "ToolButton");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornToolButton, OvSornButton)

OvSornToolButton::OvSornToolButton(OvSornItem* parent) : OvSornButton(parent) {
    applyTheme();
}

const OvMetaObject OvSornTabButton::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornTabButton", &OvSornAbstractButton::staticMetaObject);
    b.classInfo("TEV.Element", "TabButton");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornTabButton, OvSornAbstractButton)

OvSornTabButton::OvSornTabButton(OvSornItem* parent) : OvSornAbstractButton(parent) {
    setCheckable(true);
    setAutoExclusive(true);
    applyTheme();
}
