#pragma once
// Colour roles (text, window, highlight, ...) per colour group (active, inactive, disabled).

#include <orva/gui/ovbrush.h>

#include <array>
#include <cstdint>

class OvPalette {
public:
    enum ColorGroup { Active, Disabled, Inactive, NColorGroups, Current, All, Normal = Active };
    enum ColorRole {
        WindowText,
        Button,
        Light,
        Midlight,
        Dark,
        Mid,
        Text,
        BrightText,
        ButtonText,
        Base,
        Window,
        Shadow,
        Highlight,
        HighlightedText,
        Link,
        LinkVisited,
        AlternateBase,
        ToolTipBase,
        ToolTipText,
        PlaceholderText,
        Accent,
        NColorRoles,
    };

    // The toolkit's default colours in every group; no role counts as set.
    OvPalette();

    // The group `Current` is the palette's current group; `All` is every group (setters only).
    const OvBrush& brush(ColorGroup group, ColorRole role) const;
    const OvColor& color(ColorGroup group, ColorRole role) const {
        return brush(group, role).color();
    }
    const OvBrush& brush(ColorRole role) const { return brush(Current, role); }
    const OvColor& color(ColorRole role) const { return brush(Current, role).color(); }

    // `All` sets the role in every group at once. Out-of-range groups and roles are ignored.
    void setBrush(ColorGroup group, ColorRole role, const OvBrush& brush);
    void setBrush(ColorRole role, const OvBrush& brush) { setBrush(All, role, brush); }
    void setColor(ColorGroup group, ColorRole role, const OvColor& color) {
        setBrush(group, role, OvBrush(color));
    }
    void setColor(ColorRole role, const OvColor& color) { setBrush(All, role, OvBrush(color)); }

    // Whether the role of that group was set on this palette (as opposed to a default).
    bool isBrushSet(ColorGroup group, ColorRole role) const;

    ColorGroup currentColorGroup() const { return m_current; }
    void setCurrentColorGroup(ColorGroup group);

    friend bool operator==(const OvPalette& a, const OvPalette& b) {
        return a.m_brushes == b.m_brushes && a.m_set == b.m_set;
    }

private:
    std::array<std::array<OvBrush, NColorRoles>, NColorGroups> m_brushes;
    std::array<std::uint32_t, NColorGroups> m_set{};
    ColorGroup m_current = Active;
};
