#include <orva/sorn/ovsornrotation.h>
#include <orva/sorn/ovsorntransform.h>
#include <orva/sorn/ovsorntranslate.h>

#include <cmath>
#include <numbers>

OvSornMatrix OvSornMatrix::rotation(double degrees) {
    // Quarter turns exactly, so that rotated pictures keep their pixels.
    const double turns = degrees / 90;
    if (turns == std::floor(turns)) {
        static const double c[4] = {1, 0, -1, 0};
        // fmod keeps every whole number of turns exact, however large.
        const double r = std::fmod(turns, 4);
        const int q = int(r < 0 ? r + 4 : r);
        return {c[q], c[(q + 3) % 4], -c[(q + 3) % 4], c[q], 0, 0};
    }
    const double r = degrees * std::numbers::pi / 180;
    return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
}

const OvMetaObject OvSornTransform::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornTransform", &OvObject::staticMetaObject);
    b.signal("changed");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornTransform, OvObject)

void OvSornTransform::changed() {
    OvMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

const OvMetaObject OvSornTranslate::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornTranslate", &OvSornTransform::staticMetaObject);
    b.classInfo("TEV.Element", "Translate");
    b.signal("xChanged");
    b.signal("yChanged");
    b.property<OvSornTranslate, double, &OvSornTranslate::x>("x", &OvSornTranslate::setX,
                                                             "xChanged");
    b.property<OvSornTranslate, double, &OvSornTranslate::y>("y", &OvSornTranslate::setY,
                                                             "yChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornTranslate, OvSornTransform)

void OvSornTranslate::setX(double x) {
    if (x == m_x) return;
    m_x = x;
    OvMetaObject::activate(this, &staticMetaObject, 0, nullptr);
    changed();
}

void OvSornTranslate::setY(double y) {
    if (y == m_y) return;
    m_y = y;
    OvMetaObject::activate(this, &staticMetaObject, 1, nullptr);
    changed();
}

const OvMetaObject OvSornRotation::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornRotation", &OvSornTransform::staticMetaObject);
    b.classInfo("TEV.Element", "Rotation");
    b.signal("angleChanged");
    b.signal("originChanged");
    using R = OvSornRotation;
    b.property<R, double, &R::angle>("angle", &R::setAngle, "angleChanged");
    b.property<R, double, &R::originX>("origin.x", &R::setOriginX, "originChanged");
    b.property<R, double, &R::originY>("origin.y", &R::setOriginY, "originChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornRotation, OvSornTransform)

void OvSornRotation::setAngle(double a) {
    if (a == m_angle) return;
    m_angle = a;
    OvMetaObject::activate(this, &staticMetaObject, 0, nullptr);
    changed();
}

void OvSornRotation::setOriginX(double x) {
    if (x == m_originX) return;
    m_originX = x;
    OvMetaObject::activate(this, &staticMetaObject, 1, nullptr);
    changed();
}

void OvSornRotation::setOriginY(double y) {
    if (y == m_originY) return;
    m_originY = y;
    OvMetaObject::activate(this, &staticMetaObject, 1, nullptr);
    changed();
}

OvSornMatrix OvSornRotation::matrix() const {
    return OvSornMatrix::translation(m_originX, m_originY) * OvSornMatrix::rotation(m_angle) *
           OvSornMatrix::translation(-m_originX, -m_originY);
}
