#pragma once
// Easing curves of the scene's animations: the value type behind `easing` (`easing.type:
// Easing.InOutCubic`) and the enumeration documents read its types from. The enumeration's
// owner is the meta-object "OvTevEasingEnums", a type without values that the scene module
// names `Easing` and compiled bindings find by that registered name.

#include <orva/core/ovmetatype.h>

class OvMetaObject;

struct OvSornEasing {
    enum Type {
        Linear = 0,
        InQuad,
        OutQuad,
        InOutQuad,
        OutInQuad,
        InCubic,
        OutCubic,
        InOutCubic,
        OutInCubic
    };
    int type = Linear;
    friend bool operator==(const OvSornEasing& a, const OvSornEasing& b) {
        return a.type == b.type;
    }

    // The eased progress at `t` (0 to 1); an unknown type runs linearly.
    double valueAt(double t) const;
};

OV_DECLARE_METATYPE(OvSornEasing, "OvSornEasing")

namespace OvSornEasingEnums {
// The meta-object with the enumeration `Type`.
const OvMetaObject& metaObject();
// Registers the type name "OvTevEasingEnums" (once). The member `type` of OvSornEasing is
// registered with the other value types (ovsornvaluesupport.h).
void registerEasing();
} // namespace OvSornEasingEnums
