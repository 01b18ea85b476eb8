#pragma once
// How documents read and write the colour and font values of the scene items: the members of
// OvColor (`r`, `g`, `b`, `a`, `valid`) and OvFont (`family`, `pointSize`, `pixelSize`,
// `weight`, `bold`, `italic`), and colours made from colour text ("#4FC1E9", "red").

#include <orva/gui/ovfont.h>

class OvMetaObject;

// Registers the colour and font support with the engine (once per process).
void ovSornRegisterColorAndFontSupport();

// The pixel size text of a font is drawn at: its point size at 96 dots per inch, or 13 when
// the font sets none.
double ovSornFontPixelSize(const OvFont& font);

// The owner of the font weight enumeration documents read (`Font.DemiBold`): a meta-object
// without values, registered under the type name "OvSornFontEnums" (once per process) and
// named `Font` by the scene module.
const OvMetaObject& ovSornFontEnums();
