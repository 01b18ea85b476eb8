/*
 * Holds the process-wide list of resource collections and answers lookups in it. Writers serialize
 * on m_writers, copy the current list, change the copy and publish it; readers load the current
 * pointer once and walk that list without a lock. Lookups of one entry go through locate(), where
 * the newest collection wins, while folder queries look across collections so that their contents
 * merge. The C functions at the end are the entry points for registering data.
 */
#include "resourceregistry.h"

#include <algorithm>
#include <cstring>

namespace OvResourceDetail {

namespace {
std::uint32_t walk(const Collection& c, const ResourcePath& path) {
    return c.find(path.path(), path.hash());
}
} // namespace

// Makes at most two passes, over the same list. "/a//b" is missed as given, becomes "/a/b" and is
// searched once more; after that isClean() ends the loop. The returned pointer stays valid without
// a reference count because m_lists keeps every published list, and so its collections.
std::pair<const Collection*, std::uint32_t> Registry::locate(ResourcePath& path) const {
    const Collections& list = current();
    for (;;) {
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            const std::uint32_t e = walk(**it, path);
            if (e != Collection::NotFound) return {it->get(), e};
        }
        const std::string_view given = path.path();
        if (path.isClean() || !path.makeClean() || path.path() == given)
            return {nullptr, Collection::NotFound};
    }
}

Registry::Registry() {
    // Publishes an empty list so that m_current is never null when current() dereferences it.
    publish({});
}

// Apart from the constructor, callers must hold m_writers, which also guards m_lists.
void Registry::publish(Collections next) {
    m_lists.push_back(std::make_unique<const Collections>(std::move(next)));
    // The release store pairs with the acquire load in current(), so a reader that gets the
    // pointer sees a finished list. The generation rises last: whoever reads the new number also
    // finds the new list.
    m_current.store(m_lists.back().get(), std::memory_order_release);
    m_generation.fetch_add(1, std::memory_order_acq_rel);
}

Registry& Registry::instance() {
    // Never destroyed: collections may be unregistered by at-exit steps of any library.
    static Registry* registry = new Registry;
    return *registry;
}

bool supportedVersion(int version) {
    using namespace OvResourceFormat;
    // Outside VersionMask only the two known feature bits may be set, so data that needs an
    // unknown feature is refused.
    return version > 0 && (version & VersionMask) == Version &&
           (version & ~VersionMask & ~FeatureZlib & ~FeatureCheckedAtBuild) == 0;
}

bool Registry::add(int version, const unsigned char* tree, const unsigned char* names,
                   const unsigned char* data) {
    if (!supportedVersion(version)) return false;
    const bool checkedAtBuild = version & OvResourceFormat::FeatureCheckedAtBuild;
    // Built and validated before the lock is taken, so other writers wait only while the list is
    // copied and published.
    auto c = std::make_shared<const Collection>(tree, names, data, checkedAtBuild);
    if (!c->isValid()) return false;
    std::lock_guard lock(m_writers);
    Collections next = current();
    next.push_back(std::move(c));
    publish(std::move(next));
    return true;
}

bool Registry::remove(int version, const unsigned char* tree, const unsigned char* names,
                      const unsigned char* data) {
    if (!supportedVersion(version)) return false;
    std::lock_guard lock(m_writers);
    Collections next = current();
    for (auto it = next.rbegin(); it != next.rend(); ++it) {
        if ((*it)->holds(tree, names, data)) {
            // A reverse iterator's base() lies one past its element, hence the step before
            // erasing. One match goes per call, the newest, so data added twice must be removed
            // twice.
            next.erase(std::next(it).base());
            publish(std::move(next));
            return true;
        }
    }
    return false;
}

std::optional<OvResourceEntry> Registry::find(ResourcePath& path) const {
    const auto [collection, e] = locate(path);
    if (!collection) return std::nullopt;
    return collection->entry(e);
}

bool Registry::read(ResourcePath& path, std::string& out) const {
    const auto [collection, e] = locate(path);
    if (collection) {
        const OvResourceEntry entry = collection->entry(e);
        if (entry.compressed) return inflateStored(entry.stored, out);
        if (!entry.folder) {
            out.resize(entry.stored.size());
            // An empty view may hold a null pointer, which memcpy must not be given even for zero
            // bytes.
            if (!entry.stored.empty())
                std::memcpy(out.data(), entry.stored.data(), entry.stored.size());
            return true;
        }
    }
    out.clear();
    return false;
}

bool Registry::isFolder(ResourcePath& path) const {
    // Cleaned up front, unlike in locate(): every collection has to be asked, and they keep only
    // clean paths. A folder in an older collection counts even where a newer one has a file.
    if (!path.makeClean()) return false;
    for (const auto& c : current()) {
        const std::uint32_t e = walk(*c, path);
        if (e != Collection::NotFound && c->isFolder(e)) return true;
    }
    return false;
}

std::optional<std::vector<std::string>> Registry::list(ResourcePath& path) const {
    if (!path.makeClean()) return std::nullopt;
    std::vector<std::string> names;
    bool found = false;
    for (const auto& c : current()) {
        const std::uint32_t e = walk(*c, path);
        if (e == Collection::NotFound || !c->isFolder(e)) continue;
        found = true;
        const std::uint32_t first = c->firstChild(e);
        // Children have consecutive indices: with first 5 and a count of 3, this reads 5, 6 and 7.
        for (std::uint32_t i = first; i < first + c->childCount(e); ++i)
            names.emplace_back(c->name(i));
    }
    if (!found) return std::nullopt;
    // std::unique drops only neighbouring duplicates, so the sort must come first: "b", "a" and
    // "a" from two collections give "a", "b".
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace OvResourceDetail

extern "C" {

const unsigned char orva_resourceFeatureZlib = OvResourceFormat::FeatureZlib;

bool ovRegisterResourceData(int version, const unsigned char* tree, const unsigned char* names,
                            const unsigned char* data) {
    return OvResourceDetail::Registry::instance().add(version, tree, names, data);
}

bool ovCheckResourceData(int version, const unsigned char* tree, const unsigned char* names,
                         const unsigned char* data) {
    // The version is tested first, so data of an unsupported version never reaches Collection. The
    // temporary is dropped afterwards and nothing is registered.
    return OvResourceDetail::supportedVersion(version) &&
           OvResourceDetail::Collection(tree, names, data).isValid();
}

bool ovUnregisterResourceData(int version, const unsigned char* tree, const unsigned char* names,
                              const unsigned char* data) {
    return OvResourceDetail::Registry::instance().remove(version, tree, names, data);
}

} // extern "C"
