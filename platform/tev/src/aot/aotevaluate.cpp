#include "aotstate.h"

#include <orva/tev/ovtevaottesting.h>

#include <cstddef>
#include <memory>

std::shared_ptr<OvTevAotUnitState>
ovTevAotMakeState(const OvTevUnit& unit, const OvTevPrivate::AOTCompiledFunction* table) {
    auto state = std::make_shared<OvTevAotUnitState>();
    state->entries.assign(unit.functions.size(), nullptr);
    state->lookups.resize(unit.lookups.size());
    state->inlineLookups.resize(unit.lookups.size());
    // An entry whose result the run cannot hold (over-aligned) runs from bytecode.
    for (const OvTevPrivate::AOTCompiledFunction* e = table; e && e->functionPtr; ++e)
        if (e->functionIndex >= 0 && std::size_t(e->functionIndex) < state->entries.size() &&
            e->returnType.alignOf() <= alignof(std::max_align_t))
            state->entries[std::size_t(e->functionIndex)] = e;
    return state;
}

namespace {

// Storage for one result: on the stack for the types tables carry, else on the heap.
class ResultStorage {
public:
    explicit ResultStorage(OvMetaType type)
        : m_heap(
              type.sizeOf() > sizeof(m_local)
                  ? std::make_unique<std::max_align_t[]>(
                        (type.sizeOf() + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t))
                  : nullptr) {}
    void* bytes() {
        return m_heap ? static_cast<void*>(m_heap.get()) : static_cast<void*>(m_local);
    }

private:
    alignas(std::max_align_t) unsigned char m_local[256];
    std::unique_ptr<std::max_align_t[]> m_heap;
};

const OvTevPrivate::AOTCompiledFunction* entryOf(const OvTevContext* context, uint32_t function) {
    const OvTevAotUnitState* state = context->compiled->aot.get();
    if (!state || function >= state->entries.size()) return nullptr;
    return state->entries[function];
}

// Calls the entry's function; the result is left in `storage` (when given) as a constructed
// value of the return type.
bool callNative(OvTevContext* context, OvObject* scope, OvTevBinding* binding,
                const OvTevPrivate::AOTCompiledFunction* entry, uint32_t function, void* storage,
                bool& undefined, std::string& error) {
    OvTevAotUnitState* state = context->compiled->aot.get();
    if (OvTevAotTesting::Internal::forgetLookups()) {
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
    if (binding) c.expected = binding->lastReads(c.expectedCount);
    entry->functionPtr(&c, storage, nullptr);
    // Most runs read just what the last one read.
    if (c.readCount)
        c.flushReads();
    else if (c.matched)
        binding->keepLastReads(c.matched);
    undefined = data.undefined;
    if (context->engine->hasError()) {
        error = context->engine->catchError().toString();
        return false;
    }
    return true;
}

OvVariant takeResult(OvMetaType type, void* storage) {
    if (type == OvMetaType::fromType<OvVariant>()) {
        OvVariant* held = static_cast<OvVariant*>(storage);
        OvVariant value(std::move(*held));
        held->~OvVariant();
        return value;
    }
    OvVariant value(type, storage);
    type.destruct(storage);
    return value;
}

} // namespace

bool ovTevAotRun(OvTevContext* context, OvObject* scope, OvTevBinding* binding, uint32_t function,
                 bool nullResult, OvTevAotRun& run) {
    const OvTevPrivate::AOTCompiledFunction* entry = entryOf(context, function);
    if (!entry) return false;
    ResultStorage storage(entry->returnType);
    run.ok = callNative(context, scope, binding, entry, function,
                        nullResult ? nullptr : storage.bytes(), run.undefined, run.error);
    if (!nullResult) run.value = takeResult(entry->returnType, storage.bytes());
    return true;
}
