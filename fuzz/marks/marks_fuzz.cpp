// Arbitrary bytes through the PNG decoder the style runs and, when they decode, the mark reader,
// whose promises are checked: a bounded number of stretch runs on each side (so drawing the
// picture stays cheap) and insets that lie within the picture.

#include <orva/gui/ovimagereader.h>
#include <orva/ostrel/ninepatchmarks.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    OvImageReader::Result decoded = OvImageReader::decodePng(data, size);
    if (!decoded.ok()) return 0;
    const int scale = size > 0 ? 1 + data[size - 1] % 4 : 1;
    const int width = decoded.image.width(), height = decoded.image.height();
    const orva::ostrel::NinePatchMarks marks =
        orva::ostrel::readNinePatchMarks({width, height, decoded.image.takePixels()}, scale);
    if (marks.stretchColumns.size() > orva::ostrel::maxStretchRuns ||
        marks.stretchRows.size() > orva::ostrel::maxStretchRuns)
        __builtin_trap();
    const orva::ostrel::Margins& i = marks.insets;
    if (i.left < 0 || i.right < 0 || i.top < 0 || i.bottom < 0 || i.left + i.right > marks.width ||
        i.top + i.bottom > marks.height)
        __builtin_trap();
    return 0;
}
