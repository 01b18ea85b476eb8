#pragma once
// The value types documents read and write, registered with the engine in one place: the members
// of OvColor (`r`, `g`, `b`, `a`, `valid`), OvFont (`family`, `pointSize`, `pixelSize`, `weight`,
// `bold`, `italic`), OvRectF (`x`, `y`, `width`, `height`), OvSornEasing (`type`), a control's
// icon (`icon.width`) and locale (`locale.name`), colours made from colour text ("#4FC1E9",
// "red") and the text forms of colours, fonts, icons and locales.

#include <orva/core/ovmetatype.h>
#include <orva/core/ovurl.h>
#include <orva/gui/ovcolor.h>
#include <orva/gui/ovfont.h>

class OvMetaObject;

// A button's icon: a name or a source, a requested size and a tint colour.
struct OvSornIcon {
    OvString name;
    OvUrl source;
    double width = 0;
    double height = 0;
    OvColor color;
    friend bool operator==(const OvSornIcon& a, const OvSornIcon& b) {
        return a.name == b.name && a.source == b.source && a.width == b.width &&
               a.height == b.height && a.color == b.color;
    }
    bool isEmpty() const { return name.isEmpty() && source.isEmpty(); }
};

OV_DECLARE_METATYPE(OvSornIcon, "OvSornIcon")

// A control's locale: only its `name`; every control has the C locale.
struct OvSornLocale {
    OvString name = OvString("C");
    friend bool operator==(const OvSornLocale& a, const OvSornLocale& b) {
        return a.name == b.name;
    }
};

OV_DECLARE_METATYPE(OvSornLocale, "OvSornLocale")

// Registers the members and text forms of all of them with the engine (once per process).
void ovSornRegisterValueTypes();

// The pixel size text of a font is drawn at: its point size at 96 dots per inch, or 13 when
// the font sets none.
double ovSornFontPixelSize(const OvFont& font);

// The owner of the font weight enumeration documents read (`Font.DemiBold`): a meta-object
// without values, registered under the type name "OvSornFontEnums" (once per process) and
// named `Font` by the scene module.
const OvMetaObject& ovSornFontEnums();
