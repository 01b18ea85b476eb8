// tevc: compiles a Tev document to its unit, or prints a unit.
//
//   tevc FILE.tev -o OUT.cpp [--unit OUT.bin] [--symbol NAME]
//        [--types FILE.types --native OUT.cpp --native-symbol NAME]
//   tevc --dump FILE [--code] [--types FILE.types]   FILE is a .tev source or a unit file
//
// With a type description (from tevtypes) tevc also chooses the bindings that get native
// functions and writes them with the unit's table of them; --dump then lists that table.

#include "cppunit.h"
#include "native.h"

#include <orva/tev/ovtevcompiler.h>
#include <orva/tev/ovtevdisassembler.h>
#include <orva/tev/ovtevunitformat.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

namespace {

int usage()
{
    std::cerr << "usage: tevc FILE.tev [-o OUT.cpp] [--unit OUT.bin] [--symbol NAME]\n"
                 "            [--types FILE.types --native OUT.cpp --native-symbol NAME]\n"
                 "       tevc --dump FILE [--code] [--types FILE.types]\n";
    return 2;
}

std::optional<std::vector<uint8_t>> readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writeFile(const std::string &path, const void *data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char *>(data), std::streamsize(size));
    return bool(out);
}

// The unit of a source or unit file; prints the reason and returns nothing on failure.
std::optional<OvTevUnit> unitOf(const std::string &path)
{
    const auto bytes = readFile(path);
    if (!bytes) {
        std::cerr << "tevc: cannot read " << path << "\n";
        return std::nullopt;
    }
    if (ovTevLooksLikeUnit(*bytes)) {
        OvTevLoadResult loaded = ovTevLoadUnit(*bytes);
        if (!loaded.unit)
            std::cerr << "tevc: " << path << ": unit refused: " << loaded.error << "\n";
        return std::move(loaded.unit);
    }
    const std::string_view source(reinterpret_cast<const char *>(bytes->data()), bytes->size());
    OvTevCompileResult compiled = ovTevCompile(source, path);
    if (!compiled.unit)
        std::cerr << compiled.error->toString() << "\n";
    return std::move(compiled.unit);
}

} // namespace

int main(int argc, char **argv)
{
    std::string input, cppOutput, unitOutput, symbol, typesPath, nativeOutput, nativeSymbol;
    bool dump = false, code = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string &into) {
            if (i + 1 >= argc)
                return false;
            into = argv[++i];
            return true;
        };
        if (arg == "--dump")
            dump = true;
        else if (arg == "--code")
            code = true;
        else if (arg == "-o") {
            if (!value(cppOutput))
                return usage();
        } else if (arg == "--unit") {
            if (!value(unitOutput))
                return usage();
        } else if (arg == "--symbol") {
            if (!value(symbol))
                return usage();
        } else if (arg == "--types") {
            if (!value(typesPath))
                return usage();
        } else if (arg == "--native") {
            if (!value(nativeOutput))
                return usage();
        } else if (arg == "--native-symbol") {
            if (!value(nativeSymbol))
                return usage();
        } else if (!arg.empty() && arg[0] == '-')
            return usage();
        else if (input.empty())
            input = arg;
        else
            return usage();
    }
    if (input.empty() || (!dump && cppOutput.empty() && unitOutput.empty() && nativeOutput.empty()) ||
        (!nativeOutput.empty() && (typesPath.empty() || nativeSymbol.empty())))
        return usage();

    const std::optional<OvTevUnit> unit = unitOf(input);
    if (!unit)
        return 1;
    if (dump) {
        OvTevDumpOptions options;
        options.code = code;
        std::cout << ovTevDisassemble(*unit, options);
    }
    const std::vector<uint8_t> bytes = ovTevWriteUnit(*unit);
    if (!unitOutput.empty() && !writeFile(unitOutput, bytes.data(), bytes.size())) {
        std::cerr << "tevc: cannot write " << unitOutput << "\n";
        return 1;
    }
    if (!cppOutput.empty()) {
        const std::string text = tevcUnitSource(bytes, symbol.empty() ? tevcUnitSymbol(input) : symbol, input);
        if (!writeFile(cppOutput, text.data(), text.size())) {
            std::cerr << "tevc: cannot write " << cppOutput << "\n";
            return 1;
        }
    }
    if (!typesPath.empty())
        return tevcNative(input, typesPath, nativeOutput, nativeSymbol, dump);
    return 0;
}
