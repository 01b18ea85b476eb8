#include <orva/templates/ovsornslider.h>

#include <orva/templates/ovorvanamespace.h>

#include <cmath>

const OvMetaObject OvSornSlider::staticMetaObject = [] {
    using S = OvSornSlider;
    OvMetaObjectBuilder b("OvSornSlider", &OvSornRangeControl::staticMetaObject);
    b.classInfo("TEV.Element", "Slider");
    b.signal("orientationChanged");
    b.signal("visualPositionChanged");
    b.property<S, int, &S::orientation>("orientation", &S::setOrientation, "orientationChanged");
    b.property<S, bool, &S::isHorizontal>("horizontal", nullptr, "orientationChanged");
    b.property<S, bool, &S::isVertical>("vertical", nullptr, "orientationChanged");
    b.property<S, double, &S::visualPosition>("visualPosition", nullptr, "visualPositionChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornSlider, OvSornRangeControl)

OvSornSlider::OvSornSlider(OvSornItem* parent)
    : OvSornRangeControl(parent), m_orientation(Orva::Horizontal) {
    applyTheme();
    const auto visualChanged = [this](void**) {
        OvMetaObject::activate(this, &staticMetaObject, VisualPositionChanged, nullptr);
    };
    OvObject::connect(this, OvSornControl::staticMetaObject.methodOffset() + MirroredChanged, this,
                      visualChanged);
    OvObject::connect(this, OvSornRangeControl::staticMetaObject.methodOffset() + PositionChanged,
                      this, visualChanged);
}

void OvSornSlider::setOrientation(int orientation) {
    if (orientation == m_orientation ||
        (orientation != Orva::Horizontal && orientation != Orva::Vertical))
        return;
    m_orientation = orientation;
    OvMetaObject::activate(this, &staticMetaObject, OrientationChanged, nullptr);
    OvMetaObject::activate(this, &staticMetaObject, VisualPositionChanged, nullptr);
}

bool OvSornSlider::isHorizontal() const {
    return m_orientation == Orva::Horizontal;
}

bool OvSornSlider::isVertical() const {
    return m_orientation == Orva::Vertical;
}

double OvSornSlider::visualPosition() const {
    return isVertical() || isMirrored() ? 1 - position() : position();
}

void OvSornSlider::setVisualPosition(double visual) {
    if (std::isnan(visual)) return;
    setPosition(isVertical() || isMirrored() ? 1 - visual : visual);
}
