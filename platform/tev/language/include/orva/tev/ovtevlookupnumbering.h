#pragma once

#include <orva/tev/ovtevast.h>

#include <string>
#include <vector>

// One access of a binding function, in the order the unit numbers them.
struct OvTevLookupEntry {
    OvTevLookupKind kind = OvTevLookupKind::Name;
    std::string name;
    uint32_t function = 0;
    OvTevSourceLocation location;
};

// A non-constant binding and the range of lookup entries its function owns.
struct OvTevFunctionPlan {
    const OvTevAst::Member* binding = nullptr;
    uint32_t object = 0; // index of the owning object in `objects`
    uint32_t firstLookup = 0;
    uint32_t lookupCount = 0;
};

struct OvTevLookupPlan {
    std::vector<const OvTevAst::Object*> objects; // every object, in source order (pre-order)
    std::vector<OvTevFunctionPlan> functions;     // every non-constant binding, in source order
    std::vector<OvTevLookupEntry> lookups;
};

// Numbers the functions and their accesses: functions in source order, entries from 0 in the
// order of the functions and within one in the order of evaluation (`a` before `b` in `a.b`;
// for a call the callee's object, then every access of the arguments, then the called member).
// No entry is shared. Annotates each access (Expr::lookup, lookupKind, lookupName) and each
// binding (Member::function).
OvTevLookupPlan ovTevNumberLookups(OvTevAst::Document& document);

// The name of a binding's function: "expression for <property>", the last part of the target.
std::string ovTevFunctionName(const std::string& target);
