#pragma once

#include <cstdint>

namespace imagegen {

// A straight (not premultiplied) RGBA colour.
struct Colour {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Colour withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    friend constexpr bool operator==(Colour, Colour) = default;
};

constexpr Colour rgb(std::uint32_t hex, std::uint8_t alpha = 255) {
    return {std::uint8_t(hex >> 16), std::uint8_t(hex >> 8), std::uint8_t(hex), alpha};
}

// The one palette of the image set.
namespace palette {
inline constexpr Colour transparent{};
inline constexpr Colour accent = rgb(0x4fc1e9);
inline constexpr Colour accentLight = rgb(0x63d7ff);
inline constexpr Colour accentDark = rgb(0x3bafda);
inline constexpr Colour neutral = rgb(0xaab2bd);
inline constexpr Colour neutralLight = rgb(0xc4cdda);
inline constexpr Colour neutralDark = rgb(0x656d78);
inline constexpr Colour neutralMid = rgb(0x838e9c);
inline constexpr Colour indicator = rgb(0xccd1d9);
inline constexpr Colour indicatorLight = rgb(0xe1e6ef);
inline constexpr Colour pale = rgb(0xe6e9ed);
inline constexpr Colour faint = rgb(0xf5f7fa);
inline constexpr Colour white = rgb(0xffffff);
inline constexpr Colour black = rgb(0x000000);
// Alpha 204 of 255 is 80 percent opacity.
inline constexpr Colour tooltip = rgb(0x444a54, 204);
inline constexpr Colour overlay = rgb(0x434a57, 38);
inline constexpr Colour modalOverlay = rgb(0x444a54, 128);
inline constexpr Colour separatorLine = rgb(0xffffff, 51);
inline constexpr Colour mask = rgb(0x0000ff);
inline constexpr Colour stripe = rgb(0x72cded);
inline constexpr Colour rim = rgb(0xe0e2e8);
inline constexpr Colour markRed = rgb(0xff0000);
} // namespace palette

} // namespace imagegen
