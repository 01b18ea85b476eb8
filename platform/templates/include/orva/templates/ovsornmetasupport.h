#pragma once
// Helpers the templates' meta-object builders share.

#include <orva/core/ovmetaobject.h>
#include <orva/sorn/ovsornitem.h>

#include <utility>

// The absolute index of an item signal, for properties notified by it.
inline int itemSignal(OvSornItem::Signal s) {
    return OvSornItem::staticMetaObject.methodOffset() + s;
}

// A writable double property `name` that reads and writes inset `side` of a `C`.
template <typename C>
void insetProperty(OvMetaObjectBuilder& b, const char* name, typename C::Side side, int signal) {
    OvMetaObject::PropertyData p;
    p.name = name;
    p.type = &OvMetaType::fromType<double>;
    p.flags |= OvMetaObject::Writable;
    p.notifySignal = signal;
    p.read = [side](const OvObject* o, void* v) {
        *static_cast<double*>(v) = static_cast<const C*>(o)->inset(side);
    };
    p.write = [side](OvObject* o, const void* v) {
        static_cast<C*>(o)->setInset(side, *static_cast<const double*>(v));
    };
    b.property(std::move(p));
}
