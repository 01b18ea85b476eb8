#include <orva/core/ovvariant.h>

#include <orva/core/ovobject.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <new>

OvVariant::OvVariant(OvMetaType type, const void* copy) : m_type(type) {
    // A type without a size keeps m_type but gets no storage, so m_data may be null here.
    if (!type.isValid() || type.sizeOf() == 0) return;
    // Memory from the aligned operator new must be released by the aligned delete with the same
    // alignment, as clear() does.
    m_data = ::operator new(type.sizeOf(), std::align_val_t(type.alignOf()));
    type.construct(m_data, copy);
}

OvVariant::OvVariant(const OvVariantMap& value)
    : OvVariant(OvMetaType::fromType<OvVariantMap>(), &value) {}

OvVariant::OvVariant(const OvVariant& other) : OvVariant(other.m_type, other.m_data) {}

OvVariant& OvVariant::operator=(const OvVariant& other) {
    if (this != &other) {
        // The copy is finished before the old value is touched. If copying throws, *this is
        // unchanged, and `other` may even lie inside the value being replaced, such as an element
        // of a list held here.
        OvVariant copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void OvVariant::clear() {
    // m_type is needed to destroy and free the value, so it is reset last. A second call finds
    // m_data null and does no harm.
    if (m_data) {
        m_type.destruct(m_data);
        ::operator delete(m_data, std::align_val_t(m_type.alignOf()));
    }
    m_data = nullptr;
    m_type = OvMetaType();
}

// Blank text gives 0 and text that is not wholly a number gives NaN; there is no partial result.
double OvVariantPrivate::stringToNumber(std::u16string_view text) {
    auto isSpace = [](char16_t c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' ||
               c == 0xA0 || c == 0xFEFF || c == 0x2028 || c == 0x2029 ||
               (c >= 0x2000 && c <= 0x200A) || c == 0x1680 || c == 0x202F || c == 0x205F ||
               c == 0x3000;
    };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    if (text.empty()) return 0.0;
    std::string ascii;
    for (char16_t c : text) {
        if (c > 0x7F) return std::numeric_limits<double>::quiet_NaN();
        ascii.push_back(static_cast<char>(c));
    }
    // A prefix needs at least one digit after it and takes no sign. "0x" and "-0x10" go on to the
    // decimal part, which stops at the 'x' and gives NaN.
    if (ascii.size() > 2 && ascii[0] == '0' &&
        (ascii[1] == 'x' || ascii[1] == 'X' || ascii[1] == 'o' || ascii[1] == 'O' ||
         ascii[1] == 'b' || ascii[1] == 'B')) {
        int base = (ascii[1] == 'x' || ascii[1] == 'X')   ? 16
                   : (ascii[1] == 'o' || ascii[1] == 'O') ? 8
                                                          : 2;
        double value = 0;
        for (std::size_t i = 2; i < ascii.size(); ++i) {
            char c = ascii[i];
            // 99 is above every base, so one test refuses both foreign characters and digits too
            // large for the base, such as the 2 in "0b12". "0x1F" gives 1 * 16 + 15 = 31.
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : 99;
            if (digit >= base) return std::numeric_limits<double>::quiet_NaN();
            value = value * base + digit;
        }
        return value;
    }
    std::string_view body = ascii;
    bool negative = false;
    if (body.front() == '+' || body.front() == '-') {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body == "Infinity") return negative ? -INFINITY : INFINITY;
    // StrDecimalLiteral: digits [. digits] [e[+-]digits], or . digits ...
    std::size_t i = 0, digits = 0;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
        ++i;
        ++digits;
    }
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    // Digits are counted on both sides of the point, so "5." and ".5" pass while "." and a second
    // sign as in "+-5" do not.
    if (digits == 0) return std::numeric_limits<double>::quiet_NaN();
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0) return std::numeric_limits<double>::quiet_NaN();
    }
    // Anything left over, as in "12px", spoils the whole number.
    if (i != body.size()) return std::numeric_limits<double>::quiet_NaN();
    // The grammar is checked first because strtod alone would also take forms such as "inf" or
    // hexadecimal. Negating afterwards turns "-0" into negative zero.
    double value = std::strtod(std::string(body).c_str(), nullptr);
    return negative ? -value : value;
}

OvString OvVariantPrivate::numberToString(double value) {
    if (std::isnan(value)) return OvString("NaN");
    // Negative zero compares equal to 0 too, so it loses its sign here.
    if (value == 0) return OvString("0");
    if (std::isinf(value)) return OvString(value > 0 ? "Infinity" : "-Infinity");
    // Shortest round-trip digits, then laid out as ECMAScript Number::toString does.
    char buf[64];
    auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    std::size_t e = sci.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (sci[i] != '.') digits.push_back(sci[i]);
    // k is the number of digits and n the place of the decimal point among them. 150 is "1.5e+02",
    // so k = 2 and n = 3, giving "15" plus one zero. 0.015 has n = -1 and becomes "0." + "0" +
    // "15". 1e21 has n = 22, beyond the plain range, and stays "1e+21".
    const int k = static_cast<int>(digits.size());
    const int n = std::stoi(sci.substr(e + 1)) + 1;
    std::string out = value < 0 ? "-" : "";
    if (k <= n && n <= 21) {
        out += digits + std::string(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out += digits.substr(0, static_cast<std::size_t>(n)) + "." +
               digits.substr(static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        out += "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
    } else {
        out += digits.substr(0, 1);
        if (k > 1) out += "." + digits.substr(1);
        out += "e";
        out += n - 1 >= 0 ? "+" : "-";
        out += std::to_string(std::abs(n - 1));
    }
    return OvString::fromLatin1(out);
}

// `ok` tells only whether the type can be converted. A string that is no number gives NaN with
// `ok` true.
double OvVariant::toDouble(bool* ok) const {
    if (ok) *ok = true;
    if (auto p = get<double>()) return *p;
    if (auto p = get<int>()) return *p;
    if (auto p = get<bool>()) return *p ? 1.0 : 0.0;
    if (auto p = get<OvString>()) return OvVariantPrivate::stringToNumber(p->view());
    if (auto p = get<OvUrl>()) return OvVariantPrivate::stringToNumber(p->toString().view());
    if (m_type.flags() & OvMetaTypeInterface::IsEnumeration) {
        int value = 0;
        // The enum's own type is not known here, so its bytes are copied; the smaller of the two
        // sizes keeps the copy inside both objects.
        __builtin_memcpy(&value, m_data, std::min<std::size_t>(sizeof value, m_type.sizeOf()));
        return value;
    }
    if (ok) *ok = false;
    return std::numeric_limits<double>::quiet_NaN();
}

int OvVariant::toInt(bool* ok) const {
    double d = toDouble(ok);
    // NaN and the infinities give 0 without changing `ok`.
    if (!std::isfinite(d)) return 0;
    // ToInt32: modulo 2^32, into the signed range.
    double m = std::fmod(std::trunc(d), 4294967296.0);
    // fmod keeps the sign, so negatives are shifted up: -1 becomes 4294967295, which the casts
    // turn back into -1. Casting an out-of-range double straight to int would be undefined.
    if (m < 0) m += 4294967296.0;
    auto u = static_cast<std::uint32_t>(m);
    return static_cast<int>(u);
}

bool OvVariant::toBool() const {
    if (!isValid()) return false;
    if (auto p = get<bool>()) return *p;
    if (auto p = get<double>()) return !(std::isnan(*p) || *p == 0);
    if (auto p = get<int>()) return *p != 0;
    // Only emptiness counts for text, so "false" and "0" are both true.
    if (auto p = get<OvString>()) return !p->isEmpty();
    if (auto p = get<OvUrl>()) return !p->toString().isEmpty();
    if (m_type.flags() & OvMetaTypeInterface::PointerToOvObject) return toObject() != nullptr;
    if (m_type.flags() & OvMetaTypeInterface::IsEnumeration) return toDouble() != 0;
    // Other valid types are true whatever they hold, an empty list included.
    return true;
}

OvString OvVariant::toString() const {
    if (auto p = get<OvString>()) return *p;
    if (auto p = get<OvUrl>()) return p->toString();
    if (auto p = get<OvByteArray>()) return OvString::fromUtf8(*p);
    if (auto p = get<bool>()) return OvString(*p ? "true" : "false");
    // Enums are written as their number, not their name.
    if (get<double>() || get<int>() || (m_type.flags() & OvMetaTypeInterface::IsEnumeration))
        return OvVariantPrivate::numberToString(toDouble());
    return OvString();
}

OvByteArray OvVariant::toByteArray() const {
    if (auto p = get<OvByteArray>()) return *p;
    if (get<OvString>() || get<OvUrl>() || get<bool>() || get<double>() || get<int>())
        return toString().toUtf8();
    return OvByteArray();
}

OvUrl OvVariant::toUrl() const {
    if (auto p = get<OvUrl>()) return *p;
    if (auto p = get<OvString>()) return OvUrl(*p);
    return OvUrl();
}

// m_data holds the pointer itself, hence the extra level. The caller gets the same object, not a
// copy.
OvObject* OvVariant::toObject() const {
    if (m_type.flags() & OvMetaTypeInterface::PointerToOvObject)
        return *static_cast<OvObject* const*>(m_data);
    return nullptr;
}

OvList<OvVariant> OvVariant::toList() const {
    if (auto p = get<OvList<OvVariant>>()) return *p;
    return {};
}

OvVariantMap OvVariant::toMap() const {
    if (auto p = get<OvVariantMap>()) return *p;
    return {};
}

bool operator==(const OvVariant& a, const OvVariant& b) {
    // Nothing is converted for comparison: an int 1 and a double 1.0 differ. Two variants without
    // a type are equal.
    if (a.m_type != b.m_type) return false;
    if (!a.isValid()) return true;
    return a.m_type.equals(a.m_data, b.m_data);
}
