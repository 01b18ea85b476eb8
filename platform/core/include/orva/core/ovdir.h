#pragma once
// Path helpers.

#include <orva/core/ovstring.h>

class OvDir {
public:
    // Collapses "." and ".." segments and repeated slashes, drops a trailing slash (not the
    // root's). ".." above the root of an absolute path is dropped; above a relative path it stays.
    static OvString cleanPath(const OvString& path);
};
