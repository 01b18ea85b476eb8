#pragma once

#include <orva/tev/ovtevunit.h>

#include <span>
#include <string>

struct OvTevDumpOptions {
    bool code = false; // also list each function's instructions
};

// The text form of a unit: imports, objects with their assignments, constants, functions
// (index, name, object, lookup range), lookup entries (index, kind, name) and optionally the
// bytecode.
std::string ovTevDisassemble(const OvTevUnit& unit, const OvTevDumpOptions& options = {});

// One instruction, as the listing shows it ("LoadId 70 control").
std::string ovTevDisassembleInstruction(const OvTevUnit& unit, std::span<const uint8_t> code,
                                        size_t offset);
