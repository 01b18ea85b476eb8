#pragma once
// One registered collection: its three tables, checked once, and lookups inside it.

#include <orva/core/ovresource.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace OvResourceDetail {

inline std::uint16_t be16(const unsigned char* p) {
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}
inline std::uint32_t be32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           std::uint32_t(p[3]);
}
inline std::uint64_t be64(const unsigned char* p) {
    return (std::uint64_t(be32(p)) << 32) | be32(p + 4);
}

// The hash of a whole clean path ("/a/b"; the root is "").
inline std::uint64_t pathHash(std::string_view cleanPath) {
    return std::hash<std::string_view>()(cleanPath);
}

class Collection {
public:
    // Checks the tables; a collection that fails stays invalid. `checkedAtBuild`: the tables
    // passed the whole check when they were built and cannot change; only the tree's shape and
    // offsets, which the index and reads follow, are checked again.
    Collection(const unsigned char* tree, const unsigned char* names, const unsigned char* data,
               bool checkedAtBuild = false);

    bool isValid() const { return m_valid; }
    bool holds(const unsigned char* tree, const unsigned char* names,
               const unsigned char* data) const {
        return tree == m_tree && names == m_names && data == m_data;
    }

    static constexpr std::uint32_t NotFound = 0xffffffffu;
    std::uint32_t root() const { return 0; }
    // The entry at the clean path `path` whose pathHash is `hash`, or NotFound.
    std::uint32_t find(std::string_view path, std::uint64_t hash) const {
        if (!m_indexed.load(std::memory_order_acquire)) buildIndex();
        const std::size_t mask = m_index.size() - 1;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const Slot& s = m_index[slot];
            if (s.entry == NotFound) return NotFound;
            if (s.key == std::uint32_t(hash >> 32) && isPathOf(s.entry, path)) return s.entry;
        }
    }

    bool isFolder(std::uint32_t entry) const { return flags(entry) & OvResourceFormat::FlagFolder; }
    std::uint32_t childCount(std::uint32_t folder) const { return be32(at(folder) + 6); }
    std::uint32_t firstChild(std::uint32_t folder) const { return be32(at(folder) + 10); }
    std::string_view name(std::uint32_t entry) const {
        if (entry == 0) return {};
        const unsigned char* rec = m_names + be32(at(entry));
        return {reinterpret_cast<const char*>(rec + OvResourceFormat::NameRecordHeaderSize),
                be16(rec)};
    }
    OvResourceEntry entry(std::uint32_t entry) const;

private:
    const unsigned char* at(std::uint32_t entry) const {
        return m_tree + OvResourceFormat::TreeHeaderSize +
               std::size_t(entry) * OvResourceFormat::TreeEntrySize;
    }
    std::uint16_t flags(std::uint32_t entry) const { return be16(at(entry) + 4); }
    std::uint32_t storedHash(std::uint32_t entry) const {
        return be32(m_names + be32(at(entry)) + 2);
    }
    bool check(bool dataRecordsChecked);
    // Every entry's folder (NotFound for the root and entries in no folder's range) into `out`
    // when given; false when an entry lies in two folders' ranges.
    bool parents(std::vector<std::uint32_t>* out) const;
    // The path index is built by the first lookup, not at registration: a library registers
    // every collection it holds when it is loaded, whether or not it reads them.
    void buildIndex() const;
    // The path of a folder by its place among the folders (the root's is "").
    std::string_view folderPath(std::uint32_t folder) const {
        return std::string_view(m_folderPaths)
            .substr(m_folderStarts[folder], m_folderStarts[folder + 1] - m_folderStarts[folder]);
    }
    // Whether `path` is the entry's path: its folder's path, a slash and its name.
    bool isPathOf(std::uint32_t entry, std::string_view path) const {
        if (entry == 0) return path.empty();
        const std::string_view folder = folderPath(m_folderOf[entry]);
        const std::string_view own = name(entry);
        return path.size() == folder.size() + 1 + own.size() && path[folder.size()] == '/' &&
               path.substr(folder.size() + 1) == own && path.substr(0, folder.size()) == folder;
    }

    struct Slot {
        std::uint32_t key = 0; // the high half of the path hash; the low half picks the slot
        std::uint32_t entry = NotFound;
    };

    const unsigned char* m_tree;
    const unsigned char* m_names;
    const unsigned char* m_data;
    std::uint32_t m_count = 0;
    std::uint64_t m_namesEnd = 0;
    std::uint64_t m_dataEnd = 0;
    bool m_valid = false;
    // The index, written once under m_indexing before m_indexed is set. Paths are kept for
    // folders only (few); any other entry's path is its folder's and its name.
    mutable std::mutex m_indexing;
    mutable std::atomic<bool> m_indexed{false};
    mutable std::vector<std::uint32_t>
        m_folderOf;                    // the place among the folders of every entry's folder
    mutable std::string m_folderPaths; // every folder's clean path, one after another
    mutable std::vector<std::uint32_t>
        m_folderStarts;                // where each folder's path starts; one more at the end
    mutable std::vector<Slot> m_index; // open addressing by path hash, at most half full
};

} // namespace OvResourceDetail
