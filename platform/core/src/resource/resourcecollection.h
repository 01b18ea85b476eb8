#pragma once
// One registered collection: its three tables, checked once, and lookups inside it.

#include <orva/core/ovresource.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace OvResourceDetail {

inline std::uint16_t be16(const unsigned char* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }
inline std::uint32_t be32(const unsigned char* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}
inline std::uint64_t be64(const unsigned char* p) { return (std::uint64_t(be32(p)) << 32) | be32(p + 4); }

// The hash of a whole clean path ("/a/b"; the root is "").
inline std::uint64_t pathHash(std::string_view cleanPath)
{
    return std::hash<std::string_view>()(cleanPath);
}

class Collection {
public:
    // Checks the tables; a collection that fails stays invalid.
    Collection(const unsigned char* tree, const unsigned char* names, const unsigned char* data);

    bool isValid() const { return m_valid; }
    bool holds(const unsigned char* tree, const unsigned char* names, const unsigned char* data) const
    {
        return tree == m_tree && names == m_names && data == m_data;
    }

    static constexpr std::uint32_t NotFound = 0xffffffffu;
    std::uint32_t root() const { return 0; }
    // The entry at the clean path `path` whose pathHash is `hash`, or NotFound.
    std::uint32_t find(std::string_view path, std::uint64_t hash) const
    {
        const std::size_t mask = m_index.size() - 1;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const Slot& s = m_index[slot];
            if (s.entry == NotFound)
                return NotFound;
            if (s.key == hash && pathOf(s.entry) == path)
                return s.entry;
        }
    }

    bool isFolder(std::uint32_t entry) const { return flags(entry) & OvResourceFormat::FlagFolder; }
    std::uint32_t childCount(std::uint32_t folder) const { return be32(at(folder) + 6); }
    std::uint32_t firstChild(std::uint32_t folder) const { return be32(at(folder) + 10); }
    std::string_view name(std::uint32_t entry) const;
    OvResourceEntry entry(std::uint32_t entry) const;

private:
    const unsigned char* at(std::uint32_t entry) const
    {
        return m_tree + OvResourceFormat::TreeHeaderSize + std::size_t(entry) * OvResourceFormat::TreeEntrySize;
    }
    std::uint16_t flags(std::uint32_t entry) const { return be16(at(entry) + 4); }
    std::uint32_t storedHash(std::uint32_t entry) const { return be32(m_names + be32(at(entry)) + 2); }
    bool check();
    void buildIndex();
    std::string_view pathOf(std::uint32_t entry) const
    {
        return std::string_view(m_paths).substr(m_pathStarts[entry], m_pathStarts[entry + 1] - m_pathStarts[entry]);
    }

    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t entry = NotFound;
    };

    const unsigned char* m_tree;
    const unsigned char* m_names;
    const unsigned char* m_data;
    std::uint32_t m_count = 0;
    std::uint64_t m_namesEnd = 0;
    std::uint64_t m_dataEnd = 0;
    bool m_valid = false;
    std::vector<std::uint32_t> m_hashes;     // name hash of every entry
    std::string m_paths;                     // the clean path of every entry, one after another
    std::vector<std::uint32_t> m_pathStarts; // where each entry's path starts; one more at the end
    std::vector<Slot> m_index;               // open addressing by path hash, at most half full
};

} // namespace OvResourceDetail
