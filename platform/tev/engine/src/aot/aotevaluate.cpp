#include "aotstate.h"

#include <orva/tev/ovtevaottesting.h>

#include <cstddef>
#include <memory>

std::shared_ptr<OvTevAotUnitState>
ovTevAotMakeState(const OvTevUnit& unit, const OvTevPrivate::AOTCompiledFunction* table) {
    auto state = std::make_shared<OvTevAotUnitState>();
    state->entries.assign(unit.functions.size(), nullptr);
    state->results.assign(unit.functions.size(), OvTevAotUnitState::Other);
    state->lookups.resize(unit.lookups.size());
    state->inlineLookups.resize(unit.lookups.size());
    // An entry whose result the run cannot hold (over-aligned) runs from bytecode.
    for (const OvTevPrivate::AOTCompiledFunction* e = table; e && e->functionPtr; ++e)
        if (e->functionIndex >= 0 && std::size_t(e->functionIndex) < state->entries.size() &&
            e->returnType.alignOf() <= alignof(std::max_align_t)) {
            const std::size_t f = std::size_t(e->functionIndex);
            state->entries[f] = e;
            state->results[f] =
                e->returnType == OvMetaType::fromType<OvVariant>() ? OvTevAotUnitState::Variant
                : e->returnType == OvMetaType::fromType<double>()  ? OvTevAotUnitState::Double
                : e->returnType == OvMetaType::fromType<bool>()    ? OvTevAotUnitState::Bool
                                                                   : OvTevAotUnitState::Other;
        }
    return state;
}

namespace {

const OvTevPrivate::AOTCompiledFunction* entryOf(const OvTevContext* context, uint32_t function) {
    const OvTevAotUnitState* state = context->compiled->aot.get();
    if (!state || function >= state->entries.size()) return nullptr;
    return state->entries[function];
}

// Calls the entry's function; the result is left in `storage` (when given) as a constructed
// value of the return type.
[[gnu::always_inline]] inline bool callNative(OvTevContext* context, OvObject* scope,
                                              OvTevBinding* binding,
                                              const OvTevPrivate::AOTCompiledFunction* entry,
                                              uint32_t function, void* storage, bool& undefined,
                                              std::string& error) {
    OvTevAotUnitState* state = context->compiled->aot.get();
    if (ovTevAotForgetLookups.load(std::memory_order_relaxed)) [[unlikely]] {
        for (OvTevAotLookup& lookup : state->lookups)
            lookup = OvTevAotLookup{};
        for (OvTevPrivate::AOTInlineLookup& lookup : state->inlineLookups)
            lookup = {};
    }
    OvTevPrivate::AOTCompiledContextData data;
    data.context = context;
    data.binding = binding;
    data.state = state;
    data.unit = &context->compiled->unit;
    data.function = function;
    OvTevPrivate::AOTCompiledContext c;
    c.scopeObject = scope;
    c.engine = context->engine;
    c.d = &data;
    c.lookups = state->inlineLookups.data();
    c.ids = &context->aotIds;
    c.recording = binding != nullptr;
    if (binding) {
        std::uint32_t count = 0;
        c.expected = c.next = binding->lastReads(count);
        c.expectedEnd = c.expected + count;
    }
    entry->functionPtr(&c, storage, nullptr);
    // Most runs read just what the last one read.
    if (c.readCount) [[unlikely]]
        c.flushReads();
    else if (c.next != c.expected)
        binding->keepLastReads(c.matched());
    undefined = data.undefined;
    if (context->engine->hasError()) [[unlikely]] {
        error = context->engine->catchError().toString();
        return false;
    }
    return true;
}

// The value left in `storage`, which is left without one.
[[gnu::always_inline]] inline OvVariant takeResult(OvTevAotUnitState::Result kind, OvMetaType type,
                                                   void* storage) {
    switch (kind) {
    case OvTevAotUnitState::Variant: {
        OvVariant* held = static_cast<OvVariant*>(storage);
        OvVariant value(std::move(*held));
        held->~OvVariant();
        return value;
    }
    case OvTevAotUnitState::Double:
        return OvVariant(*static_cast<double*>(storage));
    case OvTevAotUnitState::Bool:
        return OvVariant(*static_cast<bool*>(storage));
    case OvTevAotUnitState::Other:
        break;
    }
    OvVariant value(type, storage);
    type.destruct(storage);
    return value;
}

} // namespace

namespace {

template <typename Run>
bool runInto(OvTevContext* context, OvObject* scope, OvTevBinding* binding, uint32_t function,
             bool nullResult, Run& run) {
    const OvTevPrivate::AOTCompiledFunction* entry = entryOf(context, function);
    if (!entry) return false;
    const OvMetaType type = entry->returnType;
    // The result on the stack for the types tables carry, else on the heap.
    alignas(std::max_align_t) unsigned char local[256];
    std::unique_ptr<std::max_align_t[]> heap;
    void* storage = nullResult ? nullptr : local;
    if (storage && type.sizeOf() > sizeof local) [[unlikely]] {
        heap = std::make_unique<std::max_align_t[]>((type.sizeOf() + sizeof(std::max_align_t) - 1) /
                                                    sizeof(std::max_align_t));
        storage = heap.get();
    }
    run.ok =
        callNative(context, scope, binding, entry, function, storage, run.undefined, run.error);
    if (storage) run.value = takeResult(context->compiled->aot->results[function], type, storage);
    return true;
}

} // namespace

bool ovTevAotRun(OvTevContext* context, OvObject* scope, OvTevBinding* binding, uint32_t function,
                 bool nullResult, OvTevAotRun& result) {
    return runInto(context, scope, binding, function, nullResult, result);
}

bool ovTevAotRun(OvTevContext* context, OvObject* scope, OvTevBinding* binding, uint32_t function,
                 bool nullResult, OvTevAotTesting::Result& result) {
    return runInto(context, scope, binding, function, nullResult, result);
}
