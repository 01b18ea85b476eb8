// Each compiled unit's record, static initialiser and binding-table release. The initialisers
// run in declaration order, which is the reverse of the module description's, so that the
// releases at exit run in its order.

#include "unitrecords.h"

#include <cstddef>
#include <cstdlib>

#define OSTREL_UNIT(name)                                                                          \
    extern const unsigned char ostrel_unit_##name[];                                               \
    extern const CompiledBindingEntry ostrel_native_##name[];
#include "ostrelunits.inc"
#undef OSTREL_UNIT

namespace {

// Walks a table from its closing entry back to the first and releases each entry's list of
// argument types. The lists are empty constant data, so nothing is freed.
template <const CompiledBindingEntry* Table> void releaseTable() {
    std::size_t count = 0;
    while (Table[count].functionPtr)
        ++count;
    std::size_t held = 0;
    for (std::size_t i = count + 1; i-- > 0;)
        held += Table[i].argumentTypes.size();
    (void)held;
}

#define OSTREL_UNIT(name)                                                                          \
    const CachedUnitRecord record_##name{ostrel_unit_##name, ostrel_native_##name, nullptr};
#include "ostrelunits.inc"
#undef OSTREL_UNIT

#define OSTREL_UNIT(name) {"/orva/imports/OrvaSorn/Controls/Ostrel/" #name ".tev", &record_##name},
const UnitRecordEntry records[] = {
#include "ostrelunits.inc"
};
#undef OSTREL_UNIT

// Each unit's static initialiser only schedules the release of its table at exit. They are
// declared from the last unit to the first.
struct UnitInitialiser {
    explicit UnitInitialiser(void (*release)()) { std::atexit(release); }
};

#define OSTREL_UNIT(name)                                                                          \
    const UnitInitialiser initialiser_##name(&releaseTable<ostrel_native_##name>);
#include "ostrelunits_reversed.inc"
#undef OSTREL_UNIT

} // namespace

std::span<const UnitRecordEntry> compiledUnitRecords() {
    return records;
}
