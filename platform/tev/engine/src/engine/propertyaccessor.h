#pragma once
// Reads a property of a class without walking the class chain's meta-calls.

#include <orva/core/ovmetaobject.h>

// What the generic meta-call of a class ends in for one property: the declaring class's static
// meta-call or, without one, the property's accessor. A static meta-object is shared by every
// object of its class and outlives them, so the accessor may be kept as long as the meta-object.
struct OvTevPropertyAccessor {
    const OvMetaObject::PropertyData* accessor = nullptr;
    OvMetaObject::StaticMetacall staticCall = nullptr;
    int property = -1;      // absolute index
    int localProperty = -1; // index in the declaring class

    // For property `property` of `owner`, an object of class `mo`. An object with a meta-object
    // of its own, or a class with neither an accessor nor a static meta-call for the property,
    // is read through the object's meta-call.
    static OvTevPropertyAccessor find(const OvObject* owner, const OvMetaObject* mo, int property);
    // Reads the property, of its own type, into `target`.
    void read(const OvObject* owner, void* target) const {
        if (accessor)
            return accessor->directRead
                       ? accessor->directRead(accessor->directContext, owner, target)
                       : accessor->read(owner, target);
        if (staticCall) {
            void* argv[] = {target, nullptr};
            return staticCall(const_cast<OvObject*>(owner), OvMetaObject::ReadProperty,
                              localProperty, argv);
        }
        OvMetaObject::readProperty(owner, property, target);
    }
    // Writes `value`, of the property's own type.
    void write(OvObject* owner, const void* value) const {
        if (accessor) {
            if (accessor->write) accessor->write(owner, value);
            return;
        }
        if (staticCall) {
            void* argv[] = {const_cast<void*>(value), nullptr};
            return staticCall(owner, OvMetaObject::WriteProperty, localProperty, argv);
        }
        OvMetaObject::writeProperty(owner, property, value);
    }
};
