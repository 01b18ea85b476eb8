#include <orva/gui/ovcolor.h>

#include <algorithm>
#include <cstdio>

namespace {
struct Named {
    Ov::GlobalColor color;
    std::uint32_t argb;
};
constexpr Named namedColors[] = {
    {Ov::black, 0xff000000}, {Ov::white, 0xffffffff},     {Ov::darkGray, 0xff808080},
    {Ov::gray, 0xffa0a0a4},  {Ov::lightGray, 0xffc0c0c0}, {Ov::red, 0xffff0000},
    {Ov::green, 0xff00ff00}, {Ov::blue, 0xff0000ff},      {Ov::transparent, 0x00000000},
};

int hexDigit(char16_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

OvColor::OvColor(Ov::GlobalColor color) {
    for (const Named& n : namedColors)
        if (n.color == color) {
            *this = fromRgba(int(n.argb >> 16 & 0xff), int(n.argb >> 8 & 0xff), int(n.argb & 0xff),
                             int(n.argb >> 24));
            return;
        }
}

OvColor OvColor::fromRgb(std::uint32_t rgb) {
    return fromRgba(int(rgb >> 16 & 0xff), int(rgb >> 8 & 0xff), int(rgb & 0xff), 255);
}

OvColor OvColor::fromRgba(int red, int green, int blue, int alpha) {
    auto clamp = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
    OvColor c;
    c.m_valid = true;
    c.m_red = clamp(red);
    c.m_green = clamp(green);
    c.m_blue = clamp(blue);
    c.m_alpha = clamp(alpha);
    return c;
}

OvColor OvColor::fromName(const OvString& name) {
    const ovsizetype n = name.size();
    if ((n != 7 && n != 9) || name.at(0) != u'#') return OvColor();
    std::uint32_t value = 0;
    for (ovsizetype i = 1; i < n; ++i) {
        const int d = hexDigit(name.at(i));
        if (d < 0) return OvColor();
        value = value << 4 | std::uint32_t(d);
    }
    if (n == 7) return fromRgb(value);
    return fromRgba(int(value >> 16 & 0xff), int(value >> 8 & 0xff), int(value & 0xff),
                    int(value >> 24));
}

std::uint32_t OvColor::rgba() const {
    return std::uint32_t(m_alpha) << 24 | std::uint32_t(m_red) << 16 | std::uint32_t(m_green) << 8 |
           m_blue;
}

OvString OvColor::name() const {
    char text[10];
    if (m_alpha == 255)
        std::snprintf(text, sizeof text, "#%02x%02x%02x", m_red, m_green, m_blue);
    else
        std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", m_alpha, m_red, m_green, m_blue);
    return OvString::fromLatin1(text);
}
