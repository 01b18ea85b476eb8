#include <orva/sorn/ovsornpath.h>

#include "objectlist.h"

#include <algorithm>
#include <cmath>

const OvMetaObject OvSornPathLine::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornPathLine", &OvObject::staticMetaObject);
    b.classInfo("TEV.Element", "PathLine");
    b.signal("changed");
    using L = OvSornPathLine;
    b.property<L, double, &L::x>("x", &L::setX, "changed");
    b.property<L, double, &L::y>("y", &L::setY, "changed");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornPathLine, OvObject)

void OvSornPathLine::setX(double x) {
    if (x == m_x) return;
    m_x = x;
    OvMetaObject::activate(this, &staticMetaObject, ChangedSignal, nullptr);
}

void OvSornPathLine::setY(double y) {
    if (y == m_y) return;
    m_y = y;
    OvMetaObject::activate(this, &staticMetaObject, ChangedSignal, nullptr);
}

namespace {

void lineAdded(OvObject* owner, OvSornPathLine* line) {
    auto* path = static_cast<OvSornPath*>(owner);
    OvObject::connect(line, OvSornPathLine::staticMetaObject.methodOffset(), path,
                      [path](void**) { path->notifyChanged(); });
    path->notifyChanged();
}

} // namespace

const OvMetaObject OvSornPath::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornPath", &OvObject::staticMetaObject);
    b.classInfo("TEV.Element", "Path");
    b.classInfo("DefaultProperty", "pathElements");
    b.signal("changed");
    using P = OvSornPath;
    b.property<P, double, &P::startX>("startX", &P::setStartX, "changed");
    b.property<P, double, &P::startY>("startY", &P::setStartY, "changed");
    b.property<P, OvTevListProperty<OvObject>, &P::pathElements>("pathElements");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornPath, OvObject)

OvSornPath::OvSornPath(OvObject* parent) : OvObject(parent) {}

void OvSornPath::setStartX(double x) {
    if (x == m_startX) return;
    m_startX = x;
    notifyChanged();
}

void OvSornPath::setStartY(double y) {
    if (y == m_startY) return;
    m_startY = y;
    notifyChanged();
}

OvTevListProperty<OvObject> OvSornPath::pathElements() const {
    // The list writes through to the path; only the engine appends to it.
    auto* self = const_cast<OvSornPath*>(this);
    return ovSornObjectList<OvSornPathLine, &lineAdded>(self, &self->m_elements);
}

std::pair<double, double> OvSornPath::pointAt(double fraction) const {
    std::vector<std::pair<double, double>> points{{m_startX, m_startY}};
    for (const auto& line : m_elements)
        if (line) points.emplace_back(line->x(), line->y());
    double total = 0;
    for (size_t i = 1; i < points.size(); ++i)
        total += std::hypot(points[i].first - points[i - 1].first,
                            points[i].second - points[i - 1].second);
    if (!(total > 0)) return points.front();
    double left = std::clamp(fraction, 0.0, 1.0) * total;
    for (size_t i = 1; i < points.size(); ++i) {
        const double dx = points[i].first - points[i - 1].first;
        const double dy = points[i].second - points[i - 1].second;
        const double len = std::hypot(dx, dy);
        if (left <= len && len > 0)
            return {points[i - 1].first + dx * left / len, points[i - 1].second + dy * left / len};
        left -= len;
    }
    return points.back();
}
