#pragma once
// One registered collection: its three tables, checked once, and lookups inside it.

#include <orva/core/ovresource.h>

#include <cstdint>
#include <string_view>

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
    std::uint32_t nameHash(std::uint32_t entry) const { return be32(m_names + be32(at(entry)) + 2); }
    bool check();

    const unsigned char* m_tree;
    const unsigned char* m_names;
    const unsigned char* m_data;
    std::uint32_t m_count = 0;
    std::uint64_t m_namesEnd = 0;
    std::uint64_t m_dataEnd = 0;
    bool m_valid = false;
};

} // namespace OvResourceDetail
