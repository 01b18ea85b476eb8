#pragma once
// The process-wide list of registered collections.

#include "resourcecollection.h"
#include "resourcepath.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace OvResourceDetail {

class Registry {
public:
    static Registry& instance();

    bool add(int version, const unsigned char* tree, const unsigned char* names,
             const unsigned char* data);
    bool remove(int version, const unsigned char* tree, const unsigned char* names,
                const unsigned char* data);

    // The entry at `path` in the most recently registered collection that has it.
    // The paths are made clean when they are not found as given.
    std::optional<OvResourceEntry> find(ResourcePath& path) const;
    // Copies the plain bytes of the file at `path` into `out`.
    bool read(ResourcePath& path, std::string& out) const;
    bool isFolder(ResourcePath& path) const;
    std::optional<std::vector<std::string>> list(ResourcePath& path) const;

    std::uint64_t generation() const { return m_generation.load(std::memory_order_acquire); }

private:
    Registry();
    std::atomic<std::uint64_t> m_generation{1};
    // Reads take the current list without a lock: registration publishes a new list and keeps
    // the old ones (registrations are few), so a list being read is never freed.
    using Collections = std::vector<std::shared_ptr<const Collection>>; // in order of registration
    const Collections& current() const { return *m_current.load(std::memory_order_acquire); }
    void publish(Collections next);
    // The entry at `path` in the most recently registered collection that has it.
    std::pair<const Collection*, std::uint32_t> locate(ResourcePath& path) const;
    std::mutex m_writers;
    std::atomic<const Collections*> m_current;
    std::vector<std::unique_ptr<const Collections>> m_lists; // every list published
};

bool supportedVersion(int version);
bool inflateStored(std::string_view stored, std::string& out);

} // namespace OvResourceDetail
