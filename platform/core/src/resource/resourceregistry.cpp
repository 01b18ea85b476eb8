#include "resourceregistry.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <shared_mutex>

namespace OvResourceDetail {

namespace {
std::uint32_t walk(const Collection& c, const ResourcePath& path)
{
    return c.find(path, path.size(), path.hash());
}
} // namespace

Registry& Registry::instance()
{
    // Never destroyed: collections may be unregistered by at-exit steps of any library.
    static Registry* registry = new Registry;
    return *registry;
}

bool supportedVersion(int version)
{
    using namespace OvResourceFormat;
    return version > 0 && (version & VersionMask) == Version && (version & ~VersionMask & ~FeatureZlib) == 0;
}

bool Registry::add(int version, const unsigned char* tree, const unsigned char* names, const unsigned char* data)
{
    if (!supportedVersion(version))
        return false;
    Collection c(tree, names, data);
    if (!c.isValid())
        return false;
    std::unique_lock lock(m_mutex);
    m_collections.push_back(c);
    m_generation.fetch_add(1, std::memory_order_acq_rel);
    return true;
}

bool Registry::remove(int version, const unsigned char* tree, const unsigned char* names, const unsigned char* data)
{
    if (!supportedVersion(version))
        return false;
    std::unique_lock lock(m_mutex);
    for (auto it = m_collections.rbegin(); it != m_collections.rend(); ++it) {
        if (it->holds(tree, names, data)) {
            m_collections.erase(std::next(it).base());
            m_generation.fetch_add(1, std::memory_order_acq_rel);
            return true;
        }
    }
    return false;
}

std::optional<OvResourceEntry> Registry::find(const ResourcePath& path) const
{
    std::shared_lock lock(m_mutex);
    for (auto it = m_collections.rbegin(); it != m_collections.rend(); ++it) {
        const std::uint32_t e = walk(*it, path);
        if (e != Collection::NotFound)
            return it->entry(e);
    }
    return std::nullopt;
}

bool Registry::read(const ResourcePath& path, std::string& out) const
{
    std::shared_lock lock(m_mutex);
    for (auto it = m_collections.rbegin(); it != m_collections.rend(); ++it) {
        const std::uint32_t e = walk(*it, path);
        if (e == Collection::NotFound)
            continue;
        const OvResourceEntry entry = it->entry(e);
        if (entry.folder)
            break;
        if (entry.compressed)
            return inflateStored(entry.stored, out);
        out.resize(entry.stored.size());
        if (!entry.stored.empty())
            std::memcpy(out.data(), entry.stored.data(), entry.stored.size());
        return true;
    }
    out.clear();
    return false;
}

bool Registry::isFolder(const ResourcePath& path) const
{
    std::shared_lock lock(m_mutex);
    for (const Collection& c : m_collections) {
        const std::uint32_t e = walk(c, path);
        if (e != Collection::NotFound && c.isFolder(e))
            return true;
    }
    return false;
}

std::optional<std::vector<std::string>> Registry::list(const ResourcePath& path) const
{
    std::vector<std::string> names;
    bool found = false;
    {
        std::shared_lock lock(m_mutex);
        for (const Collection& c : m_collections) {
            const std::uint32_t e = walk(c, path);
            if (e == Collection::NotFound || !c.isFolder(e))
                continue;
            found = true;
            const std::uint32_t first = c.firstChild(e);
            for (std::uint32_t i = first; i < first + c.childCount(e); ++i)
                names.emplace_back(c.name(i));
        }
    }
    if (!found)
        return std::nullopt;
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace OvResourceDetail

extern "C" {

const unsigned char orva_resourceFeatureZlib = OvResourceFormat::FeatureZlib;

bool ovRegisterResourceData(int version, const unsigned char* tree, const unsigned char* names,
                            const unsigned char* data)
{
    return OvResourceDetail::Registry::instance().add(version, tree, names, data);
}

bool ovUnregisterResourceData(int version, const unsigned char* tree, const unsigned char* names,
                              const unsigned char* data)
{
    return OvResourceDetail::Registry::instance().remove(version, tree, names, data);
}

} // extern "C"
