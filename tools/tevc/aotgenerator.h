#pragma once
// The native binding functions of a unit: which bindings get one, chosen from the types the
// type description knows, and the C++ that implements them with the unit's numbered lookups.

#include "typedescription.h"

#include <orva/tev/ovtevast.h>
#include <orva/tev/ovtevunit.h>

#include <set>
#include <string>
#include <vector>

struct TevcNativeEntry {
    uint32_t function = 0;
    std::string resultType; // double, int, bool, OvString, OvUrl, OvColor, OvVariant, OvObject*,
                            // OvTevComponent*, OvList<OvObject*>, OvList<OvVariant>
    bool twoFunctions = false;
    bool needsEngine = false;      // the code names the engine's types (components)
    bool needsColor = false;       // the code holds colours
    std::set<std::string> headers; // of the classes whose getters the code calls
    std::string code;              // the function(s), named tevc_native_<function>
};

struct TevcNativeTable {
    std::vector<TevcNativeEntry> entries; // ascending function index
    // Why each function without an entry runs from bytecode.
    std::vector<std::pair<uint32_t, std::string>> bytecode;
};

// `document` must be the one `unit` was emitted from (its accesses carry the lookup numbers).
TevcNativeTable tevcNativeTable(const OvTevAst::Document& document, const OvTevUnit& unit,
                                const TevcTypeDescription& types, const std::string& documentName);

// A C++ source with the functions and the constant table `<symbol>` of AOTCompiledFunction
// records, closed by an entry without a function.
std::string tevcNativeSource(const TevcNativeTable& table, const std::string& symbol,
                             const std::string& sourceName);

// The table as `tevc --dump` shows it.
std::string tevcNativeDump(const TevcNativeTable& table, const OvTevUnit& unit);
