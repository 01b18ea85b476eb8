#pragma once
// How documents read and write the colour and font values of the scene items: the members of
// OvColor (`r`, `g`, `b`, `a`, `valid`) and OvFont (`family`, `pointSize`, `pixelSize`,
// `weight`, `bold`, `italic`), and colours made from colour text ("#4FC1E9", "red").

#include <orva/gui/ovfont.h>

// Registers the colour and font support with the engine (once per process).
void ovSornRegisterColorAndFontSupport();

// The pixel size text of a font is drawn at: its point size at 96 dots per inch, or 13 when
// the font sets none.
double ovSornFontPixelSize(const OvFont& font);
