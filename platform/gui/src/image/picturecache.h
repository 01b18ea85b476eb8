#pragma once
// The reader's side of OvPictureCache.

#include <orva/gui/ovimage.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

} // namespace OvPictureCacheDetail
