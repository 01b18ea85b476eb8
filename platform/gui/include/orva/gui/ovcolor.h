#pragma once
// Colours as 8-bit red, green, blue and alpha, with the toolkit's named colours.

#include <orva/core/ovmetatype.h>
#include <orva/core/ovstring.h>

#include <cstdint>

namespace Ov {
enum GlobalColor { black, white, darkGray, gray, lightGray, red, green, blue, transparent };
}

class OvColor {
public:
    // An invalid colour: no value was given.
    constexpr OvColor() = default;
    OvColor(Ov::GlobalColor color);
    // 0xRRGGBB with full alpha.
    static OvColor fromRgb(std::uint32_t rgb);
    static OvColor fromRgba(int red, int green, int blue, int alpha = 255);
    // "#RRGGBB" or "#AARRGGBB"; anything else gives an invalid colour.
    static OvColor fromName(const OvString& name);

    bool isValid() const { return m_valid; }
    int red() const { return m_red; }
    int green() const { return m_green; }
    int blue() const { return m_blue; }
    int alpha() const { return m_alpha; }
    // 0xAARRGGBB.
    std::uint32_t rgba() const;
    // "#rrggbb" in lower case; "#aarrggbb" when the colour is not opaque.
    OvString name() const;

    friend bool operator==(const OvColor& a, const OvColor& b) {
        return a.m_valid == b.m_valid && a.m_red == b.m_red && a.m_green == b.m_green &&
               a.m_blue == b.m_blue && a.m_alpha == b.m_alpha;
    }

private:
    bool m_valid = false;
    std::uint8_t m_red = 0, m_green = 0, m_blue = 0, m_alpha = 255;
};

OV_DECLARE_METATYPE(OvColor, "OvColor")
