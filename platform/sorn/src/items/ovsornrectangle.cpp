#include <orva/sorn/ovsornrectangle.h>

#include <orva/sorn/ovsorncolor.h>
#include <orva/sorn/ovsornpainter.h>

#include <utility>

const OvMetaObject OvSornPen::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornPen", &OvObject::staticMetaObject);
    b.signal("changed");
    b.property<OvSornPen, OvColor, &OvSornPen::color>("color", &OvSornPen::setColor, "changed");
    b.property<OvSornPen, double, &OvSornPen::width>("width", &OvSornPen::setWidth, "changed");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornPen, OvObject)

void OvSornPen::changed() {
    OvMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

void OvSornPen::setColor(const OvColor& color) {
    const bool wasSet = std::exchange(m_set, true);
    if (color == m_color && wasSet) return;
    m_color = color;
    changed();
}

void OvSornPen::setWidth(double width) {
    const bool wasSet = std::exchange(m_set, true);
    if (width == m_width && wasSet) return;
    m_width = width;
    changed();
}

const OvMetaObject OvSornRectangle::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornRectangle", &OvSornItem::staticMetaObject);
    b.classInfo("TEV.Element", "Rectangle");
    b.signal("colorChanged");
    b.signal("radiusChanged");
    using R = OvSornRectangle;
    b.property<R, OvColor, &R::color>("color", &R::setColor, "colorChanged");
    b.property<R, double, &R::radius>("radius", &R::setRadius, "radiusChanged");
    b.property<R, OvSornPen*, &R::border>("border", nullptr, nullptr, nullptr,
                                          OvMetaObject::Constant);
    return b.build();
}();
OV_OBJECT_IMPL(OvSornRectangle, OvSornItem)

OvSornRectangle::OvSornRectangle(OvSornItem* parent)
    : OvSornItem(parent), m_border(new OvSornPen(this)) {}

void OvSornRectangle::setColor(const OvColor& color) {
    if (color == m_color) return;
    m_color = color;
    OvMetaObject::activate(this, &staticMetaObject, ColorChanged, nullptr);
}

void OvSornRectangle::setRadius(double radius) {
    if (radius == m_radius) return;
    m_radius = radius;
    OvMetaObject::activate(this, &staticMetaObject, RadiusChanged, nullptr);
}

void OvSornRectangle::paint(OvSornPainter& painter) const {
    const OvRectF r{0, 0, width(), height()};
    painter.fillRoundedRect(r, m_radius, ovSornRgbaOf(m_color, 0));
    painter.strokeRect(r, m_radius, m_border->drawnWidth(), ovSornRgbaOf(m_border->color(), 0));
}
