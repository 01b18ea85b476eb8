#pragma once
// The readers' side of OvPictureCache.

#include <orva/core/ovurl.h>
#include <orva/gui/ovimage.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct OvAnimatedImageData;

namespace OvPictureCacheDetail {

// What identifies the version of a file: its modification time and size (none for resources).
struct Stamp {
    std::int64_t modified = 0;
    std::int64_t size = -1;
    friend bool operator==(const Stamp&, const Stamp&) = default;
};
// The stamp of a file on disk; nullopt when it cannot be found.
std::optional<Stamp> fileStamp(const char* path);

// The hash of a key as the cache takes it.
std::size_t hashOf(std::string_view key);
std::optional<OvImage> find(std::string_view key, std::size_t hash, const Stamp& stamp);
void insert(std::string_view key, std::size_t hash, const Stamp& stamp, const OvImage& picture);

// Where a URL's bytes come from as a cache key, and the version they have now (none for a
// source that is not cached).
struct Source {
    std::string key;
    std::size_t hash = 0;
    std::optional<Stamp> stamp;
};
Source sourceOf(const OvUrl& url);

// Animations: the cache holds their headers and the frames decoded so far, and counts those
// frames' pixels. Dropping an animation from the cache frees its frames, also while items still
// show it (its frames are decoded again when next shown, kept only in `last`).
std::shared_ptr<OvAnimatedImageData> findAnimation(std::string_view key, std::size_t hash,
                                                   const Stamp& stamp);
void insertAnimation(std::string_view key, std::size_t hash, const Stamp& stamp,
                     const std::shared_ptr<OvAnimatedImageData>& animation);
// The frame if it is held decoded; a null picture if not.
OvImage heldFrame(const OvAnimatedImageData& animation, int index);
// Holds a frame just decoded: as the last one decoded always, among the animation's frames while
// they fit its budget. Returns whether every frame is held now.
bool holdFrame(OvAnimatedImageData& animation, int index, const OvImage& frame);
int heldFrameCount(const OvAnimatedImageData& animation);

} // namespace OvPictureCacheDetail
