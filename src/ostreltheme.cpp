#include "ostreltheme.h"

#include <orva/controls/ovsorntheme.h>
#include <orva/gui/ovfontdatabase.h>

namespace {
struct PaletteSetting {
    OvPalette::ColorGroup group;
    OvPalette::ColorRole role;
    OvColor color;
};
} // namespace

void applyOstrelTheme(OvSornTheme* theme) {
    if (!theme) return;
    const OvString family("Open Sans");
    if (OvFontDatabase::hasFamily(family))
        theme->setFont(OvSornTheme::System, OvFont({family}, -1, -1, false));

    const OvColor white(Ov::white);
    const OvColor text = OvColor::fromRgb(0x434A54);
    const OvColor disabledText = OvColor::fromRgb(0xCCD1D9);
    // Settings for all groups come first; the disabled ones then override them.
    const PaletteSetting settings[] = {
        {OvPalette::All, OvPalette::ButtonText, white},
        {OvPalette::All, OvPalette::BrightText, white},
        {OvPalette::All, OvPalette::Highlight, OvColor::fromRgb(0x4FC1E9)},
        {OvPalette::All, OvPalette::HighlightedText, white},
        {OvPalette::All, OvPalette::Text, text},
        {OvPalette::All, OvPalette::ToolTipText, white},
        {OvPalette::All, OvPalette::WindowText, text},
        {OvPalette::Disabled, OvPalette::Text, disabledText},
        {OvPalette::Disabled, OvPalette::WindowText, disabledText},
    };
    OvPalette palette;
    for (const PaletteSetting& s : settings)
        palette.setBrush(s.group, s.role, OvBrush(s.color, Ov::SolidPattern));
    theme->setPalette(OvSornTheme::System, palette);
}
