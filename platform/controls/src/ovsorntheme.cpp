/*
 * Stores the values of each scope, answers reads with the fallback to the system scope, and counts
 * accepted changes.
 */
#include <orva/controls/ovsorntheme.h>

OvSornTheme* OvSornTheme::instance() {
    static OvSornTheme* theme = new OvSornTheme; // read by controls until the process ends
    return theme;
}

std::optional<OvFont> OvSornTheme::font(Scope scope) const {
    if (hasOwnFont(scope)) return m_fonts[scope];
    // A scope out of range also ends up here, since hasOwnFont() is false for it.
    return m_fonts[System];
}

OvPalette OvSornTheme::palette(Scope scope) const {
    if (hasOwnPalette(scope)) return *m_palettes[scope];
    if (m_palettes[System]) return *m_palettes[System];
    return OvPalette();
}

void OvSornTheme::setFont(Scope scope, const OvFont& font) {
    if (!valid(scope)) return;
    m_fonts[scope] = font;
    ++m_changes;
}

void OvSornTheme::setPalette(Scope scope, const OvPalette& palette) {
    if (!valid(scope)) return;
    m_palettes[scope] = std::make_unique<const OvPalette>(palette);
    // Grows even when the new palette equals the old one.
    ++m_changes;
}
