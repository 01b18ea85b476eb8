#include "aotstate.h"

#include "engine/resolver.h"
#include "engine/valueconversion.h"

#include <orva/tev/ovtevaottesting.h>

#include <atomic>
#include <mutex>

namespace {

std::atomic<int> injectAt{0};
std::atomic<int> preparationCount{0};
std::atomic<int> undefinedCount{0};
std::mutex logLock;
std::vector<int> offsets;
constexpr std::size_t maxOffsets = 4096;

OvTevContext* contextOf(OvTevEngine* engine, OvObject* object) {
    OvTevObjectData* data = engine->d_func()->findData(object);
    return data ? data->context : nullptr;
}

void collect(OvTevEngine* engine, OvTevContext* context,
             std::vector<OvTevAotTesting::BindingSite>& out) {
    const OvTevAotUnitState* state = context->compiled->aot.get();
    for (const auto& binding : context->bindings) {
        if (!state || binding->function() >= state->entries.size() ||
            !state->entries[binding->function()])
            continue;
        const OvTevUnit& unit = context->compiled->unit;
        out.push_back({binding->scope(), binding->target().object.data(), binding->function(),
                       unit.string(unit.functions[binding->function()].property)});
    }
    (void)engine;
}

} // namespace

std::atomic<bool> ovTevAotForgetLookups{false};

void OvTevAotTesting::setForgetLookups(bool on) {
    ovTevAotForgetLookups = on;
}
void OvTevAotTesting::injectErrorAtPreparation(int k) {
    injectAt = k;
}

void OvTevAotTesting::reset() {
    ovTevAotForgetLookups = false;
    injectAt = 0;
    preparationCount = 0;
    undefinedCount = 0;
    std::lock_guard guard(logLock);
    offsets.clear();
}

int OvTevAotTesting::preparations() {
    return preparationCount;
}
int OvTevAotTesting::undefinedReports() {
    return undefinedCount;
}

std::vector<int> OvTevAotTesting::instructionPointers() {
    std::lock_guard guard(logLock);
    return offsets;
}

bool OvTevAotTesting::Internal::notePreparation() {
    const int n = ++preparationCount;
    const int k = injectAt.load();
    if (k <= 0 || n < k) return false;
    injectAt = 0;
    return true;
}

void OvTevAotTesting::Internal::noteInstructionPointer(int offset) {
    std::lock_guard guard(logLock);
    if (offsets.size() < maxOffsets) offsets.push_back(offset);
}

void OvTevAotTesting::Internal::noteUndefined() {
    ++undefinedCount;
}
bool OvTevAotTesting::Internal::forgetLookups() {
    return ovTevAotForgetLookups;
}

std::vector<OvTevAotTesting::BindingSite> OvTevAotTesting::nativeBindings(OvTevEngine* engine,
                                                                          OvObject* root) {
    std::vector<BindingSite> out;
    OvTevObjectData* data = engine->d_func()->findData(root);
    if (!data) return out;
    if (data->context) collect(engine, data->context, out);
    for (const auto& owned : data->ownedContexts)
        if (owned.get() != data->context) collect(engine, owned.get(), out);
    return out;
}

OvMetaType OvTevAotTesting::returnType(OvTevEngine* engine, const BindingSite& site) {
    OvTevContext* context = contextOf(engine, site.scope);
    if (!context || !context->compiled->aot) return {};
    const auto& entries = context->compiled->aot->entries;
    return site.function < entries.size() && entries[site.function]
               ? entries[site.function]->returnType
               : OvMetaType();
}

OvTevAotTesting::PreparedSite OvTevAotTesting::prepare(OvTevEngine* engine,
                                                       const BindingSite& site) {
    PreparedSite prepared{engine, nullptr, site, returnType(engine, site)};
    OvTevContext* context = contextOf(engine, site.scope);
    if (!context || !prepared.type.isValid()) return prepared;
    prepared.context = context;
    // Find the binding's context: the scope's document may hold several (inline components).
    for (OvTevContext* c = context; c; c = c->outer) {
        for (const auto& b : c->bindings)
            if (b->scope() == site.scope && b->function() == site.function)
                prepared.binding = b.get();
        if (prepared.binding) {
            prepared.context = c;
            break;
        }
    }
    return prepared;
}

OvTevAotTesting::Result OvTevAotTesting::evaluate(OvTevEngine* engine, const BindingSite& site,
                                                  Mode mode) {
    PreparedSite prepared = prepare(engine, site);
    prepared.binding = nullptr; // a single evaluation leaves the binding's record as it is
    return evaluate(prepared, mode);
}

OvTevAotTesting::Result OvTevAotTesting::evaluate(const PreparedSite& prepared, Mode mode) {
    Result result;
    OvTevContext* context = prepared.context;
    const BindingSite& site = prepared.site;
    if (!context) {
        result.error = "no native entry";
        return result;
    }
    if (prepared.binding) prepared.binding->beginReads();
    if (mode == Mode::Interpreter) {
        OvTevObjectResolver resolver(context, site.scope, prepared.binding);
        OvTevEvaluation e = context->compiled->interpreter->evaluate(site.function, resolver);
        if (prepared.binding) prepared.binding->endReads();
        if (prepared.engine->hasError()) prepared.engine->catchError();
        result.ok = e.ok;
        result.error = e.error;
        if (!e.ok) return result;
        result.undefined = e.value.isUndefined();
        if (prepared.type == OvMetaType::fromType<OvVariant>()) {
            result.value =
                result.undefined ? OvVariant() : OvTevConversion::toPlainVariant(e.value);
        } else if (!OvTevConversion::toVariant(e.value, prepared.type, context->compiled->url,
                                               result.value, result.error)) {
            result.ok = false;
        }
        return result;
    }
    ovTevAotRun(context, site.scope, prepared.binding, site.function,
                mode == Mode::NativeNullResult, result);
    if (prepared.binding) prepared.binding->endReads();
    return result;
}
