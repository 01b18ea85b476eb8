// Arbitrary bytes through the PNG decoder and, when they decode, the mark reader.

#include <orva/ostrel/ninepatchmarks.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto decoded = orva::ostrel::decodePng(data, size);
    if (!decoded.ok())
        return 0;
    const int scale = size > 0 ? 1 + data[size - 1] % 4 : 1;
    static_cast<void>(orva::ostrel::readNinePatchMarks(decoded.image, scale));
    return 0;
}
