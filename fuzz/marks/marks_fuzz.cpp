// Arbitrary bytes through the PNG decoder the style runs and, when they decode, the mark reader.

#include <orva/gui/ovimagereader.h>
#include <orva/ostrel/ninepatchmarks.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    OvImageReader::Result decoded = OvImageReader::decodePng(data, size);
    if (!decoded.ok()) return 0;
    const int scale = size > 0 ? 1 + data[size - 1] % 4 : 1;
    const int width = decoded.image.width(), height = decoded.image.height();
    static_cast<void>(
        orva::ostrel::readNinePatchMarks({width, height, decoded.image.takePixels()}, scale));
    return 0;
}
