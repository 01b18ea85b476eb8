#pragma once
// Conversions between the interpreter's values and the object model's variants.

#include <orva/core/ovvariant.h>
#include <orva/tev/ovtevvalue.h>

#include <string>

class OvObject;

namespace OvTevConversion {

// A variant as a value of the language: numbers, strings, URLs, objects, lists and maps as
// themselves, other registered value types as opaque values, an invalid variant as undefined.
OvTevValue toValue(const OvVariant& variant);
OvTevValue toValue(OvVariant&& variant); // takes a value carried unchanged over

inline OvTevObjectRef objectRef(OvObject* object) {
    return OvTevObjectRef{object};
}
inline OvObject* object(const OvTevValue& value) {
    return value.isObject() ? static_cast<OvObject*>(value.object().object) : nullptr;
}

// Whether a value of this type reads as an opaque value kept inside the language's value
// (a colour, say): readInline makes one without an allocation.
bool keptInline(OvMetaType type);
// Makes `out` such a value, as the type's default, and fills it by `read` (given where the
// value is).
template <typename Read> void readInline(OvTevValue& out, OvMetaType type, Read&& read);

// A value of the language converted for a property of type `type`. `baseUrl` resolves relative
// URLs. On failure returns false and sets `error` ("TypeError: ...").
bool toVariant(const OvTevValue& value, OvMetaType type, const OvUrl& baseUrl, OvVariant& out,
               std::string& error);

// The language's plain variant for a value (`var` properties and list elements).
OvVariant toPlainVariant(const OvTevValue& value);
// Makes `out` the plain variant of `value`, keeping what it holds where the shape still fits:
// a list or map of the same length and keys is updated entry by entry, a truth value or
// number over one of its own type. So a list written again with other conditions costs no
// allocation.
void assignPlainVariant(OvVariant& out, const OvTevValue& value);

// How `tevrun --print` shows a value: numbers as the language prints them, strings quoted,
// URLs as their text, objects as their type name.
std::string display(const OvTevValue& value);

// Makes `out` the default value kept inline of `readInline`, and gives where its bytes are.
void* defaultInline(OvTevValue& out, OvMetaType type);

template <typename Read> void readInline(OvTevValue& out, OvMetaType type, Read&& read) {
    read(defaultInline(out, type));
}

} // namespace OvTevConversion
