#include "propertyaccessor.h"

#include "declaredproperties.h"

#include <orva/core/ovobject.h>

OvTevPropertyAccessor OvTevPropertyAccessor::find(const OvObject* owner, const OvMetaObject* mo,
                                                  int property) {
    OvTevPropertyAccessor found;
    found.property = property;
    // A meta-object of the object's own may go away and another take its address; shared ones
    // of declared properties stay, and their accessors read the object's values.
    if (owner->dynamicMetaObject() && !OvTevDeclaredProperties::sharesMetaObject(owner))
        return found;
    const OvMetaObject* declaring = mo;
    while (declaring && declaring->propertyOffset() > property)
        declaring = declaring->superClass();
    if (!declaring) return found;
    found.localProperty = property - declaring->propertyOffset();
    if ((found.staticCall = declaring->staticMetacall())) return found;
    const OvMetaObject::PropertyData* data = declaring->property(property);
    if (data && data->read) found.accessor = data;
    return found;
}
