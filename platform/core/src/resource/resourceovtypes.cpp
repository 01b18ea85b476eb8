// The resource API for the toolkit's string and URL types.

#include "resourceregistry.h"

#include <orva/core/ovbytearray.h>
#include <orva/core/ovresource.h>
#include <orva/core/ovstring.h>
#include <orva/core/ovurl.h>

using OvResourceDetail::Registry;
using OvResourceDetail::ResourcePath;

namespace {
// A URL names a resource only with the scheme "pak"; its path is already decoded.
bool parseUrl(const OvUrl& url, const std::string& decodedPath, ResourcePath& path) {
    return url.scheme() == OvString("pak") && url.authority().isEmpty() &&
           path.parseDecoded(decodedPath);
}

std::optional<OvByteArray> readPath(ResourcePath& path) {
    std::string out;
    if (!Registry::instance().read(path, out)) return std::nullopt;
    return OvByteArray(std::move(out));
}

std::optional<std::vector<OvString>> listPath(ResourcePath& path) {
    auto names = Registry::instance().list(path);
    if (!names) return std::nullopt;
    std::vector<OvString> result;
    result.reserve(names->size());
    for (const std::string& n : *names)
        result.push_back(OvString::fromUtf8(n));
    return result;
}
} // namespace

std::optional<OvByteArray> OvResource::read(const OvString& pathOrUrl) {
    auto bytes = read(std::string_view(pathOrUrl.toUtf8().view()));
    if (!bytes) return std::nullopt;
    return OvByteArray(std::move(*bytes));
}

std::optional<OvByteArray> OvResource::read(const OvUrl& url) {
    const std::string decoded = url.path().toStdString();
    ResourcePath path;
    if (!parseUrl(url, decoded, path)) return std::nullopt;
    return readPath(path);
}

bool OvResource::exists(const OvString& pathOrUrl) {
    return exists(std::string_view(pathOrUrl.toUtf8().view()));
}

bool OvResource::exists(const OvUrl& url) {
    const std::string decoded = url.path().toStdString();
    ResourcePath path;
    return parseUrl(url, decoded, path) && Registry::instance().find(path).has_value();
}

bool OvResource::isFolder(const OvString& pathOrUrl) {
    return isFolder(std::string_view(pathOrUrl.toUtf8().view()));
}

bool OvResource::isFolder(const OvUrl& url) {
    const std::string decoded = url.path().toStdString();
    ResourcePath path;
    return parseUrl(url, decoded, path) && Registry::instance().isFolder(path);
}

std::optional<std::vector<OvString>> OvResource::list(const OvString& pathOrUrl) {
    const std::string utf8 = pathOrUrl.toStdString();
    ResourcePath path;
    if (!path.parse(utf8)) return std::nullopt;
    return listPath(path);
}

std::optional<std::vector<OvString>> OvResource::list(const OvUrl& url) {
    const std::string decoded = url.path().toStdString();
    ResourcePath path;
    if (!parseUrl(url, decoded, path)) return std::nullopt;
    return listPath(path);
}
