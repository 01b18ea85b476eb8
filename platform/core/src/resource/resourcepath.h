#pragma once
// Turning ":/path" and "pak:" URLs into the clean path a lookup hashes once.

#include "resourcecollection.h"

#include <string>
#include <string_view>

namespace OvResourceDetail {

// A resource path as given, hashed once. A lookup tries it as given first: a path found so is
// clean ("/a/b", the form entries are kept under), since only clean paths are kept. Only a path
// not found is made clean (empty and "." components dropped, ".." going up; the root is "")
// and tried again.
class ResourcePath {
public:
    ResourcePath() = default;
    ResourcePath(const ResourcePath&) = delete; // the clean path may view the object's own bytes
    ResourcePath& operator=(const ResourcePath&) = delete;
    // From ":/a/b" or a "pak:" URL; false if it is neither or does not stay inside the root.
    bool parse(std::string_view pathOrUrl);
    // From an already decoded path, such as the path of a parsed URL.
    bool parseDecoded(std::string_view path);

    std::string_view path() const { return m_path; }
    std::uint64_t hash() const { return m_hash; }
    bool isClean() const { return m_clean; }
    // Makes path() clean; false if it leaves the root. True at once for a clean path.
    bool makeClean();

private:
    bool take(std::string_view path);

    std::string_view m_path;
    std::uint64_t m_hash = 0;
    bool m_clean = false;
    std::string m_decoded; // owns the bytes when percent-escapes were decoded
    std::string m_rebuilt; // owns the bytes of a path that was not clean
};

} // namespace OvResourceDetail
