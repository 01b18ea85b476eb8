#pragma once
// The value types that controls hand to documents: colours, fonts and the button icon. Their
// members (`icon.width`, `font.bold`) and their text forms are registered with the engine by
// ovSornRegisterValueTypes(); the colour and font support is the scene module's.

#include <orva/core/ovmetatype.h>
#include <orva/core/ovurl.h>
#include <orva/gui/ovcolor.h>
#include <orva/gui/ovfont.h>
#include <orva/sorn/ovsornvaluesupport.h>

// A button's icon: a name or a source, a requested size and a tint colour.
struct OvSornIcon {
    OvString name;
    OvUrl source;
    double width = 0;
    double height = 0;
    OvColor color;
    friend bool operator==(const OvSornIcon& a, const OvSornIcon& b)
    {
        return a.name == b.name && a.source == b.source && a.width == b.width && a.height == b.height &&
               a.color == b.color;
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

// Registers the members and text forms of OvColor, OvFont, OvSornIcon and OvSornLocale (once
// per process).
void ovSornRegisterValueTypes();

