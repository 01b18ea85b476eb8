#include "unitregistry.h"
#include "unitrecords.h"

#include <orva/core/ovdir.h>
#include <orva/core/ovurl.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace {

std::atomic<UnitRegistry*> registry{nullptr};
std::atomic<bool> destroyed{false};
std::mutex buildLock;

const OvTevPrivate::RegisterTevUnitCacheHook hookRecord{0, &findCompiledUnit};

// The registry's static initialiser: after the units' initialisers, before the module
// description's collection.
[[maybe_unused]] const bool builtAtLoad = (UnitRegistry::ensureBuilt(), true);

} // namespace

UnitRegistry::UnitRegistry()
{
    for (const UnitRecordEntry& entry : compiledUnitRecords()) {
        OvString key(entry.resourcePath);
        if (unitsByResourcePath.emplace(key, entry.record).second) m_keys.push_back(std::move(key));
    }
}

void UnitRegistry::ensureBuilt()
{
    if (registry.load(std::memory_order_acquire) || destroyed.load()) return;
    std::lock_guard guard(buildLock);
    if (registry.load(std::memory_order_relaxed) || destroyed.load()) return;
    auto* built = new UnitRegistry();
    registry.store(built, std::memory_order_release);
    OvTevPrivate::tevregister(OvTevPrivate::TevUnitCacheHookRegistration,
                              const_cast<OvTevPrivate::RegisterTevUnitCacheHook*>(&hookRecord));
    std::atexit(&UnitRegistry::tearDown);
}

const UnitRegistry* UnitRegistry::instance()
{
    ensureBuilt();
    return registry.load(std::memory_order_acquire);
}

bool UnitRegistry::isDestroyed()
{
    return destroyed.load();
}

void UnitRegistry::tearDown()
{
    // The hook goes before the table it reads.
    OvTevPrivate::tevunregister(OvTevPrivate::TevUnitCacheHookRegistration,
                                reinterpret_cast<std::uintptr_t>(&findCompiledUnit));
    delete registry.exchange(nullptr);
    destroyed.store(true);
}

const CachedUnitRecord* UnitRegistry::find(const OvString& resourcePath) const
{
    auto it = unitsByResourcePath.find(resourcePath);
    return it == unitsByResourcePath.end() ? nullptr : it->second;
}

namespace {

// True when cleaning would not change the path: absolute, no empty, "." or ".." segment.
bool isClean(std::u16string_view path)
{
    if (path.empty() || path.front() != u'/') return false;
    for (std::size_t i = 1, start = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != u'/') continue;
        const std::u16string_view segment = path.substr(start, i - start);
        if (segment.empty() || segment == u"." || segment == u"..") return false;
        start = i + 1;
    }
    return true;
}

} // namespace

const CachedUnitRecord* findCompiledUnit(const OvUrl& url)
{
    if (url.scheme().view() != u"pak") return nullptr;
    OvString path = url.path();
    if (!isClean(path.view())) path = OvDir::cleanPath(path);
    if (path.isEmpty()) return nullptr;
    if (!path.startsWith(OvString("/"))) path.prepend(OvString("/"));
    const UnitRegistry* units = UnitRegistry::instance();
    return units ? units->find(path) : nullptr;
}
