#pragma once
// What the engine knows of value types that the language cannot name (colours, fonts, icons):
// a layer above registers how to read and write their members and how to make one from a
// string (the scene layer does, for all of them).

#include <orva/core/ovvariant.h>

#include <functional>
#include <optional>
#include <string_view>

struct OvTevValueTypeSupport {
    // Reads member `name` of `value`; an invalid variant when there is no such member.
    std::function<OvVariant(const OvVariant& value, std::string_view name)> readMember;
    // Writes member `name` of `value`; false when there is no such member or the value does not
    // fit.
    std::function<bool(OvVariant& value, std::string_view name, const OvVariant& member)>
        writeMember;
    // Makes a value from a string ("#4FC1E9" for a colour); null when the text does not fit.
    std::function<std::optional<OvVariant>(const OvString& text)> fromString;
    // The value as the language prints it.
    std::function<OvString(const OvVariant& value)> toString;
};

namespace OvTevValueTypes {
void registerSupport(OvMetaType type, OvTevValueTypeSupport support);
// The support registered for the type, or null.
const OvTevValueTypeSupport* support(OvMetaType type);
} // namespace OvTevValueTypes
