#include <orva/tev/ovtevtyperegistry.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <mutex>

namespace {
struct Registry {
    std::recursive_mutex lock;
    std::map<std::string, std::vector<OvTevVersion>, std::less<>> modules;
    std::deque<OvTevNativeType> types; // stable addresses; removed entries keep a null meta-object
    std::multimap<std::string, void (*)(), std::less<>> initializers;
};
std::atomic<std::uint64_t> changes{0};
Registry& registry() {
    static Registry* r = new Registry; // types may be looked up while libraries unload
    return *r;
}
bool newer(OvTevVersion a, OvTevVersion b) {
    return a.major > b.major || (a.major == b.major && a.minor > b.minor);
}

// Runs the initializers waiting for a module, each once.
void initialize(std::string_view module) {
    Registry& r = registry();
    std::vector<void (*)()> pending;
    {
        std::lock_guard guard(r.lock);
        auto [first, last] = r.initializers.equal_range(module);
        for (auto it = first; it != last; ++it)
            pending.push_back(it->second);
        r.initializers.erase(first, last);
    }
    for (auto* f : pending)
        f();
}
} // namespace

bool OvTevNativeType::visibleTo(OvTevVersion import) const {
    if (import.isAny()) return true;
    const int last = lastMajor < 0 ? version.major : lastMajor;
    if (import.major < version.major || import.major > last) return false;
    return import.major > version.major || import.minor < 0 || version.minor <= import.minor;
}

void OvTevTypeRegistry::registerModuleInitializer(std::string_view module, void (*initializer)()) {
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    r.initializers.emplace(std::string(module), initializer);
}

void OvTevTypeRegistry::registerModule(std::string_view module, int major, int minor) {
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    std::vector<OvTevVersion>& versions = r.modules[std::string(module)];
    const OvTevVersion version{major, minor};
    if (std::find(versions.begin(), versions.end(), version) == versions.end())
        versions.push_back(version);
    ++changes;
}

bool OvTevTypeRegistry::hasModule(std::string_view module) {
    initialize(module);
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    return r.modules.find(module) != r.modules.end();
}

std::vector<OvTevVersion> OvTevTypeRegistry::moduleVersions(std::string_view module) {
    initialize(module);
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    auto it = r.modules.find(module);
    return it == r.modules.end() ? std::vector<OvTevVersion>() : it->second;
}

int OvTevTypeRegistry::registerType(OvTevNativeType type) {
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    for (std::size_t i = 0; i < r.types.size(); ++i) {
        OvTevNativeType& t = r.types[i];
        if (t.metaObject && t.metaObject == type.metaObject && t.module == type.module &&
            t.name == type.name && t.version == type.version && t.lastMajor == type.lastMajor) {
            t = std::move(type);
            ++changes;
            return static_cast<int>(i);
        }
    }
    r.types.push_back(std::move(type));
    ++changes;
    return static_cast<int>(r.types.size() - 1);
}

void OvTevTypeRegistry::unregisterType(const OvMetaObject* metaObject) {
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    for (OvTevNativeType& t : r.types)
        if (t.metaObject == metaObject) t = OvTevNativeType{};
    ++changes;
}

bool OvTevTypeRegistry::unregisterRecordTypes(const OvMetaObject* metaObject) {
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    bool removed = false;
    for (OvTevNativeType& t : r.types)
        if (t.metaObject == metaObject && t.record) {
            t = OvTevNativeType{};
            removed = true;
        }
    if (removed) ++changes;
    return removed;
}

const OvTevNativeType* OvTevTypeRegistry::find(std::string_view module, std::string_view name,
                                               OvTevVersion version) {
    initialize(module);
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    const OvTevNativeType* best = nullptr;
    for (const OvTevNativeType& t : r.types) {
        if (t.metaObject == nullptr || t.module != module || t.name != name ||
            !t.visibleTo(version))
            continue;
        if (!best || newer(t.version, best->version)) best = &t;
    }
    return best;
}

const OvTevNativeType* OvTevTypeRegistry::findAttached(const OvMetaObject* attachedType) {
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    for (auto it = r.types.rbegin(); it != r.types.rend(); ++it)
        if (it->metaObject && it->attachedProperties && it->attachedMetaObject == attachedType)
            return &*it;
    return nullptr;
}

std::vector<OvTevNativeType> OvTevTypeRegistry::types(std::string_view module) {
    initialize(module);
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    std::vector<OvTevNativeType> out;
    for (const OvTevNativeType& t : r.types)
        if (t.metaObject && t.module == module) out.push_back(t);
    return out;
}

std::uint64_t OvTevTypeRegistry::generation() {
    return changes.load(std::memory_order_acquire);
}
