#include "native.h"

#include "aotgenerator.h"

#include <orva/tev/ovtevcompiler.h>
#include <orva/tev/ovtevparser.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

int tevcNative(const std::string& input, const std::string& typesPath, const std::string& aotOutput,
               const std::string& symbol, bool dump)
{
    std::string error;
    const auto types = TevcTypeDescription::read(typesPath, error);
    if (!types) {
        std::cerr << "tevc: " << error << "\n";
        return 1;
    }
    std::ifstream in(input, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (!in) {
        std::cerr << "tevc: cannot read " << input << "\n";
        return 1;
    }
    const std::string source = buffer.str();
    OvTevParseResult parsed = ovTevParse(source, input);
    if (!parsed.document) {
        std::cerr << parsed.error->toString() << "\n";
        return 1;
    }
    OvTevCompileResult compiled = ovTevEmitUnit(*parsed.document);
    if (!compiled.unit) {
        std::cerr << compiled.error->toString() << "\n";
        return 1;
    }
    const std::string stem = std::filesystem::path(input).stem().string();
    const TevcNativeTable table = tevcNativeTable(*parsed.document, *compiled.unit, *types, stem);
    if (dump) std::cout << tevcNativeDump(table, *compiled.unit);
    if (!aotOutput.empty()) {
        std::ofstream out(aotOutput, std::ios::trunc);
        out << tevcNativeSource(table, symbol, std::filesystem::path(input).filename().string());
        if (!out) {
            std::cerr << "tevc: cannot write " << aotOutput << "\n";
            return 1;
        }
    }
    return 0;
}
