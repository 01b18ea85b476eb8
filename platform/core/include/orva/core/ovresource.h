#pragma once
// The resource system: compiled-in collections of files served under ":/path" and "pak:" URLs.
//
// Collection format 3
// -------------------
// A collection is three tables of bytes handed over together. Every integer is big-endian.
//
// Tree table: u32 entry count, then that many 22-byte entries; entry 0 is the root folder.
//     +0   u32  name offset into the name table (ignored for the root)
//     +4   u16  flags: 0x1 compressed, 0x2 folder (a folder is never compressed)
//     folder:
//     +6   u32  number of children
//     +10  u32  index of the first child; the children are consecutive entries
//     file:
//     +6   u16  territory (0: any)
//     +8   u16  language (1: the C locale)
//     +10  u32  data offset into the data table
//     +14  u64  last modified, milliseconds since the epoch
//   The children of a folder are ordered by (name hash, name bytes), strictly increasing, and
//   come after their folder (first child index > folder index). Lookups bisect that order.
//
// Name table: u32 size of the records that follow, then records of
//     u16 byte length, u32 hash (ovResourceNameHash of the bytes), the name as UTF-8 bytes.
//   Offsets count from the start of the table, its size field included. Names are compared
//   byte for byte: lookups are case-sensitive.
//
// Data table: u32 size of the records that follow, then records of
//     u32 stored length, the stored bytes.
//   A compressed record's stored bytes are a u32 plain length followed by a zlib stream that
//   inflates to exactly that many bytes.
//
// Registration checks the whole layout once (bounds, order, flags, hashes, tree shape) and
// refuses tables that break it; reads rely on that check. The tables must stay valid and
// unchanged while registered. Tables compiled in by pakc, which ran the same check on them
// when it wrote them, carry FeatureCheckedAtBuild: they are read-only data that cannot change
// after the build, so their registration checks again only the tree's shape and the offsets
// that the index and reads follow, not the names' bytes, hashes and order nor the data
// records' stored lengths (which would read every page of the data table).

#include <orva/core/ovglobal.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class OvString;
class OvUrl;
class OvByteArray;

namespace OvResourceFormat {
inline constexpr int Version = 3;
// The feature bits that may be added to the version; the zlib bit is orva_resourceFeatureZlib.
inline constexpr int FeatureZlib = 0x10;
inline constexpr int FeatureCheckedAtBuild = 0x40;
inline constexpr int VersionMask = 0x0f;

inline constexpr std::size_t TreeHeaderSize = 4;
inline constexpr std::size_t TreeEntrySize = 22;
inline constexpr std::size_t TableHeaderSize = 4; // name and data tables: u32 size
inline constexpr std::size_t NameRecordHeaderSize = 6;
inline constexpr std::size_t DataRecordHeaderSize = 4;
inline constexpr std::size_t PlainLengthPrefixSize = 4;

inline constexpr std::uint16_t FlagCompressed = 0x1;
inline constexpr std::uint16_t FlagFolder = 0x2;

inline constexpr std::uint16_t TerritoryAny = 0;
inline constexpr std::uint16_t LanguageC = 1;

// Deflate cannot expand more than 1032-fold; a plain length above that is a lie.
inline constexpr std::uint64_t MaxInflateRatio = 1032;
} // namespace OvResourceFormat

// The name hash of the format: the UTF-8 bytes taken as little-endian 64-bit words (the last
// one zero-padded), each mixed in by xor, multiply and shift; the low 32 bits of the result.
constexpr std::uint32_t ovResourceNameHash(std::string_view name) {
    const std::size_t n = name.size();
    auto word = [&](std::size_t at) {
        std::uint64_t w = 0;
        if (!std::is_constant_evaluated() && std::endian::native == std::endian::little &&
            at + 8 <= n) {
            std::memcpy(&w, name.data() + at, 8);
            return w;
        }
        for (std::size_t b = 0; b < 8 && at + b < n; ++b)
            w |= std::uint64_t(static_cast<unsigned char>(name[at + b])) << (8 * b);
        return w;
    };
    std::uint64_t h = 0x9e3779b97f4a7c15ull ^ n;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        h = (h ^ word(i)) * 0xff51afd7ed558ccdull;
        h ^= h >> 32;
    }
    h = (h ^ word(i)) * 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 29;
    return static_cast<std::uint32_t>(h);
}

extern "C" {
// Registers a collection; false (and nothing changes) for an unsupported version or bad tables.
OV_DECL_EXPORT bool ovRegisterResourceData(int version, const unsigned char* tree,
                                           const unsigned char* names, const unsigned char* data);
// Whether registration would accept these tables (every record checked, whatever the version's
// feature bits); nothing is registered.
OV_DECL_EXPORT bool ovCheckResourceData(int version, const unsigned char* tree,
                                        const unsigned char* names, const unsigned char* data);
// Removes the most recent registration of exactly these tables; false if there is none.
OV_DECL_EXPORT bool ovUnregisterResourceData(int version, const unsigned char* tree,
                                             const unsigned char* names, const unsigned char* data);
// Added to the version by collections that hold compressed entries.
OV_DECL_EXPORT extern const unsigned char orva_resourceFeatureZlib;
}

// One entry as stored. `stored` points into the registered tables and stays valid while the
// collection is registered; for a compressed entry it holds the length prefix and the stream.
struct OvResourceEntry {
    bool folder = false;
    bool compressed = false;
    std::uint16_t territory = 0;
    std::uint16_t language = 0;
    std::int64_t lastModified = 0;
    std::string_view stored;
};

// Reads go through every registered collection, the most recently registered first. A path is
// ":/a/b" or a "pak:" URL ("pak:/a/b", "pak:///a/b", percent-escapes decoded); "." and empty
// components are dropped, ".." goes up one folder (above the root nothing resolves).
class OV_DECL_EXPORT OvResource {
public:
    static std::optional<OvResourceEntry> open(std::string_view pathOrUrl);
    // The entry's plain bytes, inflated if it is stored compressed. Fails for folders, missing
    // paths and damaged compressed entries; `out` is then cleared.
    static bool read(std::string_view pathOrUrl, std::string& out);
    static std::optional<std::string> read(std::string_view pathOrUrl);
    static bool exists(std::string_view pathOrUrl);
    static bool isFolder(std::string_view pathOrUrl);
    // The names in a folder across all collections, ordered by name, each once; fails if no
    // collection has that folder.
    static std::optional<std::vector<std::string>> list(std::string_view pathOrUrl);

    static std::optional<OvResourceEntry> open(const char* pathOrUrl) {
        return open(std::string_view(pathOrUrl));
    }
    static std::optional<std::string> read(const char* pathOrUrl) {
        return read(std::string_view(pathOrUrl));
    }
    static bool exists(const char* pathOrUrl) { return exists(std::string_view(pathOrUrl)); }
    static bool isFolder(const char* pathOrUrl) { return isFolder(std::string_view(pathOrUrl)); }
    static std::optional<std::vector<std::string>> list(const char* pathOrUrl) {
        return list(std::string_view(pathOrUrl));
    }

    // The same for the toolkit's types. A URL counts only with the scheme "pak"; its decoded
    // path is used.
    static std::optional<OvByteArray> read(const OvString& pathOrUrl);
    static std::optional<OvByteArray> read(const OvUrl& url);
    static bool exists(const OvString& pathOrUrl);
    static bool exists(const OvUrl& url);
    static bool isFolder(const OvString& pathOrUrl);
    static bool isFolder(const OvUrl& url);
    static std::optional<std::vector<OvString>> list(const OvString& pathOrUrl);
    static std::optional<std::vector<OvString>> list(const OvUrl& url);

    // Inflates the stored bytes of a compressed entry (plain-length prefix and zlib stream).
    // Fails for a short prefix, a damaged stream, trailing bytes or a length that lies.
    static bool inflateStored(std::string_view stored, std::string& out);

    // Changes whenever a collection is registered or unregistered: what a path reads may have
    // changed. Caches of read files compare it.
    static std::uint64_t generation();
};
