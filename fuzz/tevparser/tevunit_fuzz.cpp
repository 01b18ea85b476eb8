// Arbitrary bytes as a stored unit. The size and digest fields are filled in first, so that
// the fuzzer reaches the section reader and the verifier behind them.
#include "fuzzresolver.h"

#include <orva/tev/ovtevdisassembler.h>
#include <orva/tev/ovtevunitformat.h>

#include <zlib.h>

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    if (bytes.size() >= OvTevUnitHeaderSize && (bytes[28] & 1) == 0) {
        std::memcpy(bytes.data(), OvTevUnitMagic, 8);
        const uint32_t fields[] = {OvTevUnitFormatVersion, OvTevUnitToolkitVersion,
                                   OvTevUnitLayoutVersion, uint32_t(bytes.size()), 0};
        for (size_t f = 0; f < 5; ++f) {
            for (int i = 0; i < 4; ++i)
                bytes[8 + 4 * f + size_t(i)] = uint8_t(fields[f] >> (8 * i));
        }
        const uint32_t digest = uint32_t(crc32(0L, bytes.data(), uInt(bytes.size())));
        for (int i = 0; i < 4; ++i)
            bytes[24 + size_t(i)] = uint8_t(digest >> (8 * i));
    }
    OvTevLoadResult loaded = ovTevLoadUnit(bytes);
    if (!loaded.unit) return 0;
    (void)ovTevDisassemble(*loaded.unit, {true});
    fuzzEvaluateAll(*loaded.unit);
    return 0;
}
