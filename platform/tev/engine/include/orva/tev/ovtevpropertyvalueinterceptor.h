#pragma once
// Objects declared as `Type on property { ... }`. An interceptor sees every value the engine
// writes to its target property and decides what is stored; a value source drives the
// property itself (animations).

#include <orva/core/ovvariant.h>

class OvObject;

class OvTevPropertyValueInterceptor {
public:
    virtual ~OvTevPropertyValueInterceptor() = default;
    // The property the interceptor sits on: an object and the absolute index of its property.
    virtual void setTarget(OvObject* object, int propertyIndex) = 0;
    // A value the engine would have written; the interceptor stores what it chooses through
    // OvMetaObject::writeProperty on the target.
    virtual void write(const OvVariant& value) = 0;
};

class OvTevPropertyValueSource {
public:
    virtual ~OvTevPropertyValueSource() = default;
    virtual void setTarget(OvObject* object, int propertyIndex) = 0;
};
