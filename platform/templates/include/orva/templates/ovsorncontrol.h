#pragma once
// T.Control: the base of every control template. It holds the state the styles read
// (`hovered`, `visualFocus`, `mirrored`, `spacing`, `font`, `palette`), the four paddings and
// insets, and the two delegate items: `background`, placed by the insets (x = leftInset,
// width = width - leftInset - rightInset, and likewise vertically) in each part of its
// geometry that it does not set itself, and `contentItem`, placed
// by the paddings in the available size. Both become children of the control. The implicit
// background and content sizes follow the items' implicit sizes and are 0 without an item.
//
// Input is driven from outside (tests, `tevrun --set`): `hovered`, `focus` and `mirrored` are
// writable here. `visualFocus` is `focus`: every focus counts as keyboard focus. While
// `hoverEnabled` is false the control is never hovered.

#include <orva/sorn/ovsornitem.h>
#include <orva/templates/ovsornpalette.h>

#include <optional>

class OvSornControl : public OvSornItem {
    OV_OBJECT
public:
    enum Signal {
        FontChanged,
        HoveredChanged,
        FocusChanged,
        MirroredChanged,
        SpacingChanged,
        PaddingChanged,
        InsetChanged,
        AvailableSizeChanged,
        ImplicitBackgroundSizeChanged,
        ImplicitContentSizeChanged,
        BackgroundChanged,
        ContentItemChanged,
        HoverEnabledChanged,
        BasePaddingChanged,
        SignalCount
    };
    enum Side { Top, Left, Right, Bottom };
    // The theme scopes the templates use, numbered as OvSornTheme::Scope.
    enum ThemeScope {
        SystemScope = 0,
        ButtonScope = 1,
        CheckBoxScope = 2,
        GroupBoxScope = 4,
        ItemViewScope = 5,
        LabelScope = 6,
        MenuScope = 8,
        RadioButtonScope = 10,
        SwitchScope = 12,
        TabBarScope = 13,
        ToolBarScope = 16
    };
    // Gives `font` and `palette` the theme's values for `scope`, where the theme has them
    // (through the hook the controls layer installs: OvControlTheme).
    static void readTheme(ThemeScope scope, OvFont& font, OvSornPalette* palette);

    explicit OvSornControl(OvSornItem* parent = nullptr);
    ~OvSornControl() override;

    OvFont font() const { return m_font; }
    void setFont(const OvFont& font);
    OvSornPalette* palette() const { return m_palette; }

    bool isHovered() const { return m_hovered; }
    // Ignored while hovering is off.
    void setHovered(bool hovered);
    bool isHoverEnabled() const { return m_hoverEnabled; }
    // Turning hovering off ends the hover.
    void setHoverEnabled(bool enabled);
    bool hasFocus() const { return m_focus; }
    void setFocus(bool focus);
    bool hasVisualFocus() const { return m_focus; }
    bool isMirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);
    double spacing() const { return m_spacing; }
    void setSpacing(double spacing);

    // A side's padding follows `padding` until the side is set. `padding` has a notify signal of
    // its own, so that a side bound to it is not notified by its own change.
    double padding() const { return m_allPadding; }
    void setPadding(double value);
    double padding(Side side) const { return m_padding[side]; }
    void setPadding(Side side, double value);
    double inset(Side side) const { return m_inset[side]; }
    void setInset(Side side, double value);
    double availableWidth() const;
    double availableHeight() const;

    double implicitBackgroundWidth() const;
    double implicitBackgroundHeight() const;
    double implicitContentWidth() const;
    double implicitContentHeight() const;

    OvSornItem* background() const { return m_background.data(); }
    void setBackground(OvSornItem* item);
    OvSornItem* contentItem() const { return m_contentItem.data(); }
    void setContentItem(OvSornItem* item);

protected:
    // The theme scope whose font and palette the control takes.
    virtual ThemeScope themeScope() const { return SystemScope; }
    // Reads font and palette from the theme; derived constructors call it again for their scope.
    void applyTheme();
    void notifyControl(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }
    // Makes `item` a child of the control and watches its implicit size; `slot` is called then.
    void adoptItem(OvSornItem* item, std::vector<OvConnection>& watch,
                   std::function<void()> sizeChanged);
    static void releaseItem(OvSornItem* item, std::vector<OvConnection>& watch);
    // Places background and content item.
    virtual void layoutItems();

private:
    void updateColorGroup();
    void applyPadding(Side side, double value);

    OvFont m_font;
    OvSornPalette* m_palette;
    bool m_hovered = false, m_focus = false, m_mirrored = false, m_hoverEnabled = true;
    double m_spacing = 0;
    double m_allPadding = 0;
    double m_padding[4] = {0, 0, 0, 0};
    bool m_ownPadding[4] = {false, false, false, false};
    double m_inset[4] = {0, 0, 0, 0};
    OvPointer<OvSornItem> m_background;
    OvPointer<OvSornItem> m_contentItem;
    std::vector<OvConnection> m_backgroundWatch, m_contentWatch;
    bool m_layingOut = false;
};
