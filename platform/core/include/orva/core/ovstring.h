/*
 * Pairs a std::u16string with a flag, so that code can tell a missing text from an empty one. Text
 * enters through the constructors and the static converters, and leaves through toUtf8, toLatin1
 * or direct access to the units. size() and at() count code units, so a character above U+FFFF
 * takes two places. Comparisons look at the units alone, so a caller who cares about null has to
 * ask isNull.
 */
#pragma once
// Unicode text as UTF-16 code units, with a null state distinct from empty.

#include <orva/core/ovbytearray.h>

#include <cstring>
#include <string>
#include <string_view>

class OvString {
public:
    OvString() = default;
    // From UTF-8 text; null for a null pointer.
    OvString(const char* utf8);
    OvString(const char16_t* utf16, ovsizetype size);
    // Not null even when `units` is empty, unlike a default-constructed string.
    explicit OvString(std::u16string units) : m_null(false), m_units(std::move(units)) {}
    explicit OvString(char16_t unit) : m_null(false), m_units(1, unit) {}

    static OvString fromLatin1(const char* text, ovsizetype size = -1);
    static OvString fromLatin1(std::string_view text) {
        // The size goes along because a view need not end in a zero.
        return fromLatin1(text.data(), static_cast<ovsizetype>(text.size()));
    }
    // Invalid byte sequences become U+FFFD, one per maximal ill-formed subsequence.
    static OvString fromUtf8(const char* text, ovsizetype size = -1);
    static OvString fromUtf8(std::string_view text) {
        return fromUtf8(text.data(), static_cast<ovsizetype>(text.size()));
    }
    static OvString fromUtf8(const OvByteArray& bytes);

    // Unpaired surrogates become U+FFFD.
    OvByteArray toUtf8() const;
    std::string toStdString() const { return toUtf8().toStdString(); }
    // Code units above 0xFF become '?'.
    OvByteArray toLatin1() const;

    bool isNull() const { return m_null; }
    bool isEmpty() const { return m_units.empty(); }
    ovsizetype size() const { return static_cast<ovsizetype>(m_units.size()); }
    ovsizetype length() const { return size(); }
    // Zero-terminated and not a null pointer even for a null string; valid until the string
    // changes or dies.
    const char16_t* utf16() const { return m_units.c_str(); }
    // No range check: `i` must be neither negative nor above size().
    char16_t at(ovsizetype i) const { return m_units[static_cast<std::size_t>(i)]; }
    // Like back(), needs a non-empty string.
    char16_t front() const { return m_units.front(); }
    char16_t back() const { return m_units.back(); }
    std::u16string_view view() const { return m_units; }
    const std::u16string& units() const { return m_units; }

    OvString& append(const OvString& other);
    OvString& append(char16_t unit);
    OvString& prepend(const OvString& other);
    OvString& insert(ovsizetype position, const OvString& other);
    OvString& operator+=(const OvString& other) { return append(other); }
    OvString& operator+=(char16_t unit) { return append(unit); }

    bool startsWith(const OvString& prefix) const;
    // The emptiness test comes first because front() of an empty string is undefined.
    bool startsWith(char16_t unit) const { return !m_units.empty() && m_units.front() == unit; }
    bool endsWith(const OvString& suffix) const;
    bool endsWith(char16_t unit) const { return !m_units.empty() && m_units.back() == unit; }
    ovsizetype indexOf(char16_t unit, ovsizetype from = 0) const;
    ovsizetype indexOf(const OvString& text, ovsizetype from = 0) const;
    ovsizetype lastIndexOf(char16_t unit) const;
    bool contains(char16_t unit) const { return indexOf(unit) >= 0; }
    OvString mid(ovsizetype position, ovsizetype n = -1) const;
    OvString left(ovsizetype n) const { return mid(0, n); }
    OvString toLower() const; // ASCII letters only
    void clear() {
        m_units.clear();
        // Back to the default-constructed state: null as well as empty.
        m_null = true;
    }

    // Compared as bytes: the units' own comparison goes one unit at a time.
    friend bool operator==(const OvString& a, const OvString& b) {
        // Sizes are compared first so that memcmp stays inside both buffers. The null flag is left
        // out: a null string equals an empty one.
        return a.m_units.size() == b.m_units.size() &&
               std::memcmp(a.m_units.data(), b.m_units.data(),
                           a.m_units.size() * sizeof(char16_t)) == 0;
    }
    friend auto operator<=>(const OvString& a, const OvString& b) {
        // Ordered by code unit, not code point: U+10000, stored as D800 DC00, sorts before U+E000.
        return a.m_units <=> b.m_units;
    }
    friend OvString operator+(OvString a, const OvString& b) { return a.append(b); }

private:
    bool m_null = true;
    std::u16string m_units;
};

namespace OrvaPrivate {
// Same length and the same code units.
inline bool equalStrings(const OvString& a, const OvString& b) {
    return a.view() == b.view();
}
} // namespace OrvaPrivate
