#include "unitregistry.h"
#include "unitrecords.h"

#include <orva/core/ovdir.h>
#include <orva/core/ovurl.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

// Null both before the build and after teardown; the flag below tells the two apart.
std::atomic<UnitRegistry*> registry{nullptr};
std::atomic<bool> destroyed{false};
std::mutex buildLock;

const OvTevPrivate::RegisterTevUnitCacheHook hookRecord{0, &findCompiledUnit};

// The registry's static initialiser: after the units' initialisers, before the module
// description's collection.
[[maybe_unused]] const bool builtAtLoad = (UnitRegistry::ensureBuilt(), true);

} // namespace

namespace {

// Orders a path (UTF-16 code units) against a record's ASCII resource path, of which at most
// `limit` bytes count.
int compare(std::u16string_view path, const char* resourcePath,
            std::size_t limit = std::size_t(-1)) {
    // With path "ab" and resource path "abc" the result is -1, but a limit of 2 makes it 0, which
    // is how find compares only the shared start.
    std::size_t i = 0;
    for (; i < path.size() && i < limit && resourcePath[i]; ++i) {
        const unsigned a = path[i], b = static_cast<unsigned char>(resourcePath[i]);
        if (a != b) return a < b ? -1 : 1;
    }
    if (i < path.size()) return 1;
    return i < limit && resourcePath[i] ? -1 : 0;
}

} // namespace

UnitRegistry::UnitRegistry() {
    // The first record of a path wins, as the description's order has it.
    for (const UnitRecordEntry& entry : compiledUnitRecords())
        m_byResourcePath.push_back(&entry);
    // Stability keeps records with equal paths in their original order, and lower_bound in find
    // then lands on the first of them.
    std::stable_sort(m_byResourcePath.begin(), m_byResourcePath.end(),
                     [](const UnitRecordEntry* a, const UnitRecordEntry* b) {
                         return std::strcmp(a->resourcePath, b->resourcePath) < 0;
                     });
    if (m_byResourcePath.empty()) return;
    const char* first = m_byResourcePath.front()->resourcePath;
    const char* last = m_byResourcePath.back()->resourcePath;
    // In a sorted list, whatever the first and last path share is shared by all between them. For
    // "/a/Box.tev" and "/a/Button.tev" that is "/a/B", so the prefix need not end at a folder.
    while (first[m_sharedPrefix] && first[m_sharedPrefix] == last[m_sharedPrefix])
        ++m_sharedPrefix;
}

void UnitRegistry::ensureBuilt() {
    if (registry.load(std::memory_order_acquire) || destroyed.load()) return;
    std::lock_guard guard(buildLock);
    if (registry.load(std::memory_order_relaxed) || destroyed.load()) return;
    auto* built = new UnitRegistry();
    registry.store(built, std::memory_order_release);
    OvTevPrivate::tevregister(OvTevPrivate::TevUnitCacheHookRegistration,
                              const_cast<OvTevPrivate::RegisterTevUnitCacheHook*>(&hookRecord));
    std::atexit(&UnitRegistry::tearDown);
}

const UnitRegistry* UnitRegistry::instance() {
    ensureBuilt();
    return registry.load(std::memory_order_acquire);
}

bool UnitRegistry::isDestroyed() {
    return destroyed.load();
}

void UnitRegistry::tearDown() {
    // The hook goes before the table it reads.
    OvTevPrivate::tevunregister(OvTevPrivate::TevUnitCacheHookRegistration,
                                reinterpret_cast<std::uintptr_t>(&findCompiledUnit));
    delete registry.exchange(nullptr);
    destroyed.store(true);
}

const CachedUnitRecord* UnitRegistry::find(const OvString& resourcePath) const {
    // The paths share a folder: it is compared once, then only the rest of each path.
    const std::u16string_view path = resourcePath.view();
    if (m_byResourcePath.empty() || path.size() < m_sharedPrefix ||
        compare(path.substr(0, m_sharedPrefix), m_byResourcePath.front()->resourcePath,
                m_sharedPrefix) != 0)
        return nullptr;
    const std::u16string_view rest = path.substr(m_sharedPrefix);
    auto it = std::lower_bound(m_byResourcePath.begin(), m_byResourcePath.end(), rest,
                               [this](const UnitRecordEntry* entry, std::u16string_view key) {
                                   return compare(key, entry->resourcePath + m_sharedPrefix) > 0;
                               });
    if (it == m_byResourcePath.end() || compare(rest, (*it)->resourcePath + m_sharedPrefix) != 0)
        return nullptr;
    return (*it)->record;
}

namespace {

// True when cleaning would not change the path: absolute, no empty, "." or ".." segment.
bool isClean(std::u16string_view path) {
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

const CachedUnitRecord* findCompiledUnit(const OvUrl& url) {
    if (url.scheme().view() != u"pak") return nullptr;
    OvString path = url.path();
    if (!isClean(path.view())) path = OvDir::cleanPath(path);
    if (path.isEmpty()) return nullptr;
    if (!path.startsWith(OvString("/"))) path.prepend(OvString("/"));
    const UnitRegistry* units = UnitRegistry::instance();
    return units ? units->find(path) : nullptr;
}
