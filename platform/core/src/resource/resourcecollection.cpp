#include "resourcecollection.h"

#include <cstring>
#include <vector>

namespace OvResourceDetail {

using namespace OvResourceFormat;

namespace {
// Strict (hash, name) order of the children of a folder.
bool before(std::uint32_t ha, std::string_view a, std::uint32_t hb, std::string_view b) {
    return ha != hb ? ha < hb : a < b;
}
} // namespace

Collection::Collection(const unsigned char* tree, const unsigned char* names,
                       const unsigned char* data, bool checkedAtBuild)
    : m_tree(tree), m_names(names), m_data(data) {
    m_valid = tree && names && data && check(checkedAtBuild);
}

void Collection::buildIndex() const {
    std::lock_guard lock(m_indexing);
    if (m_indexed.load(std::memory_order_relaxed)) return;
    // Folders come before their children, so an entry's folder has its path (and its place
    // among the folders) by the time the entry is reached. Entries are hashed by their whole
    // path, built in one scratch buffer.
    std::vector<std::uint32_t> placeOf(m_count, NotFound); // a folder's place among the folders
    placeOf[0] = 0;
    std::vector<std::uint32_t> parentOf;
    parents(&parentOf); // checked at registration
    m_folderOf.assign(m_count, 0);
    m_folderStarts.assign(2, 0);
    std::size_t size = 16;
    while (size < 2 * std::size_t(m_count))
        size *= 2;
    m_index.assign(size, Slot{});
    std::string path;
    for (std::uint32_t i = 0; i < m_count; ++i) {
        if (i != 0) {
            // An entry in no folder's range is kept under the root.
            const std::uint32_t folder = m_folderOf[i] =
                parentOf[i] == NotFound ? 0 : placeOf[parentOf[i]];
            path.assign(folderPath(folder));
            path += '/';
            path += name(i);
            if (isFolder(i)) {
                placeOf[i] = std::uint32_t(m_folderStarts.size() - 1);
                m_folderPaths += path;
                m_folderStarts.push_back(std::uint32_t(m_folderPaths.size()));
            }
        }
        const std::uint64_t hash = pathHash(path);
        std::size_t slot = hash & (size - 1);
        while (m_index[slot].entry != NotFound)
            slot = (slot + 1) & (size - 1);
        m_index[slot] = {std::uint32_t(hash >> 32), i};
    }
    m_indexed.store(true, std::memory_order_release);
}

bool Collection::check(bool checkedAtBuild) {
    m_count = be32(m_tree);
    m_namesEnd = TableHeaderSize + std::uint64_t(be32(m_names));
    m_dataEnd = TableHeaderSize + std::uint64_t(be32(m_data));
    if (m_count == 0 || !isFolder(0) || (flags(0) & FlagCompressed)) return false;

    // Every entry but the root has at most one parent. Child ranges that follow one another
    // (as the build tool lays them out) cannot overlap; other layouts are marked entry by entry.
    std::uint64_t rangesEnd = 1;
    bool rangesAscend = true;
    for (std::uint32_t i = 0; i < m_count; ++i) {
        const unsigned char* e = at(i);
        const std::uint16_t f = be16(e + 4);
        if (f & ~(FlagFolder | FlagCompressed)) return false;
        if ((f & FlagFolder) && (f & FlagCompressed)) return false;
        if (i != 0) {
            const std::uint64_t off = be32(e);
            if (off < TableHeaderSize || off + NameRecordHeaderSize > m_namesEnd) return false;
            const std::uint64_t len = be16(m_names + off);
            if (len == 0 || off + NameRecordHeaderSize + len > m_namesEnd) return false;
            // The name's bytes and hash of tables checked when built are not read again.
            if (!checkedAtBuild) {
                const std::string_view n = name(i);
                if (n.find('/') != std::string_view::npos || n == "." || n == "..") return false;
                if (be32(m_names + off + 2) != ovResourceNameHash(n)) return false;
            }
        }
        if (f & FlagFolder) {
            const std::uint64_t count = be32(e + 6);
            const std::uint64_t first = be32(e + 6 + 4);
            if (count == 0) continue;
            if (first <= i || first + count > m_count) return false;
            if (rangesAscend && first >= rangesEnd)
                rangesEnd = first + count;
            else
                rangesAscend = false;
        } else {
            const std::uint64_t off = be32(e + 10);
            if (off < TableHeaderSize || off + DataRecordHeaderSize > m_dataEnd) return false;
            if (checkedAtBuild) continue; // the record itself: every page of the data table
            const std::uint64_t len = be32(m_data + off);
            if (off + DataRecordHeaderSize + len > m_dataEnd) return false;
            if ((f & FlagCompressed) && len < PlainLengthPrefixSize) return false;
        }
    }
    if (!rangesAscend && !parents(nullptr)) return false;
    if (checkedAtBuild) return true; // the children's order: checked when built
    // Order is checked after every name is known to be in bounds.
    std::vector<std::uint32_t> hashes(m_count);
    for (std::uint32_t i = 1; i < m_count; ++i)
        hashes[i] = storedHash(i);
    for (std::uint32_t i = 0; i < m_count; ++i) {
        if (!isFolder(i)) continue;
        const std::uint32_t first = firstChild(i), count = childCount(i);
        for (std::uint32_t c = first + 1; count && c < first + count; ++c) {
            if (!before(hashes[c - 1], name(c - 1), hashes[c], name(c))) return false;
        }
    }
    return true;
}

bool Collection::parents(std::vector<std::uint32_t>* out) const {
    std::vector<std::uint32_t> local;
    std::vector<std::uint32_t>& parent = out ? *out : local;
    parent.assign(m_count, NotFound);
    for (std::uint32_t i = 0; i < m_count; ++i) {
        if (!isFolder(i)) continue;
        const std::uint32_t first = firstChild(i), count = childCount(i);
        for (std::uint32_t c = first; count && c < first + count; ++c) {
            if (parent[c] != NotFound) return false; // an entry with two parents
            parent[c] = i;
        }
    }
    return true;
}

OvResourceEntry Collection::entry(std::uint32_t entry) const {
    OvResourceEntry r;
    const unsigned char* e = at(entry);
    const std::uint16_t f = flags(entry);
    r.folder = f & FlagFolder;
    r.compressed = f & FlagCompressed;
    r.lastModified = static_cast<std::int64_t>(be64(e + 14));
    if (!r.folder) {
        r.territory = be16(e + 6);
        r.language = be16(e + 8);
        const unsigned char* rec = m_data + be32(e + 10);
        r.stored = {reinterpret_cast<const char*>(rec + DataRecordHeaderSize), be32(rec)};
    }
    return r;
}

} // namespace OvResourceDetail
