#include <orva/core/ovurl.h>

#include <orva/core/ovdir.h>

#include <algorithm>

namespace {

bool isAlpha(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
int hexValue(char16_t c) {
    if (isDigit(c)) return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// Decodes %XX escapes into bytes read as UTF-8. A '%' not followed by two hex digits is an
// error in strict mode and a literal '%' in tolerant mode.
bool percentDecode(std::u16string_view in, bool strict, OvString& out) {
    // Text with nothing to decode or refuse is taken whole.
    if (std::none_of(in.begin(), in.end(), [strict](char16_t c) {
            return c == u'%' || (strict && (c <= 0x20 || c == 0x7F));
        })) {
        out = OvString(std::u16string(in));
        return true;
    }
    std::string bytes;
    std::u16string result;
    auto flush = [&] {
        if (!bytes.empty()) {
            result.append(OvString::fromUtf8(bytes).view());
            bytes.clear();
        }
    };
    for (std::size_t i = 0; i < in.size(); ++i) {
        char16_t c = in[i];
        if (c == u'%') {
            int hi = i + 1 < in.size() ? hexValue(in[i + 1]) : -1;
            int lo = i + 2 < in.size() ? hexValue(in[i + 2]) : -1;
            if (hi >= 0 && lo >= 0) {
                bytes.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
            if (strict) return false;
        } else if (strict && (c <= 0x20 || c == 0x7F)) {
            return false;
        }
        flush();
        result.push_back(c);
    }
    flush();
    out = OvString(std::move(result));
    return true;
}

// Appends the component with '%', control characters and the reserved ones escaped.
void appendEncoded(OvString& out, const OvString& decoded, std::u16string_view reserved) {
    static const char16_t* hex = u"0123456789ABCDEF";
    const std::u16string_view in = decoded.view();
    // The reserved characters below 64 as bits; the others (none in the sets used) are searched.
    uint64_t low = uint64_t(1) << u'%';
    bool high = false;
    for (const char16_t r : reserved) {
        if (r < 64)
            low |= uint64_t(1) << r;
        else
            high = true;
    }
    auto escaped = [reserved, low, high](char16_t c) {
        if (c < 64) return c < 0x20 || ((low >> c) & 1) != 0;
        return c == 0x7F || (high && reserved.find(c) != std::u16string_view::npos);
    };
    const auto first = std::find_if(in.begin(), in.end(), escaped);
    if (first == in.end()) {
        out.append(decoded);
        return;
    }
    std::u16string encoded(in.begin(), first);
    encoded.reserve(in.size() + 16);
    for (auto it = first; it != in.end(); ++it) {
        const char16_t c = *it;
        if (escaped(c)) {
            encoded.push_back(u'%');
            encoded.push_back(hex[(c >> 4) & 0xF]);
            encoded.push_back(hex[c & 0xF]);
        } else {
            encoded.push_back(c);
        }
    }
    out.append(OvString(std::move(encoded)));
}

// Merges and cleans paths as relative references require.
OvString removeDotSegments(const OvString& path) {
    if (path.isEmpty()) return path;
    // Read before cleaning, because the ending that marks a folder may be gone afterwards.
    const bool trailing =
        path.endsWith(u'/') || path.endsWith(OvString("/.")) || path.endsWith(OvString("/.."));
    OvString clean = OvDir::cleanPath(path);
    if (clean == OvString(".")) clean = OvString(std::u16string());
    if (trailing && !clean.endsWith(u'/')) clean.append(u'/');
    return clean;
}

} // namespace

void OvUrl::setUrl(const OvString& text, ParsingMode mode) {
    *this = OvUrl();
    if (text.isEmpty()) return;
    m_empty = false;
    const bool strict = mode == StrictMode;
    std::u16string_view s = text.view();
    // Only tolerant mode trims. In strict mode the surrounding whitespace stays and makes the URL
    // invalid.
    if (!strict) {
        while (!s.empty() && (s.front() == u' ' || s.front() == u'\t' || s.front() == u'\n' ||
                              s.front() == u'\r'))
            s.remove_prefix(1);
        while (!s.empty() &&
               (s.back() == u' ' || s.back() == u'\t' || s.back() == u'\n' || s.back() == u'\r'))
            s.remove_suffix(1);
        if (s.empty()) {
            m_empty = true;
            return;
        }
    }

    // scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":"
    std::size_t colon = s.find(u':');
    // A colon after the first '/', '?' or '#' does not end a scheme: "a/b:c" is a plain path.
    std::size_t delim = s.find_first_of(u"/?#");
    if (colon != std::u16string_view::npos && colon > 0 &&
        (delim == std::u16string_view::npos || colon < delim) && isAlpha(s[0])) {
        // On a bad character the text is left whole. "a_b:c" thus gets no scheme and is then
        // refused below for the colon in its first segment.
        bool ok = true;
        for (std::size_t i = 1; i < colon; ++i) {
            char16_t c = s[i];
            if (!(isAlpha(c) || isDigit(c) || c == u'+' || c == u'-' || c == u'.')) {
                ok = false;
                break;
            }
        }
        if (ok) {
            m_scheme = OvString(std::u16string(s.substr(0, colon))).toLower();
            s.remove_prefix(colon + 1);
        }
    }

    // The fragment is cut off before the query is looked for, since a '?' after '#' belongs to the
    // fragment: "a#b?c" has the fragment "b?c" and no query.
    std::size_t hash = s.find(u'#');
    std::u16string_view fragment;
    if (hash != std::u16string_view::npos) {
        m_hasFragment = true;
        fragment = s.substr(hash + 1);
        s = s.substr(0, hash);
    }
    std::size_t question = s.find(u'?');
    std::u16string_view query;
    if (question != std::u16string_view::npos) {
        // The flag tells "a?" from "a": both have an empty query, but only the first gets its '?'
        // back in toString.
        m_hasQuery = true;
        query = s.substr(question + 1);
        s = s.substr(0, question);
    }
    if (s.starts_with(u"//")) {
        m_hasAuthority = true;
        s.remove_prefix(2);
        std::size_t slash = s.find(u'/');
        std::u16string_view authority = s.substr(0, slash);
        s = slash == std::u16string_view::npos ? std::u16string_view() : s.substr(slash);
        // The authority keeps user and port, while the host is cut from the still encoded text, so
        // an escaped '@' or ':' cannot split it. "u@h:80" gives the authority "u@h:80" and the
        // host "h".
        bool ok = percentDecode(authority, strict, m_authority);
        std::u16string_view host = authority;
        if (std::size_t at = host.rfind(u'@'); at != std::u16string_view::npos)
            host.remove_prefix(at + 1);
        if (!host.starts_with(u'[')) {
            if (std::size_t port = host.rfind(u':'); port != std::u16string_view::npos)
                host = host.substr(0, port);
        }
        ok = ok && percentDecode(host, strict, m_host);
        m_host = m_host.toLower();
        if (!ok) return;
    }

    if (m_scheme.isEmpty() && !m_hasAuthority) {
        // A relative reference cannot have ':' in its first segment.
        std::size_t firstColon = s.find(u':');
        std::size_t firstSlash = s.find(u'/');
        if (firstColon != std::u16string_view::npos &&
            (firstSlash == std::u16string_view::npos || firstColon < firstSlash))
            return;
    }
    if (m_hasAuthority && !s.empty() && s.front() != u'/') return;

    // Decoding comes after all splitting, so an escaped "%3F" in the path becomes a plain '?'
    // there and does not start a query.
    if (!percentDecode(s, strict, m_path)) return;
    if (!percentDecode(query, strict, m_query)) return;
    if (!percentDecode(fragment, strict, m_fragment)) return;
    m_valid = true;
}

OvUrl OvUrl::fromLocalFile(const OvString& localFile) {
    OvUrl url;
    if (localFile.isEmpty()) return url;
    url.m_empty = false;
    url.m_valid = true;
    url.m_scheme = OvString("file");
    url.m_path = localFile;
    url.m_hasAuthority = localFile.startsWith(u'/');
    url.m_authority = OvString(std::u16string());
    url.m_host = url.m_authority;
    return url;
}

// A path that ends in '/' gives an empty name.
OvString OvUrl::fileName() const {
    ovsizetype slash = m_path.lastIndexOf(u'/');
    return m_path.mid(slash + 1);
}

OvString OvUrl::toString() const {
    if (m_empty || !m_valid) return OvString(std::u16string());
    OvString out(std::u16string{});
    if (!m_scheme.isEmpty()) out.append(m_scheme).append(u':');
    if (m_hasAuthority) appendEncoded(out.append(OvString("//")), m_authority, u"/?#");
    appendEncoded(out, m_path, u"?#");
    if (m_hasQuery) appendEncoded(out.append(u'?'), m_query, u"#");
    if (m_hasFragment) appendEncoded(out.append(u'#'), m_fragment, u"");
    return out;
}

OvUrl OvUrl::resolved(const OvUrl& relative) const {
    if (!relative.isValid()) return relative;
    if (!relative.m_scheme.isEmpty()) return relative;
    // Starting from the relative URL keeps its query and fragment; the base's fragment is never
    // carried over.
    OvUrl t = relative;
    t.m_scheme = m_scheme;
    if (relative.m_hasAuthority) {
        t.m_path = removeDotSegments(relative.m_path);
        return t;
    }
    t.m_hasAuthority = m_hasAuthority;
    t.m_authority = m_authority;
    t.m_host = m_host;
    // With no path of its own, the reference keeps the base path as it is. The base query is kept
    // too, unless the reference has a '?', even one with nothing after it.
    if (relative.m_path.isEmpty()) {
        t.m_path = m_path;
        if (!relative.m_hasQuery) {
            t.m_hasQuery = m_hasQuery;
            t.m_query = m_query;
        }
    } else if (relative.m_path.startsWith(u'/')) {
        t.m_path = removeDotSegments(relative.m_path);
    } else {
        ovsizetype slash = m_path.lastIndexOf(u'/');
        OvString merged =
            (m_hasAuthority && m_path.isEmpty()) ? OvString("/") : m_path.left(slash + 1);
        t.m_path = removeDotSegments(merged + relative.m_path);
    }
    t.m_empty = false;
    t.m_valid = true;
    return t;
}

bool operator==(const OvUrl& a, const OvUrl& b) {
    // An empty URL equals only another empty one, and two invalid URLs are equal whatever text
    // they came from.
    if (a.m_empty || b.m_empty) return a.m_empty == b.m_empty;
    if (a.m_valid != b.m_valid) return false;
    if (!a.m_valid) return true;
    // With every other part alike the texts are equal exactly when the paths are: a part's
    // encoding is one-to-one and keeps the delimiters that follow the path out of it.
    if (a.m_hasAuthority == b.m_hasAuthority && a.m_hasQuery == b.m_hasQuery &&
        a.m_hasFragment == b.m_hasFragment && a.m_scheme == b.m_scheme &&
        (!a.m_hasAuthority || a.m_authority == b.m_authority) &&
        (!a.m_hasQuery || a.m_query == b.m_query) &&
        (!a.m_hasFragment || a.m_fragment == b.m_fragment))
        return a.m_path == b.m_path;
    // Different parts can still give the same text: "/%2Fh" is a path and "//h" an authority, yet
    // both are written "//h" and compare equal.
    return a.toString() == b.toString();
}
