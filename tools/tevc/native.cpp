#include "native.h"

#include "aotgenerator.h"

#include <orva/tev/ovtevcompiler.h>
#include <orva/tev/ovtevparser.h>

#include <tooloptions/toolfiles.h>

#include <filesystem>
#include <iostream>

bool tevcNative(const std::string& input, const std::string& source, const std::string& typesPath,
                const std::string& aotOutput, const std::string& symbol, bool dump,
                std::string& error) {
    const auto types = TevcTypeDescription::read(typesPath, error);
    if (!types) return false;
    OvTevParseResult parsed = ovTevParse(source, input);
    if (!parsed.document) {
        error = parsed.error->toString();
        return false;
    }
    OvTevCompileResult compiled = ovTevEmitUnit(*parsed.document);
    if (!compiled.unit) {
        error = compiled.error->toString();
        return false;
    }
    const std::string stem = std::filesystem::path(input).stem().string();
    const TevcNativeTable table = tevcNativeTable(*parsed.document, *compiled.unit, *types, stem);
    if (dump) std::cout << tevcNativeDump(table, *compiled.unit);
    return aotOutput.empty() ||
           toolWriteIfChanged(
               aotOutput,
               tevcNativeSource(table, symbol, std::filesystem::path(input).filename().string()),
               error);
}
