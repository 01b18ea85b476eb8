#pragma once
// Writing pictures as PNG files (8-bit RGBA, non-interlaced) with libpng.

#include <orva/gui/ovimage.h>

#include <string>

class OvImageWriter {
public:
    // The PNG bytes of a picture; empty for a null picture.
    static std::string encodePng(const OvImage& image);
    // Writes the picture to a local file; false when it is null or the file cannot be written.
    static bool writePng(const OvImage& image, const std::string& path);
};
