#pragma once
// The reader's side of OvPictureCache.

#include <orva/gui/ovimage.h>

#include <cstdint>
#include <optional>
#include <string>

namespace OvPictureCacheDetail {

// What identifies the version of a file: its modification time and size (none for resources).
struct Stamp {
    std::int64_t modified = 0;
    std::int64_t size = -1;
    friend bool operator==(const Stamp&, const Stamp&) = default;
};
// The stamp of a file on disk; nullopt when it cannot be found.
std::optional<Stamp> fileStamp(const std::string& path);

std::optional<OvImage> find(const std::string& key, const Stamp& stamp);
void insert(const std::string& key, const Stamp& stamp, const OvImage& picture);

} // namespace OvPictureCacheDetail
