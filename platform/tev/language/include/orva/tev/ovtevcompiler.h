#pragma once

#include <orva/tev/ovtevdiagnostic.h>
#include <orva/tev/ovtevunit.h>

#include <optional>
#include <string_view>

namespace OvTevAst {
struct Document;
}

struct OvTevCompileResult {
    std::optional<OvTevUnit> unit;
    std::optional<OvTevDiagnostic> error;
};

// The passes, in order: parse, number the lookups, emit the unit. Each is also available on its
// own (ovTevParse, ovTevNumberLookups, ovTevEmitUnit).
OvTevCompileResult ovTevCompile(std::string_view source, const std::string& fileName);

// Emits the unit of a parsed document; numbers its lookups first.
OvTevCompileResult ovTevEmitUnit(OvTevAst::Document& document);
