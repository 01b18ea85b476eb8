/*
 * Keeps pictures in memory under a string key up to a byte limit, dropping the least recently read
 * ones first. A key's hash comes from hashOf and is handed to find and then to insert, so one
 * lookup cycle need not hash the key again for each search. One process-wide Cache serves these
 * functions and the public OvPictureCache calls, and its list, map and byte count must change
 * together under its lock.
 */
#include "picturecache.h"

#include <orva/gui/ovpicturecache.h>

#include <sys/stat.h>

#include <list>
#include <mutex>
#include <unordered_map>

namespace OvPictureCacheDetail {

namespace {

struct Entry {
    std::string key;
    Stamp stamp;
    OvImage picture;
};

// A key looked up with the hash it was given.
struct Hashed {
    std::string_view key;
    std::size_t hash;
};
struct KeyHash {
    using is_transparent = void;
    // Both overloads must agree for the same key: the map hashes its stored strings with this one,
    // while searches bring a ready hash. A hash that did not come from hashOf would miss an entry
    // that is there.
    std::size_t operator()(std::string_view key) const { return hashOf(key); }
    std::size_t operator()(const Hashed& key) const { return key.hash; }
};
struct KeyEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
    bool operator()(const Hashed& a, std::string_view b) const { return a.key == b; }
    bool operator()(std::string_view a, const Hashed& b) const { return a == b.key; }
};

// Entries from the most to the least recently read, and by key.
struct Cache {
    std::mutex lock;
    std::list<Entry> order;
    std::unordered_map<std::string, std::list<Entry>::iterator, KeyHash, KeyEqual> byKey;
    std::size_t bytes = 0;
    std::size_t limit = OvPictureCache::defaultLimit;

    static std::size_t sizeOf(const OvImage& picture) {
        // Whole lines are counted, padding included: 400 bytes per line and 100 lines make 40000.
        // Widening before the product keeps it from overflowing int.
        return std::size_t(picture.bytesPerLine()) * std::size_t(picture.height());
    }
    void drop(std::list<Entry>::iterator it) {
        bytes -= sizeOf(it->picture);
        // The map entry goes first because the key used to find it lives in the list node that the
        // next line frees.
        byKey.erase(it->key);
        order.erase(it);
    }
    void shrinkTo(std::size_t most) {
        while (bytes > most && !order.empty())
            drop(std::prev(order.end()));
    }
};

Cache& cache() {
    static Cache* c = new Cache; // pictures may be read by at-exit steps
    return *c;
}

} // namespace

std::optional<Stamp> fileStamp(const char* path) {
    struct stat s;
    if (::stat(path, &s) != 0) return std::nullopt;
    // Nanoseconds since the epoch, so 2 s and 5 ns give 2000000005; two writes within one second
    // can still differ.
    return Stamp{std::int64_t(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec,
                 std::int64_t(s.st_size)};
}

std::size_t hashOf(std::string_view key) {
    return std::hash<std::string_view>()(key);
}

std::optional<OvImage> find(std::string_view key, std::size_t hash, const Stamp& stamp) {
    Cache& c = cache();
    std::lock_guard guard(c.lock);
    auto it = c.byKey.find(Hashed{key, hash});
    if (it == c.byKey.end()) return std::nullopt;
    // Any difference counts, not just a newer time, so a file replaced by an older one is also a
    // miss.
    if (it->second->stamp != stamp) {
        c.drop(it->second);
        return std::nullopt;
    }
    // Splicing relinks the node without moving the entry, so the iterator held in byKey stays
    // valid.
    c.order.splice(c.order.begin(), c.order, it->second);
    return it->second->picture;
}

void insert(std::string_view key, std::size_t hash, const Stamp& stamp, const OvImage& picture) {
    Cache& c = cache();
    const std::size_t size = Cache::sizeOf(picture);
    std::lock_guard guard(c.lock);
    // This comes before the size test, so an old picture under the key is gone even when the new
    // one is too large to keep.
    if (auto it = c.byKey.find(Hashed{key, hash}); it != c.byKey.end()) c.drop(it->second);
    if (size > c.limit) return;
    // The subtraction cannot wrap after the test above. With a limit of 100, 90 bytes held and a
    // size of 30, entries go until at most 70 remain.
    c.shrinkTo(c.limit - size);
    c.order.push_front({std::string(key), stamp, picture});
    c.byKey.emplace(c.order.front().key, c.order.begin());
    c.bytes += size;
}

} // namespace OvPictureCacheDetail

void OvPictureCache::setLimit(std::size_t bytes) {
    auto& c = OvPictureCacheDetail::cache();
    std::lock_guard guard(c.lock);
    c.limit = bytes;
    c.shrinkTo(bytes);
}

std::size_t OvPictureCache::limit() {
    auto& c = OvPictureCacheDetail::cache();
    std::lock_guard guard(c.lock);
    return c.limit;
}

std::size_t OvPictureCache::bytes() {
    auto& c = OvPictureCacheDetail::cache();
    std::lock_guard guard(c.lock);
    return c.bytes;
}

std::size_t OvPictureCache::count() {
    auto& c = OvPictureCacheDetail::cache();
    std::lock_guard guard(c.lock);
    return c.order.size();
}

void OvPictureCache::clear() {
    auto& c = OvPictureCacheDetail::cache();
    std::lock_guard guard(c.lock);
    c.shrinkTo(0);
}
