#pragma once
// The engine's side of native binding functions: the prepared lookups of a unit and the data
// of one native evaluation.

#include "engine/enginedata.h"
#include "engine/propertyaccessor.h"

#include <orva/tev/ovtevaotcontext.h>
#include <orva/tev/ovtevaottesting.h>
#include <orva/tev/ovtevinterpreter.h>

#include <atomic>
#include <map>
#include <string>
#include <vector>

// A lookup of the unit as a native function prepared it. It stays ready while what it resolved
// is unchanged: the same class of owner for properties, the same attached type.
struct OvTevAotLookup {
    enum Kind : unsigned char { Unprepared, Id, Property, Attached, Enum };
    Kind kind = Unprepared;
    bool exact = false;                  // Property: delivered as the property's own type
    OvMetaType delivered;                // what the load writes
    const OvMetaObject* owner = nullptr; // Property: the class the index belongs to
    int property = -1;
    OvMetaType propertyType;
    int notifySignal = -1;
    OvTevPropertyAccessor access; // Property: how it is read
    const OvMetaObject* attachedType = nullptr;
    int enumValue = 0;
    std::size_t idSlot = 0; // Id: its place in each context's `aotIds`
};

// Per compiled component that came with a binding table.
struct OvTevAotUnitState {
    // How a run hands on an entry's result: moved out of the variant it is, wrapped as a number
    // or a truth value, or copied into a variant of its type.
    enum Result : unsigned char { Variant, Double, Bool, Other };
    std::vector<const OvTevPrivate::AOTCompiledFunction*>
        entries;                                              // by function index; null: bytecode
    std::vector<Result> results;                              // by function index
    std::vector<OvTevAotLookup> lookups;                      // by lookup index
    std::vector<OvTevPrivate::AOTInlineLookup> inlineLookups; // by lookup index
    std::map<std::string, std::size_t, std::less<>> idSlots;  // by id name
};

class OvTevPrivate::AOTCompiledContextData {
public:
    OvTevContext* context = nullptr;
    OvTevBinding* binding = nullptr; // records what was read; null outside bindings
    OvTevAotUnitState* state = nullptr;
    const OvTevUnit* unit = nullptr;
    // The last object whose meta-object a read checked: an object keeps its meta-object while
    // one native function runs.
    const OvObject* checkedObject = nullptr;
    const OvMetaObject* checkedMetaObject = nullptr;
    // The last id read and its object, which stays as well (the function holds the objects it
    // reads as plain pointers).
    std::size_t lastIdSlot = std::size_t(-1);
    OvObject* lastIdObject = nullptr;
    uint32_t function = 0;
    int instructionPointer = -1;
    bool undefined = false;
};

// Set by OvTevAotTesting::setForgetLookups: every native run starts with its lookups unprepared.
extern std::atomic<bool> ovTevAotForgetLookups;

// The state for a unit served with `table`; entries past the unit's functions are ignored.
std::shared_ptr<OvTevAotUnitState>
ovTevAotMakeState(const OvTevUnit& unit, const OvTevPrivate::AOTCompiledFunction* table);

// One native call: the value left in the result location (none with `nullResult`), whether it
// was reported undefined, and the engine's error, which the call takes over.
struct OvTevAotRun {
    bool ok = false;
    bool undefined = false;
    OvVariant value;
    std::string error;
};
bool ovTevAotRun(OvTevContext* context, OvObject* scope, OvTevBinding* binding, uint32_t function,
                 bool nullResult, OvTevAotRun& run);
// The same into a testing evaluation's result.
bool ovTevAotRun(OvTevContext* context, OvObject* scope, OvTevBinding* binding, uint32_t function,
                 bool nullResult, OvTevAotTesting::Result& result);
