#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// What a lookup entry of a unit reads. Names resolved from the binding's context come first;
// the others act on the value already in hand.
enum class OvTevLookupKind : uint8_t {
    Id,             // an object by id in the binding's context (`control`)
    Name,           // a property of the scope object or of the context (`implicitContentWidth`)
    Global,         // a global object (`Math`, `Orva`)
    Type,           // a type by name, as an enumeration owner or cast target (`Font`, `T.Popup`)
    Attached,       // the scope object's attached object of a type (`Ostrel` in `Ostrel.url`)
    Member,         // a property of the value in hand (`enabled` in `control.enabled`)
    MemberAttached, // the attached object of the object in hand (`Window` in `control.Window`)
    Enum,     // an enumeration key of the type or global in hand (`AlignLeft` in `Orva.AlignLeft`)
    Call,     // a called member of the value in hand (`max` in `Math.max(a, b)`)
    CallName, // a called name of the context (`f` in `f(x)`)
};

inline constexpr int OvTevLookupKindCount = 10;

std::string_view ovTevLookupKindName(OvTevLookupKind kind);
std::optional<OvTevLookupKind> ovTevLookupKindFromByte(uint8_t byte);
