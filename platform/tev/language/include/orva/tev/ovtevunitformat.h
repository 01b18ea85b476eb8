#pragma once

#include <orva/tev/ovtevunit.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The stored form of a unit: the header "ovxcdata", the cache format version and the toolkit
// version, then our own sections (strings, imports, pragmas, constants, objects, functions,
// lookups, code) and a digest over the whole unit.
inline constexpr char OvTevUnitMagic[8] = {'o', 'v', 'x', 'c', 'd', 'a', 't', 'a'};
inline constexpr uint32_t OvTevUnitFormatVersion = 0x3d;
inline constexpr uint32_t OvTevUnitToolkitVersion = 0x060602;
inline constexpr uint32_t OvTevUnitLayoutVersion = 1;
inline constexpr size_t OvTevUnitHeaderSize = 32;

std::vector<uint8_t> ovTevWriteUnit(const OvTevUnit& unit);

struct OvTevLoadResult {
    std::optional<OvTevUnit> unit;
    std::string error; // why the unit was refused
};

// Checks the header, the versions, the size and the digest, reads the sections and verifies
// the unit (ovTevVerifyUnit). A unit that fails any check is refused with its reason.
OvTevLoadResult ovTevLoadUnit(std::span<const uint8_t> bytes);

// True when the bytes start with the unit magic.
bool ovTevLooksLikeUnit(std::span<const uint8_t> bytes);

// Checks every index, range and instruction of a unit, so that the interpreter can run any of
// its functions without further checks: operands in range, jumps forward onto instructions,
// each lookup made by exactly one instruction of its own function at its recorded offset.
// Returns the first fault found.
std::optional<std::string> ovTevVerifyUnit(const OvTevUnit& unit);
