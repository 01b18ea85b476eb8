#pragma once
// One registered collection: its three tables, checked once, and lookups inside it.

#include <orva/core/ovresource.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace OvResourceDetail {

inline std::uint16_t be16(const unsigned char* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }
inline std::uint32_t be32(const unsigned char* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}
inline std::uint64_t be64(const unsigned char* p) { return (std::uint64_t(be32(p)) << 32) | be32(p + 4); }

// A path component with its hash, computed once per lookup.
struct Component {
    std::string_view name;
    std::uint32_t hash;
};

// The hash of a whole path, folded from its components' hashes; the root's is 0.
inline std::uint64_t extendPathHash(std::uint64_t h, std::uint32_t componentHash)
{
    h = (h + componentHash + 1) * 0x9e3779b97f4a7c15ull;
    return h ^ (h >> 29);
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
    // The child of folder `folder` named `c`, or NotFound.
    std::uint32_t child(std::uint32_t folder, const Component& c) const;
    // The entry at the path whose components are `parts` and whose path hash is `pathHash`.
    template<typename Parts>
    std::uint32_t find(const Parts& parts, std::size_t depth, std::uint64_t pathHash) const
    {
        const std::size_t mask = m_index.size() - 1;
        for (std::size_t slot = pathHash & mask;; slot = (slot + 1) & mask) {
            const Slot& s = m_index[slot];
            if (s.entry == NotFound)
                return NotFound;
            if (s.key == pathHash && matches(s.entry, parts, depth))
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
    template<typename Parts>
    bool matches(std::uint32_t e, const Parts& parts, std::size_t depth) const
    {
        for (std::size_t i = depth; i-- > 0;) {
            if (e == 0 || m_hashes[e] != parts[i].hash || name(e) != parts[i].name)
                return false;
            e = m_parents[e];
        }
        return e == 0;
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
    std::vector<std::uint32_t> m_hashes;  // name hash of every entry
    std::vector<std::uint32_t> m_parents; // folder of every entry (the root's is 0)
    std::vector<Slot> m_index;            // open addressing by path hash, at most half full
};

} // namespace OvResourceDetail
