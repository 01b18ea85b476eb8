/*
 * Parses a path or URL into a ResourcePath and passes it to the shared Registry. Input that does
 * not parse never gets that far and gives nullopt or false.
 */
#include "resourceregistry.h"

#include <orva/core/ovresource.h>

using OvResourceDetail::Registry;
using OvResourceDetail::ResourcePath;

std::optional<OvResourceEntry> OvResource::open(std::string_view pathOrUrl) {
    ResourcePath path;
    if (!path.parse(pathOrUrl)) return std::nullopt;
    return Registry::instance().find(path);
}

bool OvResource::read(std::string_view pathOrUrl, std::string& out) {
    ResourcePath path;
    if (!path.parse(pathOrUrl)) {
        // Cleared so that a reused buffer does not keep the text of an earlier read.
        out.clear();
        return false;
    }
    return Registry::instance().read(path, out);
}

std::optional<std::string> OvResource::read(std::string_view pathOrUrl) {
    std::string out;
    // nullopt marks a failed read, which an empty string could not.
    if (!read(pathOrUrl, out)) return std::nullopt;
    return out;
}

bool OvResource::exists(std::string_view pathOrUrl) {
    return open(pathOrUrl).has_value();
}

bool OvResource::isFolder(std::string_view pathOrUrl) {
    ResourcePath path;
    return path.parse(pathOrUrl) && Registry::instance().isFolder(path);
}

std::optional<std::vector<std::string>> OvResource::list(std::string_view pathOrUrl) {
    ResourcePath path;
    if (!path.parse(pathOrUrl)) return std::nullopt;
    return Registry::instance().list(path);
}

// Works on the stored bytes themselves, so it needs neither a path nor the registry.
bool OvResource::inflateStored(std::string_view stored, std::string& out) {
    return OvResourceDetail::inflateStored(stored, out);
}

std::uint64_t OvResource::generation() {
    return Registry::instance().generation();
}
