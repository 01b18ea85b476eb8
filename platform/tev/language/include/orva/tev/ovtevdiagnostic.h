#pragma once

#include <cstdint>
#include <string>

// A position in a Tev source: 1-based line and column (columns count characters, not bytes).
struct OvTevSourceLocation {
    uint32_t line = 0;
    uint32_t column = 0;
    uint32_t offset = 0; // byte offset from the start of the source
};

// An error found in a source, with the place it was found.
struct OvTevDiagnostic {
    std::string fileName;
    OvTevSourceLocation location;
    std::string message;

    // "file:line:column: message"
    std::string toString() const;
};
