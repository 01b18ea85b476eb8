#pragma once
// The process-wide list of registered collections.

#include "resourcecollection.h"
#include "resourcelock.h"
#include "resourcepath.h"

#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace OvResourceDetail {

class Registry {
public:
    static Registry& instance();

    bool add(int version, const unsigned char* tree, const unsigned char* names, const unsigned char* data);
    bool remove(int version, const unsigned char* tree, const unsigned char* names, const unsigned char* data);

    // The entry at `path` in the most recently registered collection that has it.
    std::optional<OvResourceEntry> find(const ResourcePath& path) const;
    // Copies the plain bytes of the file at `path` into `out` under the lock.
    bool read(const ResourcePath& path, std::string& out) const;
    bool isFolder(const ResourcePath& path) const;
    std::optional<std::vector<std::string>> list(const ResourcePath& path) const;

    std::uint64_t generation() const { return m_generation.load(std::memory_order_acquire); }

private:
    Registry() = default;
    std::atomic<std::uint64_t> m_generation{1};
    mutable WriterPreferringLock m_mutex;
    std::vector<Collection> m_collections; // in order of registration
};

bool supportedVersion(int version);
bool inflateStored(std::string_view stored, std::string& out);

} // namespace OvResourceDetail
