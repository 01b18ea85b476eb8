#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The symbol of a unit compiled from `path`: "ostrel_unit_" and the file's stem, with every
// character that cannot appear in an identifier replaced by '_'.
std::string tevcUnitSymbol(const std::string& path);

// A C++ source defining `<symbol>` (the unit's bytes) and `<symbol>_size`.
std::string tevcUnitSource(const std::vector<uint8_t>& unit, const std::string& symbol,
                           const std::string& sourceName);
