#pragma once

#include <orva/tev/ovtevast.h>

#include <optional>
#include <string_view>

struct OvTevParseResult {
    std::optional<OvTevAst::Document> document; // set when the source parsed
    std::optional<OvTevDiagnostic> error;       // the first syntax error otherwise
};

// Parses a whole document. Never throws; a malformed source gives an error naming the file,
// line and column.
OvTevParseResult ovTevParse(std::string_view source, const std::string& fileName);
