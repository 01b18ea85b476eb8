#include <orva/gui/ovimagereader.h>

#include "picturecache.h"

#include <orva/core/ovresource.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <type_traits>

namespace {

using Check = OvImageReader::Check;

Check failure(OvImageReader::Error error, std::string message) {
    return {error, std::move(message)};
}

// Reads a picture file: its first bytes, checked, then the rest.
Check readFile(const std::string& path, std::string& out) {
    out.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return failure(OvImageReader::NotFound, "file not found or not readable");
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return failure(OvImageReader::NotFound, "not a readable file");
    if (size > OvImageReader::maxFileBytes)
        return failure(OvImageReader::TooLarge, "the file has " + std::to_string(size) +
                                                    " bytes, more than the limit of " +
                                                    std::to_string(OvImageReader::maxFileBytes));
    in.seekg(0, std::ios::beg);
    constexpr std::streamoff headSize = 32;
    out.resize(std::size_t(std::min(size, headSize)));
    if (!in.read(out.data(), std::streamsize(out.size())))
        return failure(OvImageReader::NotFound, "the file could not be read");
    if (Check head = OvImageReader::checkHead(out.data(), out.size()); !head.ok()) {
        out.clear();
        return head;
    }
    const std::size_t done = out.size();
    out.resize(std::size_t(size));
    if (size > headSize && !in.read(out.data() + done, std::streamsize(size - headSize))) {
        out.clear();
        return failure(OvImageReader::NotFound, "the file could not be read");
    }
    return {};
}

Check readResource(const std::string& path, std::string& out) {
    if (!OvResource::read(path, out)) return failure(OvImageReader::NotFound, "no such resource");
    return {};
}

} // namespace

Check OvImageReader::checkHead(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    if (bytes && size >= 4 && std::memcmp(bytes, "RIFF", 4) == 0) {
        if (size >= 12 && std::memcmp(bytes + 8, "WEBP", 4) != 0)
            return failure(UnknownFormat, "not a PNG or WebP file");
        return {};
    }
    return checkPngHead(data, size);
}

Check OvImageReader::readBytes(const OvUrl& url, std::string& out) {
    out.clear();
    if (url.isEmpty()) return failure(NotFound, "no file named");
    const OvString& scheme = url.scheme();
    if (scheme.view() == u"pak") return readResource(url.toString().toStdString(), out);
    if (scheme.view() == u"file") return readFile(url.path().toStdString(), out);
    if (scheme.isEmpty()) return readBytes(url.path(), out);
    return failure(UnsupportedScheme, errorString(UnsupportedScheme));
}

Check OvImageReader::readBytes(const OvString& urlOrPath, std::string& out) {
    out.clear();
    if (urlOrPath.isEmpty()) return failure(NotFound, "no file named");
    if (urlOrPath.startsWith(OvString(":/"))) return readResource(urlOrPath.toStdString(), out);
    const ovsizetype colon = urlOrPath.indexOf(u':');
    const ovsizetype slash = urlOrPath.indexOf(u'/');
    // A scheme of two letters or more before any slash makes it a URL ("C:" stays a path).
    if (colon > 1 && (slash < 0 || colon < slash)) return readBytes(OvUrl(urlOrPath), out);
    return readFile(urlOrPath.toStdString(), out);
}

int OvImageReader::scaleOfFileName(std::u16string_view name) {
    const std::size_t slash = name.rfind(u'/');
    if (slash != std::u16string_view::npos) name.remove_prefix(slash + 1);
    const std::size_t at = name.rfind(u'@');
    if (at == std::u16string_view::npos || at + 3 > name.size()) return 1;
    const char16_t digit = name[at + 1];
    if (name[at + 2] != u'x' || digit < u'2' || digit > u'4') return 1;
    // Only an extension may follow the suffix.
    if (at + 3 < name.size() && name[at + 3] != u'.') return 1;
    return int(digit - u'0');
}

namespace {

// Where readBytes takes a source's bytes from, as a cache key (":/path" for a resource), with
// the version it has now; no version for a source that cannot be read.
struct Origin {
    std::string key;
    std::optional<OvPictureCacheDetail::Stamp> stamp;
    bool isResource() const { return key.starts_with(":/"); }
};

Origin originOf(const OvString& urlOrPath);

// `prefix` followed by the text as UTF-8, made in one piece: an ASCII text (a path of the
// image set) is copied unit for byte, any other text converted.
std::string prefixed(std::string_view prefix, const OvString& text) {
    const std::u16string_view units = text.view();
    std::string out(prefix.size() + units.size(), '\0');
    std::copy(prefix.begin(), prefix.end(), out.begin());
    char* ascii = out.data() + prefix.size();
    char16_t seen = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        seen |= units[i];
        ascii[i] = static_cast<char>(units[i]);
    }
    if (seen >= 0x80) {
        out.resize(prefix.size());
        out.append(text.toUtf8().view());
    }
    return out;
}

// `path` is the URL's path.
Origin originOf(const OvUrl& url, const OvString& path) {
    const OvString& scheme = url.scheme();
    const OvPictureCacheDetail::Stamp resources{std::int64_t(OvResource::generation()), -1};
    // The resource system reads the path alone; a URL with an authority fails unread.
    if (scheme.view() == u"pak")
        return url.authority().isEmpty() ? Origin{prefixed(":", path), resources} : Origin{};
    if (scheme.view() == u"file") {
        std::string key = prefixed("file:", path);
        auto stamp = OvPictureCacheDetail::fileStamp(key.substr(5));
        return {std::move(key), stamp};
    }
    if (scheme.isEmpty() && !url.isEmpty()) return originOf(path);
    return {};
}

Origin originOf(const OvString& urlOrPath) {
    if (urlOrPath.isEmpty()) return {};
    if (urlOrPath.startsWith(OvString(":/")))
        return {urlOrPath.toStdString(),
                OvPictureCacheDetail::Stamp{std::int64_t(OvResource::generation()), -1}};
    const ovsizetype colon = urlOrPath.indexOf(u':');
    const ovsizetype slash = urlOrPath.indexOf(u'/');
    if (colon > 1 && (slash < 0 || colon < slash)) {
        const OvUrl url(urlOrPath);
        return originOf(url, url.path());
    }
    std::string path = urlOrPath.toStdString();
    auto stamp = OvPictureCacheDetail::fileStamp(path);
    return {"file:" + path, stamp};
}

// Decoded pictures come from the process-wide cache when their source has not changed.
// `path` is the source's path (for a URL) or the source itself.
template <typename Source>
OvImageReader::Result readPicture(const Source& source, const OvString& path) {
    OvImageReader::Result result;
    Origin origin;
    if constexpr (std::is_same_v<Source, OvUrl>)
        origin = originOf(source, path);
    else
        origin = originOf(source);
    if (origin.stamp) {
        if (std::optional<OvImage> cached = OvPictureCacheDetail::find(origin.key, *origin.stamp)) {
            result.image = std::move(*cached);
            return result;
        }
    }
    // A resource stored plain is decoded where it lies.
    const std::optional<OvResourceEntry> entry =
        origin.isResource() ? OvResource::open(origin.key) : std::nullopt;
    if (entry && !entry->folder && !entry->compressed) {
        result = OvImageReader::decodePng(entry->stored.data(), entry->stored.size());
    } else {
        std::string bytes;
        if (Check read = OvImageReader::readBytes(source, bytes); !read.ok()) {
            result.error = read.error;
            result.message = std::move(read.message);
            return result;
        }
        result = OvImageReader::decodePng(bytes.data(), bytes.size());
    }
    result.image.setDevicePixelRatio(OvImageReader::scaleOfFileName(path.view()));
    if (result.ok() && origin.stamp)
        OvPictureCacheDetail::insert(origin.key, *origin.stamp, result.image);
    return result;
}

} // namespace

OvImageReader::Result OvImageReader::read(const OvUrl& url) {
    return readPicture(url, url.path());
}

OvImageReader::Result OvImageReader::read(const OvString& urlOrPath) {
    return readPicture(urlOrPath, urlOrPath);
}

const char* OvImageReader::errorString(Error error) {
    switch (error) {
    case NoError:
        return "no error";
    case NotFound:
        return "file not found";
    case UnsupportedScheme:
        return "unsupported URL scheme";
    case UnknownFormat:
        return "unknown image format";
    case Truncated:
        return "truncated image data";
    case Corrupt:
        return "corrupt image data";
    case TooLarge:
        return "image too large";
    }
    return "unknown error";
}
