#include "picturecache.h"

#include "animatedimagedata.h"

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
    std::shared_ptr<OvAnimatedImageData> animation; // instead of a picture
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
        return std::size_t(picture.bytesPerLine()) * std::size_t(picture.height());
    }
    static std::size_t sizeOf(const Entry& entry) {
        return entry.animation ? entry.animation->heldBytes : sizeOf(entry.picture);
    }
    void drop(std::list<Entry>::iterator it) {
        bytes -= sizeOf(*it);
        if (OvAnimatedImageData* a = it->animation.get()) {
            // Its frames go now, whoever still shows it.
            a->frames.assign(a->frames.size(), OvImage());
            a->held = 0;
            a->heldBytes = 0;
            a->budget = 0;
            a->cached = false;
            a->last = OvImage();
            a->lastIndex = -1;
        }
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
    if (it == c.byKey.end() || it->second->animation) return std::nullopt;
    if (it->second->stamp != stamp) {
        c.drop(it->second);
        return std::nullopt;
    }
    c.order.splice(c.order.begin(), c.order, it->second);
    return it->second->picture;
}

void insert(std::string_view key, std::size_t hash, const Stamp& stamp, const OvImage& picture) {
    Cache& c = cache();
    const std::size_t size = Cache::sizeOf(picture);
    std::lock_guard guard(c.lock);
    if (auto it = c.byKey.find(Hashed{key, hash}); it != c.byKey.end()) c.drop(it->second);
    if (size > c.limit) return;
    c.shrinkTo(c.limit - size);
    c.order.push_front({std::string(key), stamp, picture, nullptr});
    c.byKey.emplace(c.order.front().key, c.order.begin());
    c.bytes += size;
}

std::shared_ptr<OvAnimatedImageData> findAnimation(std::string_view key, std::size_t hash,
                                                   const Stamp& stamp) {
    Cache& c = cache();
    std::lock_guard guard(c.lock);
    auto it = c.byKey.find(Hashed{key, hash});
    if (it == c.byKey.end() || !it->second->animation) return nullptr;
    if (it->second->stamp != stamp) {
        c.drop(it->second);
        return nullptr;
    }
    c.order.splice(c.order.begin(), c.order, it->second);
    return it->second->animation;
}

void insertAnimation(std::string_view key, std::size_t hash, const Stamp& stamp,
                     const std::shared_ptr<OvAnimatedImageData>& animation) {
    Cache& c = cache();
    std::lock_guard guard(c.lock);
    if (auto it = c.byKey.find(Hashed{key, hash}); it != c.byKey.end()) c.drop(it->second);
    c.order.push_front({std::string(key), stamp, OvImage(), animation});
    c.byKey.emplace(c.order.front().key, c.order.begin());
    // Frames it already holds (none when just read) count from now on.
    c.bytes += animation->heldBytes;
    animation->cached = true;
    c.shrinkTo(c.limit);
}

OvImage heldFrame(const OvAnimatedImageData& a, int index) {
    Cache& c = cache();
    std::lock_guard guard(c.lock);
    if (index < 0 || std::size_t(index) >= a.frames.size()) return {};
    if (!a.frames[std::size_t(index)].isNull()) return a.frames[std::size_t(index)];
    return a.lastIndex == index ? a.last : OvImage();
}

bool holdFrame(OvAnimatedImageData& a, int index, const OvImage& frame) {
    Cache& c = cache();
    std::lock_guard guard(c.lock);
    const std::size_t size = Cache::sizeOf(frame);
    const auto fits = [&] {
        return a.heldBytes + size <= a.budget && (!a.cached || size <= c.limit);
    };
    if (a.frames[std::size_t(index)].isNull() && fits()) {
        if (a.cached) {
            // The animation becomes the most recently read; room is made by dropping the least
            // recently read pictures (the animation itself last, taking its budget with it).
            auto it = c.byKey.find(Hashed{a.key, a.hash});
            if (it != c.byKey.end()) c.order.splice(c.order.begin(), c.order, it->second);
            c.shrinkTo(c.limit - size);
        }
        if (fits()) {
            a.frames[std::size_t(index)] = frame;
            ++a.held;
            a.heldBytes += size;
            if (a.cached) c.bytes += size;
        }
    }
    a.last = frame;
    a.lastIndex = index;
    return a.held == int(a.frames.size());
}

int heldFrameCount(const OvAnimatedImageData& a) {
    Cache& c = cache();
    std::lock_guard guard(c.lock);
    return a.held;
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
    // Animations with no frame decoded hold no bytes: every entry goes.
    while (!c.order.empty())
        c.drop(std::prev(c.order.end()));
}
