#include <orva/gui/ovimagereader.h>

#include "picturecache.h"

#include <orva/core/ovregularfile.h>
#include <orva/core/ovresource.h>

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace {

using Check = OvImageReader::Check;

Check failure(OvImageReader::Error error, std::string message) {
    return {error, std::move(message)};
}

// Reads a picture file: its first bytes, checked, then the rest. Only a regular file is read:
// a FIFO, device or directory is refused at once, as is a link that leads nowhere.
Check readFile(const std::string& path, std::string& out) {
    out.clear();
    OvRegularFile file(path);
    if (file.error() == OvRegularFile::NotRegular)
        return failure(OvImageReader::NotFound, path + " " + file.why());
    if (!file.isOpen()) return failure(OvImageReader::NotFound, "file not found or not readable");
    const long long size = file.size();
    if (size > OvImageReader::maxFileBytes)
        return failure(OvImageReader::TooLarge, "the file has " + std::to_string(size) +
                                                    " bytes, more than the limit of " +
                                                    std::to_string(OvImageReader::maxFileBytes));
    constexpr long long headSize = 32;
    out.resize(std::size_t(std::min(size, headSize)));
    if (file.read(out.data(), out.size()) != out.size())
        return failure(OvImageReader::NotFound, "the file could not be read");
    if (Check head = OvImageReader::checkHead(out.data(), out.size()); !head.ok()) {
        out.clear();
        return head;
    }
    const std::size_t done = out.size();
    out.resize(std::size_t(size));
    if (file.read(out.data() + done, out.size() - done) != out.size() - done) {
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
    if (bytes && size > 0 && size < 4 && std::memcmp(bytes, "RIFF", size) == 0)
        return failure(Truncated, "the data ends before the WebP header");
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

using OvPictureCacheDetail::Stamp;

// The version a cache key's source has now: a resource's is the resource system's generation,
// a file's its stamp on disk; none for a source that cannot be read (or no key).
std::optional<Stamp> stampOf(const std::string& key) {
    if (key.starts_with(":")) return Stamp{std::int64_t(OvResource::generation()), -1};
    if (key.starts_with("file:")) return OvPictureCacheDetail::fileStamp(key.c_str() + 5);
    return std::nullopt;
}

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

std::string keyOf(const OvString& urlOrPath);

// Where readBytes takes a URL's bytes from, as a cache key (":/path" for a resource,
// "file:path" for a file); empty for a URL that is not read. `path` is the URL's path.
std::string keyOf(const OvUrl& url, const OvString& path) {
    const OvString& scheme = url.scheme();
    // The resource system reads the path alone; a URL with an authority fails unread.
    if (scheme.view() == u"pak") return url.authority().isEmpty() ? prefixed(":", path) : "";
    if (scheme.view() == u"file") return prefixed("file:", path);
    if (scheme.isEmpty() && !url.isEmpty()) return keyOf(path);
    return {};
}

std::string keyOf(const OvString& urlOrPath) {
    if (urlOrPath.isEmpty()) return {};
    if (urlOrPath.startsWith(OvString(":/"))) return urlOrPath.toStdString();
    const ovsizetype colon = urlOrPath.indexOf(u':');
    const ovsizetype slash = urlOrPath.indexOf(u'/');
    if (colon > 1 && (slash < 0 || colon < slash)) {
        const OvUrl url(urlOrPath);
        return keyOf(url, url.path());
    }
    return "file:" + urlOrPath.toStdString();
}

// Decoded pictures come from the process-wide cache when their source has not changed.
// `path` is the source's path (for a URL) or the source itself; `key` its cache key, of hash
// `hash`.
template <typename Source>
OvImageReader::Result readPicture(const Source& source, const OvString& path,
                                  const std::string& key, std::size_t hash) {
    OvImageReader::Result result;
    const std::optional<Stamp> stamp = stampOf(key);
    if (stamp) {
        if (std::optional<OvImage> cached = OvPictureCacheDetail::find(key, hash, *stamp)) {
            result.image = std::move(*cached);
            return result;
        }
    }
    // A resource stored plain is decoded where it lies.
    const std::optional<OvResourceEntry> entry =
        stamp && key.starts_with(":/") ? OvResource::open(key) : std::nullopt;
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
    if (result.ok() && stamp) OvPictureCacheDetail::insert(key, hash, *stamp, result.image);
    return result;
}

} // namespace

OvPictureCacheDetail::Source OvPictureCacheDetail::sourceOf(const OvUrl& url) {
    Source source;
    source.key = keyOf(url, url.path());
    source.hash = hashOf(source.key);
    source.stamp = stampOf(source.key);
    return source;
}

OvImageReader::PreparedUrl::PreparedUrl(const OvUrl& url)
    : m_url(url), m_key(keyOf(url, url.path())), m_hash(OvPictureCacheDetail::hashOf(m_key)) {}

OvImageReader::Result OvImageReader::read(const PreparedUrl& url) {
    return readPicture(url.m_url, url.m_url.path(), url.m_key, url.m_hash);
}

OvImageReader::Result OvImageReader::read(const OvUrl& url) {
    const std::string key = keyOf(url, url.path());
    return readPicture(url, url.path(), key, OvPictureCacheDetail::hashOf(key));
}

OvImageReader::Result OvImageReader::read(const OvString& urlOrPath) {
    const std::string key = keyOf(urlOrPath);
    return readPicture(urlOrPath, urlOrPath, key, OvPictureCacheDetail::hashOf(key));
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
