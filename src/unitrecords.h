#pragma once
// The records of the compiled units the build produced, in the module description's order.

#include "unitregistry.h"

#include <span>

struct UnitRecordEntry {
    const char* resourcePath; // static storage
    const CachedUnitRecord* record;
};

std::span<const UnitRecordEntry> compiledUnitRecords();
