#include <orva/tev/ovtevnumbers.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

double ovTevMax(double a, double b) {
    if (a == 0 && b == 0 && !std::signbit(b)) return b;
    if (b > a) return b;
    if (std::isnan(b)) return b;
    return a;
}

double ovTevMin(double a, double b) {
    if (a == 0 && b == 0 && std::signbit(b)) return b;
    if (a > b) return b;
    if (std::isnan(b)) return b;
    return a;
}

double ovTevRound(double x) {
    if (!std::isfinite(x) || x == std::trunc(x)) return x;
    double r = std::floor(x);
    if (x - r >= 0.5) r += 1;
    if (r == 0 && x < 0) return -0.0;
    return r;
}

int32_t ovTevToInt32(double x) {
    if (!std::isfinite(x)) return 0;
    double t = std::trunc(x);
    if (t >= -2147483648.0 && t <= 2147483647.0) return int32_t(t);
    t = std::fmod(t, 4294967296.0);
    if (t < 0) t += 4294967296.0;
    return int32_t(uint32_t(t));
}

namespace {

bool isSpace(char16_t c) {
    switch (c) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

double radixInteger(std::u16string_view digits, int radix) {
    if (digits.empty()) return std::numeric_limits<double>::quiet_NaN();
    double value = 0;
    for (char16_t c : digits) {
        int d = -1;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'z')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'Z')
            d = c - 'A' + 10;
        if (d < 0 || d >= radix) return std::numeric_limits<double>::quiet_NaN();
        value = value * radix + d;
    }
    return value;
}

} // namespace

double ovTevStringToNumber(std::u16string_view text) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    if (text.empty()) return 0;
    if (text.size() > 2 && text[0] == '0') {
        const char16_t p = text[1];
        if (p == 'x' || p == 'X') return radixInteger(text.substr(2), 16);
        if (p == 'o' || p == 'O') return radixInteger(text.substr(2), 8);
        if (p == 'b' || p == 'B') return radixInteger(text.substr(2), 2);
    }
    // [+-] (Infinity | digits [. digits] [e [+-] digits] | . digits [e ...])
    std::string ascii;
    size_t i = 0;
    if (text[i] == '+' || text[i] == '-') ascii += char(text[i++]);
    if (text.substr(i) == u"Infinity")
        return ascii == "-" ? -std::numeric_limits<double>::infinity()
                            : std::numeric_limits<double>::infinity();
    size_t digits = 0;
    auto takeDigits = [&] {
        size_t n = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ascii += char(text[i++]);
            ++n;
        }
        return n;
    };
    digits += takeDigits();
    if (i < text.size() && text[i] == '.') {
        ascii += '.';
        ++i;
        digits += takeDigits();
    }
    if (digits == 0) return nan;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ascii += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ascii += char(text[i++]);
        if (takeDigits() == 0) return nan;
    }
    if (i != text.size()) return nan;
    return std::strtod(ascii.c_str(), nullptr);
}

std::u16string ovTevNumberToString(double x) {
    if (std::isnan(x)) return u"NaN";
    if (x == 0) return u"0";
    if (std::isinf(x)) return x < 0 ? u"-Infinity" : u"Infinity";
    // Shortest round-trip digits and exponent, then the language's layout of them.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::scientific);
    const std::string_view text(buffer, size_t(result.ptr - buffer));
    const size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (c != '.') digits += c;
    }
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    const int k = int(digits.size());
    const int n = exponent + 1; // position of the decimal point
    std::string out = x < 0 ? "-" : "";
    if (k <= n && n <= 21) {
        out += digits + std::string(size_t(n - k), '0');
    } else if (0 < n && n <= 21) {
        out += digits.substr(0, size_t(n)) + "." + digits.substr(size_t(n));
    } else if (-6 < n && n <= 0) {
        out += "0." + std::string(size_t(-n), '0') + digits;
    } else {
        out += digits.substr(0, 1);
        if (k > 1) out += "." + digits.substr(1);
        out += "e";
        out += n - 1 >= 0 ? "+" : "-";
        out += std::to_string(std::abs(n - 1));
    }
    return std::u16string(out.begin(), out.end());
}
