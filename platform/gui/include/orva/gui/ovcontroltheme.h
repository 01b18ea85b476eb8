#pragma once
// What a control takes from the style's theme for one of its scopes: the font, if the theme
// sets one, and the palette. The controls framework keeps the theme and installs the hook when
// it is loaded; the control templates read it. The hook is kept here, below both, so that
// neither library needs the other: importing a style does not load the templates.

#include <orva/gui/ovfont.h>
#include <orva/gui/ovpalette.h>

#include <optional>

struct OvControlTheme {
    std::optional<OvFont> font;
    OvPalette palette;

    // `scope` is numbered as the controls framework's theme scopes. Without a hook a control
    // has no font of its own and the default palette.
    using Hook = OvControlTheme (*)(int scope);
    static void setHook(Hook hook);
    static OvControlTheme forScope(int scope);
};
