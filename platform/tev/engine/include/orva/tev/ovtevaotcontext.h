#pragma once
// Native binding functions: the records of a compiled unit's binding table and the context
// through which the engine lets such a function read objects. Every access goes through a
// numbered lookup of the unit; a lookup that is not ready is prepared and the access retried.
// A ready property or id lookup is used inline (AOTInlineLookup); any other access calls in.

#include <orva/core/ovlist.h>
#include <orva/core/ovmetatype.h>
#include <orva/core/ovobject.h>
#include <orva/tev/ovjsengine.h>
#include <orva/tev/ovtevobjectlist.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <vector>

class OvObject;
class OvMetaObject;

namespace OvTevPrivate {

struct AOTCompiledContext;

// A native binding function: the context, the result location (storage for one value of the
// entry's return type, or null) and the arguments (unused by bindings).
using AOTCompiledFunctionPointer = void (*)(const AOTCompiledContext* context, void* result,
                                            void** arguments);

// One entry of a unit's binding table. The table is sorted by function index and closed by an
// entry with a null function.
struct AOTCompiledFunction {
    std::intptr_t functionIndex = 0;
    OvMetaType returnType;
    std::span<const OvMetaType> argumentTypes; // constant, so that a table needs no set-up
    AOTCompiledFunctionPointer functionPtr = nullptr;
};

class AOTCompiledContextData; // the engine's side: the binding, its unit's prepared lookups

// A prepared lookup as a native function uses it inline. A property: on an object of class
// `owner` it is read, as its own type, by `read(readData, object, target)`; without `read` (not
// prepared, read as another type, or only through the object's meta-call) the read goes through
// getObjectLookup or loadScopeObjectPropertyLookup. A function that names the property's getter
// calls it itself on an object of class `directOwner`, set when the lookup was prepared for the
// getter the function names. An id: the context's entry `idSlot` of `ids`, when there is one,
// else loadContextIdLookup.
struct AOTInlineLookup {
    const OvMetaObject* owner = nullptr;
    const OvMetaObject* directOwner = nullptr;
    void (*read)(const void* readData, const OvObject* object, void* target) = nullptr;
    const void* readData = nullptr;
    int notifySignal = -1;
    std::size_t idSlot = std::size_t(-1);
};

// What a native binding function sees of one evaluation. Load and get operations return true
// when the lookup is ready and has written its value, false when it must be prepared first.
// A preparation either makes the lookup ready or leaves an error pending in `engine`.
struct AOTCompiledContext {
    static constexpr std::uint32_t NoImportNamespace = 0xFFFFFFFFu;

    OvObject* scopeObject = nullptr;
    OvJSEngine* engine = nullptr;
    AOTCompiledContextData* d = nullptr;
    const AOTInlineLookup* lookups = nullptr;                     // by lookup index
    const std::vector<const OvPointer<OvObject>*>* ids = nullptr; // the context's ids by slot
    bool recording = false; // reads are recorded for a binding

    struct Read {
        const OvObject* object;
        int notifySignal;
    };

    // Records a read of a property with notify signal `notifySignal` for the binding. A
    // binding that runs again mostly reads what it read the last time, in the same order: such
    // reads are only counted; the others (and reads outside bindings, and of properties without
    // a notify signal, which the last reads never hold) go through recordOther, which keeps
    // them in order to be handed to the binding together.
    [[gnu::always_inline]] void record(const OvObject* object, int notifySignal) const {
        if (next != expectedEnd && next->object == object && next->notifySignal == notifySignal) {
            ++next;
            return;
        }
        // Two properties with one notify signal are mostly read one after the other.
        if (next != expected && next[-1].object == object && next[-1].notifySignal == notifySignal)
            return;
        recordOther(object, notifySignal);
    }
    void recordOther(const OvObject* object, int notifySignal) const;
    // Hands the reads counted and kept so far to the binding.
    void flushReads() const;
    // How many of this run's first reads equal the last run's.
    std::uint32_t matched() const { return std::uint32_t(next - expected); }

    // The binding's reads of its last run, [expected, expectedEnd); this run's reads are
    // compared with them from `next` on while they are the same.
    const Read* expected = nullptr;
    mutable const Read* expectedEnd = nullptr;
    mutable const Read* next = nullptr;
    static constexpr std::uint32_t readCapacity = 32;
    mutable std::uint32_t readCount = 0;
    mutable Read reads[readCapacity];

    bool loadContextIdLookup(std::uint32_t index, void* target) const;
    void initLoadContextIdLookup(std::uint32_t index) const;
    bool loadScopeObjectPropertyLookup(std::uint32_t index, void* target) const;
    // `getter`: the getter the function calls itself (`Class::member`), or null.
    void initLoadScopeObjectPropertyLookup(std::uint32_t index, OvMetaType type,
                                           const char* getter = nullptr) const;
    bool getObjectLookup(std::uint32_t index, OvObject* object, void* target) const;
    void initGetObjectLookup(std::uint32_t index, OvObject* object, OvMetaType type,
                             const char* getter = nullptr) const;
    bool loadAttachedLookup(std::uint32_t index, OvObject* object, void* target) const;
    void initLoadAttachedLookup(std::uint32_t index, std::uint32_t importNamespace,
                                OvObject* object) const;
    bool getEnumLookup(std::uint32_t index, int* target) const;
    void initGetEnumLookup(std::uint32_t index, const OvMetaObject* metaObject,
                           const char* enumName, const char* keyName) const;
    // The type the lookup delivers once prepared; invalid before.
    OvMetaType lookupResultMetaType(std::uint32_t index) const;
    void setInstructionPointer(int offset) const;
    void setReturnValueUndefined() const;
};

// The language's number rules, as native binding functions compute them inline.
namespace AOT {

inline double max(double a, double b) {
    if (a == 0 && b == 0 && !std::signbit(b)) return b;
    if (b > a) return b;
    if (b != b) return b;
    return a;
}

inline double min(double a, double b) {
    if (a == 0 && b == 0 && std::signbit(b)) return b;
    if (a > b) return b;
    if (b != b) return b;
    return a;
}

inline int toInt32(double v) {
    if (v >= -2147483648.0 && v <= 2147483647.0 && v == std::trunc(v)) return int(v);
    if (!std::isfinite(v)) return 0;
    double t = std::fmod(std::trunc(v), 4294967296.0);
    if (t < 0) t += 4294967296.0;
    return int(std::uint32_t(t));
}

inline bool truthy(double v) {
    return v != 0 && v == v;
}

// `Math.round`: halves round up; NaN and the infinities stay; a result of 0 keeps the sign of v.
inline double round(double v) {
    if (!std::isfinite(v) || v == std::trunc(v)) return v;
    double r = std::floor(v);
    if (v - r >= 0.5) r += 1;
    if (r == 0 && v < 0) return -0.0;
    return r;
}

} // namespace AOT
} // namespace OvTevPrivate
