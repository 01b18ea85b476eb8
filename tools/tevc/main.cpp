// tevc: compiles a Tev document to its unit, or prints a unit.
//
// `tevc --help` prints the usage.
//
// With a type description (from tevtypes) tevc also chooses the bindings that get native
// functions and writes them with the unit's table of them; --dump then lists that table.

#include "cppunit.h"
#include "native.h"

#include <orva/tev/ovtevcompiler.h>
#include <orva/tev/ovtevdisassembler.h>
#include <orva/tev/ovtevunitformat.h>
#include <tooloptions/tooloptions.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

namespace {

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
    auto into = [](std::string& target) {
        return [&target](const std::string& value) {
            target = value;
            return std::string();
        };
    };
    auto flag = [](bool& target) {
        return [&target](const std::string&) {
            target = true;
            return std::string();
        };
    };
    ToolCommandLine line;
    line.tool = "tevc";
    line.synopses = {"FILE.tev [-o OUT.cpp] [--unit OUT.bin] [--symbol NAME]\n"
                     "            [--types FILE.types --native OUT.cpp --native-symbol NAME]",
                     "--dump FILE [--code] [--types FILE.types]"};
    line.options = {
        {"-o", "OUT.cpp", "write the unit as C++ source", into(cppOutput)},
        {"--unit", "OUT.bin", "write the unit's bytes", into(unitOutput)},
        {"--symbol", "NAME", "the C++ symbol of the unit (default: from the file name)",
         into(symbol)},
        {"--types", "FILE.types", "the type description that native bindings are chosen by",
         into(typesPath)},
        {"--native", "OUT.cpp", "write the native binding functions", into(nativeOutput)},
        {"--native-symbol", "NAME", "the C++ symbol of their table", into(nativeSymbol)},
        {"--dump", "", "print the unit of FILE (a .tev source or a unit file)", flag(dump)},
        {"--code", "", "with --dump: also the instructions", flag(code)},
    };
    line.positional = [&](const std::string& file) {
        if (!input.empty()) return "only one input, not also \"" + file + "\"";
        input = file;
        return std::string();
    };
    line.check = [&]() -> std::string {
        if (input.empty()) return "no input given";
        if (!dump && cppOutput.empty() && unitOutput.empty() && nativeOutput.empty())
            return "nothing to do: give -o, --unit, --native or --dump";
        if (!nativeOutput.empty() && (typesPath.empty() || nativeSymbol.empty()))
            return "--native needs --types and --native-symbol";
        return {};
    };
    if (std::optional<int> exitStatus = line.parseOrExit(argc, argv)) return *exitStatus;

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
