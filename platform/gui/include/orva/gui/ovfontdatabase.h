#pragma once
// The fonts installed on the system, as fontconfig lists them.

#include <orva/core/ovstring.h>

class OvFontDatabase {
public:
    // Whether a font of that family is installed; family names compare without regard to
    // ASCII letter case. Each family is looked up in fontconfig once per process.
    static bool hasFamily(const OvString& family);
};
