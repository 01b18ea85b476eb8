#include <orva/templates/ovsorntoolseparator.h>

#include <orva/templates/ovorvanamespace.h>

const OvMetaObject OvSornToolSeparator::staticMetaObject = [] {
    using S = OvSornToolSeparator;
    OvMetaObjectBuilder b("OvSornToolSeparator", &OvSornControl::staticMetaObject);
    b.classInfo("TEV.Element", "ToolSeparator");
    b.signal("orientationChanged");
    b.property<S, int, &S::orientation>("orientation", &S::setOrientation, "orientationChanged");
    b.property<S, bool, &S::isHorizontal>("horizontal", nullptr, "orientationChanged");
    b.property<S, bool, &S::isVertical>("vertical", nullptr, "orientationChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornToolSeparator, OvSornControl)

OvSornToolSeparator::OvSornToolSeparator(OvSornItem* parent)
    : OvSornControl(parent), m_orientation(Orva::Vertical) {
    applyTheme();
}

void OvSornToolSeparator::setOrientation(int orientation) {
    if (orientation == m_orientation ||
        (orientation != Orva::Horizontal && orientation != Orva::Vertical))
        return;
    m_orientation = orientation;
    OvMetaObject::activate(this, &staticMetaObject, OrientationChanged, nullptr);
}

bool OvSornToolSeparator::isHorizontal() const {
    return m_orientation == Orva::Horizontal;
}

bool OvSornToolSeparator::isVertical() const {
    return m_orientation == Orva::Vertical;
}
