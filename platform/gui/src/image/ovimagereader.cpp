#include <orva/gui/ovimagereader.h>

#include <orva/core/ovresource.h>

#include <fstream>

namespace {

bool readFile(const std::string& path, std::string& out)
{
    out.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    in.seekg(0, std::ios::beg);
    out.resize(std::size_t(size));
    if (size > 0 && !in.read(out.data(), size)) {
        out.clear();
        return false;
    }
    return true;
}

} // namespace

OvImageReader::Error OvImageReader::readBytes(const OvUrl& url, std::string& out)
{
    out.clear();
    if (url.isEmpty()) return NotFound;
    const OvString scheme = url.scheme();
    if (scheme.view() == u"pak") return OvResource::read(url.toString().toStdString(), out) ? NoError : NotFound;
    if (scheme.view() == u"file") return readFile(url.path().toStdString(), out) ? NoError : NotFound;
    if (scheme.isEmpty()) return readBytes(url.path(), out);
    return UnsupportedScheme;
}

OvImageReader::Error OvImageReader::readBytes(const OvString& urlOrPath, std::string& out)
{
    out.clear();
    if (urlOrPath.isEmpty()) return NotFound;
    if (urlOrPath.startsWith(OvString(":/")))
        return OvResource::read(urlOrPath.toStdString(), out) ? NoError : NotFound;
    const ovsizetype colon = urlOrPath.indexOf(u':');
    const ovsizetype slash = urlOrPath.indexOf(u'/');
    // A scheme of two letters or more before any slash makes it a URL ("C:" stays a path).
    if (colon > 1 && (slash < 0 || colon < slash)) return readBytes(OvUrl(urlOrPath), out);
    return readFile(urlOrPath.toStdString(), out) ? NoError : NotFound;
}

int OvImageReader::scaleOfFileName(std::u16string_view name)
{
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

OvImageReader::Result OvImageReader::read(const OvUrl& url)
{
    Result result;
    std::string bytes;
    result.error = readBytes(url, bytes);
    if (!result.ok()) {
        result.message = errorString(result.error);
        return result;
    }
    result = decodePng(bytes.data(), bytes.size());
    const OvString path = url.path();
    result.image.setDevicePixelRatio(scaleOfFileName(path.view()));
    return result;
}

OvImageReader::Result OvImageReader::read(const OvString& urlOrPath)
{
    Result result;
    std::string bytes;
    result.error = readBytes(urlOrPath, bytes);
    if (!result.ok()) {
        result.message = errorString(result.error);
        return result;
    }
    result = decodePng(bytes.data(), bytes.size());
    result.image.setDevicePixelRatio(scaleOfFileName(urlOrPath.view()));
    return result;
}

const char* OvImageReader::errorString(Error error)
{
    switch (error) {
    case NoError: return "no error";
    case NotFound: return "file not found";
    case UnsupportedScheme: return "unsupported URL scheme";
    case UnknownFormat: return "unknown image format";
    case Truncated: return "truncated image data";
    case Corrupt: return "corrupt image data";
    case TooLarge: return "image too large";
    }
    return "unknown error";
}
