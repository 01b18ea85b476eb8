#include <orva/tev/ovtevlookupkind.h>

std::string_view ovTevLookupKindName(OvTevLookupKind kind) {
    switch (kind) {
    case OvTevLookupKind::Id:
        return "id";
    case OvTevLookupKind::Name:
        return "name";
    case OvTevLookupKind::Global:
        return "global";
    case OvTevLookupKind::Type:
        return "type";
    case OvTevLookupKind::Attached:
        return "attached";
    case OvTevLookupKind::Member:
        return "member";
    case OvTevLookupKind::MemberAttached:
        return "member-attached";
    case OvTevLookupKind::Enum:
        return "enum";
    case OvTevLookupKind::Call:
        return "call";
    case OvTevLookupKind::CallName:
        return "call-name";
    }
    return "?";
}

std::optional<OvTevLookupKind> ovTevLookupKindFromByte(uint8_t byte) {
    if (byte >= OvTevLookupKindCount) return std::nullopt;
    return static_cast<OvTevLookupKind>(byte);
}
