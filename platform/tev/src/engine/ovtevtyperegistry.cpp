#include <orva/tev/ovtevtyperegistry.h>

#include <deque>
#include <map>
#include <mutex>

namespace {
struct Registry {
    std::recursive_mutex lock;
    std::map<std::string, std::vector<OvTevVersion>, std::less<>> modules;
    std::deque<OvTevNativeType> types; // stable addresses
    std::multimap<std::string, void (*)(), std::less<>> initializers;
};
Registry& registry()
{
    static Registry* r = new Registry; // types may be looked up while libraries unload
    return *r;
}
bool newer(OvTevVersion a, OvTevVersion b)
{
    return a.major > b.major || (a.major == b.major && a.minor > b.minor);
}

// Runs the initializers waiting for a module, each once.
void initialize(std::string_view module)
{
    Registry& r = registry();
    // The initializers are taken out under the lock but called after its release, so they can
    // register types themselves, and a nested query for the same module finds none left to run.
    std::vector<void (*)()> pending;
    {
        std::lock_guard guard(r.lock);
        auto [first, last] = r.initializers.equal_range(module);
        for (auto it = first; it != last; ++it) pending.push_back(it->second);
        r.initializers.erase(first, last);
    }
    for (auto* f : pending) f();
}
}

void OvTevTypeRegistry::registerModuleInitializer(std::string_view module, void (*initializer)())
{
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    r.initializers.emplace(std::string(module), initializer);
}

void OvTevTypeRegistry::registerModule(std::string_view module, int major, int minor)
{
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    r.modules[std::string(module)].push_back(OvTevVersion{major, minor});
}

bool OvTevTypeRegistry::hasModule(std::string_view module)
{
    initialize(module);
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    return r.modules.find(module) != r.modules.end();
}

void OvTevTypeRegistry::registerType(OvTevNativeType type)
{
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    r.types.push_back(std::move(type));
}

void OvTevTypeRegistry::unregisterType(const OvMetaObject* metaObject)
{
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    for (OvTevNativeType& t : r.types)
        if (t.metaObject == metaObject) t = OvTevNativeType{};
}

const OvTevNativeType* OvTevTypeRegistry::find(std::string_view module, std::string_view name, OvTevVersion version)
{
    initialize(module);
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    const OvTevNativeType* best = nullptr;
    for (const OvTevNativeType& t : r.types) {
        if (t.metaObject == nullptr || t.module != module || t.name != name || !version.allows(t.version)) continue;
        if (!best || newer(t.version, best->version)) best = &t;
    }
    return best;
}

const OvTevNativeType* OvTevTypeRegistry::findByMetaObject(const OvMetaObject* metaObject)
{
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    for (const OvTevNativeType& t : r.types)
        if (t.metaObject == metaObject) return &t;
    return nullptr;
}
