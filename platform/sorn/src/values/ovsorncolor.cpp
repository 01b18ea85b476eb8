#include <orva/sorn/ovsorncolor.h>

#include <cstring>

namespace {

int hexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

struct Named {
    const char* name;
    OvSornRgba rgba;
};
constexpr Named names[] = {
    {"transparent", 0x00000000}, {"black", 0x000000ff}, {"white", 0xffffffff},
    {"red", 0xff0000ff},         {"green", 0x008000ff}, {"blue", 0x0000ffff},
    {"yellow", 0xffff00ff},      {"gray", 0x808080ff},  {"grey", 0x808080ff},
};

} // namespace

std::optional<OvSornRgba> ovSornParseColor(const OvString& text) {
    const std::u16string_view t = text.view();
    if (!t.empty() && t[0] == u'#') {
        std::uint32_t v = 0;
        for (std::size_t i = 1; i < t.size(); ++i) {
            const int d = hexDigit(t[i]);
            if (d < 0) return std::nullopt;
            v = v << 4 | std::uint32_t(d);
        }
        switch (t.size()) {
        case 4: { // #rgb
            const std::uint32_t r = v >> 8 & 0xf, g = v >> 4 & 0xf, b = v & 0xf;
            return (r * 17) << 24 | (g * 17) << 16 | (b * 17) << 8 | 0xff;
        }
        case 7:
            return v << 8 | 0xff; // #rrggbb
        case 9:
            return (v << 8) | (v >> 24); // #aarrggbb
        default:
            return std::nullopt;
        }
    }
    const std::string lower = text.toLower().toStdString();
    for (const Named& n : names)
        if (lower == n.name) return n.rgba;
    return std::nullopt;
}

OvColor ovSornColorFromText(const OvString& text) {
    const std::optional<OvSornRgba> c = ovSornParseColor(text);
    if (!c) return OvColor();
    return OvColor::fromRgba(int(*c >> 24), int(*c >> 16 & 0xff), int(*c >> 8 & 0xff),
                             int(*c & 0xff));
}

OvSornRgba ovSornRgbaOf(const OvColor& color, OvSornRgba fallback) {
    if (!color.isValid()) return fallback;
    return OvSornRgba(color.red()) << 24 | OvSornRgba(color.green()) << 16 |
           OvSornRgba(color.blue()) << 8 | OvSornRgba(color.alpha());
}
