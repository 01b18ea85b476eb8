// Arbitrary bytes as a Tev source through every pass: parse, number, emit, verify, write,
// load, disassemble and evaluate.
#include "fuzzresolver.h"

#include <orva/tev/ovtevcompiler.h>
#include <orva/tev/ovtevdisassembler.h>
#include <orva/tev/ovtevunitformat.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    OvTevCompileResult compiled = ovTevCompile(source, "fuzz.tev");
    if (!compiled.unit) {
        if (!compiled.error) std::abort(); // a failure must say why
        return 0;
    }
    // The compiler's output must always pass the loader's checks.
    if (auto fault = ovTevVerifyUnit(*compiled.unit)) std::abort();
    const std::vector<uint8_t> bytes = ovTevWriteUnit(*compiled.unit);
    OvTevLoadResult loaded = ovTevLoadUnit(bytes);
    if (!loaded.unit) std::abort();
    (void)ovTevDisassemble(*loaded.unit, {true});
    fuzzEvaluateAll(*loaded.unit);
    return 0;
}
