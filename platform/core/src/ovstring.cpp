/*
 * Holds text as UTF-16 code units and converts it to and from UTF-8 and Latin-1. A flag beside the
 * units tells a null string from an empty one; conversions and edits keep that difference.
 * Positions and lengths count units, so a character beyond U+FFFF takes two. Malformed input
 * doesn't fail: decoding and encoding put U+FFFD in its place.
 */
#include <orva/core/ovstring.h>

#include <cstring>

namespace {

constexpr char16_t kReplacement = 0xFFFD;

void appendCodePoint(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        // Splits the remaining 20 bits into a surrogate pair: U+1F600 leaves 0xF600, giving 0xD83D
        // and 0xDE00.
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

// Decodes UTF-8; each maximal ill-formed subsequence yields one replacement character.
std::u16string decodeUtf8(const unsigned char* s, std::size_t n) {
    std::u16string out;
    // Enough in all cases: no sequence yields more units than it has bytes, and a four-byte one
    // yields two.
    out.reserve(n);
    std::size_t i = 0;
    while (i < n) {
        unsigned char b = s[i];
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        int need = 0;
        char32_t cp = 0;
        // Allowed range of the second byte, narrowed below for four lead bytes. After E0 and F0 it
        // excludes overlong forms, after ED the surrogates, and after F4 values above U+10FFFF.
        unsigned char lo = 0x80, hi = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2;
            cp = b & 0x0F;
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3;
            cp = b & 0x07;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        } else {
            // Not a valid lead byte: a stray continuation byte, C0, C1, or F5 and above.
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < need; ++k, ++j) {
            unsigned char lower = k == 0 ? lo : 0x80, upper = k == 0 ? hi : 0xBF;
            if (j >= n || s[j] < lower || s[j] > upper) {
                ok = false;
                break;
            }
            // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro sign.
            cp = (cp << 6) | (s[j] & 0x3F);
        }
        if (!ok) {
            out.push_back(kReplacement);
            // For E2 82 41 that is the 41, so the result is one replacement followed by "A".
            i = j; // resume at the first byte that did not fit
            continue;
        }
        appendCodePoint(out, cp);
        i = j;
    }
    return out;
}

} // namespace

// A null pointer leaves the string null, while "" makes it empty but not null.
OvString::OvString(const char* utf8) {
    if (utf8) *this = fromUtf8(utf8, static_cast<ovsizetype>(std::strlen(utf8)));
}

OvString::OvString(const char16_t* utf16, ovsizetype size) {
    if (!utf16) return;
    m_null = false;
    // A negative size means that the text ends at a zero unit.
    if (size < 0) size = static_cast<ovsizetype>(std::char_traits<char16_t>::length(utf16));
    m_units.assign(utf16, static_cast<std::size_t>(size));
}

OvString OvString::fromLatin1(const char* text, ovsizetype size) {
    OvString s;
    if (!text) return s;
    if (size < 0) size = static_cast<ovsizetype>(std::strlen(text));
    s.m_null = false;
    s.m_units.resize(static_cast<std::size_t>(size));
    // The cast to unsigned char keeps byte 0xE9 at 0x00E9; a signed char would be extended to
    // 0xFFE9.
    for (ovsizetype i = 0; i < size; ++i)
        s.m_units[static_cast<std::size_t>(i)] = static_cast<unsigned char>(text[i]);
    return s;
}

OvString OvString::fromUtf8(const char* text, ovsizetype size) {
    OvString s;
    if (!text) return s;
    if (size < 0) size = static_cast<ovsizetype>(std::strlen(text));
    s.m_null = false;
    s.m_units =
        decodeUtf8(reinterpret_cast<const unsigned char*>(text), static_cast<std::size_t>(size));
    return s;
}

OvString OvString::fromUtf8(const OvByteArray& bytes) {
    if (bytes.isNull()) return OvString();
    return fromUtf8(bytes.constData(), bytes.size());
}

OvByteArray OvString::toUtf8() const {
    if (m_null) return OvByteArray();
    const std::size_t n = m_units.size();
    std::size_t ascii = 0;
    while (ascii < n && m_units[ascii] < 0x80)
        ++ascii;
    // The ASCII prefix (most often the whole text) is copied unit for byte.
    std::string out(ascii, '\0');
    for (std::size_t i = 0; i < ascii; ++i)
        out[i] = static_cast<char>(m_units[i]);
    if (ascii == n) return OvByteArray(std::move(out));
    // Room for three bytes per remaining unit, the most one can need: a surrogate pair takes four
    // bytes for two units.
    out.reserve(n + (n - ascii) * 2);
    for (std::size_t i = ascii; i < n; ++i) {
        char32_t cp = m_units[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < n && m_units[i + 1] >= 0xDC00 &&
            m_units[i + 1] <= 0xDFFF) {
            // Joins a pair: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra
            // increment skips the second half.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (m_units[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            // A surrogate without its partner can't be encoded in UTF-8.
            cp = kReplacement;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            // Here 0xE9 becomes C3 A9; the longer forms below split off six bits per byte in the
            // same way.
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return OvByteArray(std::move(out));
}

OvByteArray OvString::toLatin1() const {
    if (m_null) return OvByteArray();
    std::string out(m_units.size(), '\0');
    // Works unit by unit, so a surrogate pair turns into two question marks.
    for (std::size_t i = 0; i < m_units.size(); ++i)
        out[i] = m_units[i] > 0xFF ? '?' : static_cast<char>(m_units[i]);
    return OvByteArray(std::move(out));
}

OvString& OvString::append(const OvString& other) {
    // Appending an empty but non-null string makes a null one non-null; null added to null stays
    // null.
    if (!other.m_null) m_null = false;
    m_units.append(other.m_units);
    return *this;
}

OvString& OvString::append(char16_t unit) {
    m_null = false;
    m_units.push_back(unit);
    return *this;
}

OvString& OvString::prepend(const OvString& other) {
    return insert(0, other);
}

OvString& OvString::insert(ovsizetype position, const OvString& other) {
    if (!other.m_null) m_null = false;
    // The position must lie from 0 to size(); beyond that the standard string throws
    // std::out_of_range, as it does for a negative one, which converts to a huge value.
    m_units.insert(static_cast<std::size_t>(position), other.m_units);
    return *this;
}

bool OvString::startsWith(const OvString& prefix) const {
    return m_units.starts_with(prefix.m_units);
}

bool OvString::endsWith(const OvString& suffix) const {
    return m_units.ends_with(suffix.m_units);
}

ovsizetype OvString::indexOf(char16_t unit, ovsizetype from) const {
    // A start beyond the end finds nothing and gives -1.
    auto pos = m_units.find(unit, static_cast<std::size_t>(from));
    return pos == std::u16string::npos ? -1 : static_cast<ovsizetype>(pos);
}

ovsizetype OvString::indexOf(const OvString& text, ovsizetype from) const {
    auto pos = m_units.find(text.m_units, static_cast<std::size_t>(from));
    return pos == std::u16string::npos ? -1 : static_cast<ovsizetype>(pos);
}

ovsizetype OvString::lastIndexOf(char16_t unit) const {
    auto pos = m_units.rfind(unit);
    return pos == std::u16string::npos ? -1 : static_cast<ovsizetype>(pos);
}

OvString OvString::mid(ovsizetype position, ovsizetype n) const {
    const auto len = size();
    // A negative start is moved to 0 without shortening n.
    if (position < 0) position = 0;
    if (position > len) return m_null ? OvString() : OvString(std::u16string());
    // A negative n means up to the end, and a longer one is cut: mid(3, 10) of "hello" takes 2
    // units, "lo".
    if (n < 0 || position + n > len) n = len - position;
    return OvString(
        m_units.substr(static_cast<std::size_t>(position), static_cast<std::size_t>(n)));
}

OvString OvString::toLower() const {
    OvString s = *this;
    // Changes only ASCII letters; others, such as U+00C9, stay as they are.
    for (auto& c : s.m_units)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
    return s;
}
