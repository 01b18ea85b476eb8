#include <orva/sorn/ovsorneasing.h>

#include <orva/core/ovmetaobject.h>
#include <orva/core/ovvariant.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

double in(int power, double t) {
    return std::pow(t, power);
}

double out(int power, double t) {
    return 1 - std::pow(1 - t, power);
}

double inOut(int power, double t) {
    return t < 0.5 ? in(power, 2 * t) / 2 : 0.5 + out(power, 2 * t - 1) / 2;
}

double outIn(int power, double t) {
    return t < 0.5 ? out(power, 2 * t) / 2 : 0.5 + in(power, 2 * t - 1) / 2;
}

} // namespace

double OvSornEasing::valueAt(double t) const {
    if (std::isnan(t)) return t;
    t = std::clamp(t, 0.0, 1.0);
    switch (type) {
    case InQuad:
        return in(2, t);
    case OutQuad:
        return out(2, t);
    case InOutQuad:
        return inOut(2, t);
    case OutInQuad:
        return outIn(2, t);
    case InCubic:
        return in(3, t);
    case OutCubic:
        return out(3, t);
    case InOutCubic:
        return inOut(3, t);
    case OutInCubic:
        return outIn(3, t);
    default:
        return t;
    }
}

const OvMetaObject& OvSornEasingEnums::metaObject() {
    static const OvMetaObject meta = [] {
        using E = OvSornEasing;
        OvMetaObjectBuilder b("OvTevEasingEnums", nullptr);
        b.enumerator("Type", {{"Linear", E::Linear},
                              {"InQuad", E::InQuad},
                              {"OutQuad", E::OutQuad},
                              {"InOutQuad", E::InOutQuad},
                              {"OutInQuad", E::OutInQuad},
                              {"InCubic", E::InCubic},
                              {"OutCubic", E::OutCubic},
                              {"InOutCubic", E::InOutCubic},
                              {"OutInCubic", E::OutInCubic}});
        return b.build();
    }();
    return meta;
}

void OvSornEasingEnums::registerEasing() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Like the Orva namespace: no values of its own, only the meta-object.
        static const OvMetaTypeInterface iface(
            0, "OvTevEasingEnums", 1, 1, 0, &metaObject(),
            [](void* where) { *static_cast<char*>(where) = 0; },
            [](void* where, const void* from) {
                *static_cast<char*>(where) = *static_cast<const char*>(from);
            },
            [](void*) {}, [](const void*, const void*) { return true; });
        if (!OvMetaType::fromName(OvByteArrayView("OvTevEasingEnums")).isValid())
            OvMetaType::registerType(&iface);
    });
}
