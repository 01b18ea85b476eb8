#include <orva/gui/ovpalette.h>

namespace {
// Default colours per role: active/inactive, then disabled.
struct DefaultRole {
    std::uint32_t normal;
    std::uint32_t disabled;
};
// Indexed by role number, so the rows must stay in the order of the ColorRole values.
constexpr DefaultRole defaults[OvPalette::NColorRoles] = {
    {0x000000, 0xbebebe}, // WindowText
    {0xefefef, 0xefefef}, // Button
    {0xffffff, 0xffffff}, // Light
    {0xcacaca, 0xcacaca}, // Midlight
    {0x9f9f9f, 0xbebebe}, // Dark
    {0xb8b8b8, 0xb8b8b8}, // Mid
    {0x000000, 0xbebebe}, // Text
    {0xffffff, 0xffffff}, // BrightText
    {0x000000, 0xbebebe}, // ButtonText
    {0xffffff, 0xefefef}, // Base
    {0xefefef, 0xefefef}, // Window
    {0x767676, 0xb1b1b1}, // Shadow
    {0x308cc6, 0x919191}, // Highlight
    {0xffffff, 0xffffff}, // HighlightedText
    {0x0000ff, 0x0000ff}, // Link
    {0xff00ff, 0xff00ff}, // LinkVisited
    {0xf7f7f7, 0xf7f7f7}, // AlternateBase
    {0xffffdc, 0xffffdc}, // ToolTipBase
    {0x000000, 0x000000}, // ToolTipText
    {0x808080, 0x808080}, // PlaceholderText
    {0x308cc6, 0x919191}, // Accent
};

bool validGroup(OvPalette::ColorGroup group) {
    return group >= OvPalette::Active && group < OvPalette::NColorGroups;
}
} // namespace

namespace {
using Brushes = std::array<std::array<OvBrush, OvPalette::NColorRoles>, OvPalette::NColorGroups>;

// The default brushes, made once; every palette starts as their copy.
const Brushes& defaultBrushes() {
    static const Brushes brushes = [] {
        Brushes b;
        for (int g = 0; g < OvPalette::NColorGroups; ++g)
            for (int r = 0; r < OvPalette::NColorRoles; ++r)
                b[g][r] = OvBrush(OvColor::fromRgb(g == OvPalette::Disabled ? defaults[r].disabled
                                                                            : defaults[r].normal));
        return b;
    }();
    return brushes;
}
} // namespace

OvPalette::OvPalette() : m_brushes(defaultBrushes()) {}

const OvBrush& OvPalette::brush(ColorGroup group, ColorRole role) const {
    if (group == Current || !validGroup(group)) group = m_current;
    if (role < 0 || role >= NColorRoles) role = WindowText;
    return m_brushes[group][role];
}

void OvPalette::setBrush(ColorGroup group, ColorRole role, const OvBrush& brush) {
    if (role < 0 || role >= NColorRoles) return;
    if (group == Current) group = m_current;
    const std::uint32_t bit = 1u << role;
    if (group == All) {
        for (int g = 0; g < NColorGroups; ++g) {
            m_brushes[g][role] = brush;
            m_set[g] |= bit;
        }
        return;
    }
    if (!validGroup(group)) return;
    m_brushes[group][role] = brush;
    m_set[group] |= bit;
}

bool OvPalette::isBrushSet(ColorGroup group, ColorRole role) const {
    if (group == Current) group = m_current;
    if (!validGroup(group) || role < 0 || role >= NColorRoles) return false;
    return (m_set[group] >> role) & 1u;
}

void OvPalette::setCurrentColorGroup(ColorGroup group) {
    if (validGroup(group)) m_current = group;
}
