#pragma once
// The fonts and palettes controls take, per scope. A scope without its own value uses the
// system scope's, which applies to every control.

#include <orva/gui/ovfont.h>
#include <orva/gui/ovpalette.h>

#include <array>
#include <memory>
#include <optional>

class OvSornTheme {
public:
    enum Scope {
        System,
        Button,
        CheckBox,
        ComboBox,
        GroupBox,
        ItemView,
        Label,
        ListView,
        Menu,
        MenuBar,
        RadioButton,
        SpinBox,
        Switch,
        TabBar,
        TextArea,
        TextField,
        ToolBar,
        ToolTip,
        Tumbler,
        NScopes,
    };

    OvSornTheme() = default;
    // The theme the style plugins fill and the controls read.
    static OvSornTheme* instance();

    // The scope's own font, else the system scope's; none when neither was set.
    std::optional<OvFont> font(Scope scope) const;
    // The scope's own palette, else the system scope's, else the default palette.
    OvPalette palette(Scope scope) const;
    bool hasOwnFont(Scope scope) const { return valid(scope) && m_fonts[scope].has_value(); }
    bool hasOwnPalette(Scope scope) const { return valid(scope) && m_palettes[scope] != nullptr; }

    void setFont(Scope scope, const OvFont& font);
    void setPalette(Scope scope, const OvPalette& palette);

    // How many times a font or palette was set; the framework re-reads the theme when it grows.
    int changeCount() const { return m_changes; }

private:
    static bool valid(Scope scope) { return scope >= System && scope < NScopes; }
    std::array<std::optional<OvFont>, NScopes> m_fonts;
    // Palettes are large and few scopes have one: each is held apart, so that a new theme is
    // small.
    std::array<std::unique_ptr<const OvPalette>, NScopes> m_palettes;
    int m_changes = 0;
};
