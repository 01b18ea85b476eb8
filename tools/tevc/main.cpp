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
#include <tooloptions/toolfiles.h>
#include <tooloptions/tooloptions.h>

#include <cstdio>
#include <iostream>
#include <optional>

namespace {

// The unit of a source or unit file's bytes; nothing, with the reason in `error`, on failure.
std::optional<OvTevUnit> unitOf(const std::string& path, const std::string& bytes,
                                std::string& error) {
    const std::vector<uint8_t> data(bytes.begin(), bytes.end());
    if (ovTevLooksLikeUnit(data)) {
        OvTevLoadResult loaded = ovTevLoadUnit(data);
        if (!loaded.unit) error = path + ": unit refused: " + loaded.error;
        return std::move(loaded.unit);
    }
    OvTevCompileResult compiled = ovTevCompile(bytes, path);
    if (!compiled.unit) error = compiled.error->toString();
    return std::move(compiled.unit);
}

} // namespace

int main(int argc, char** argv) {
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

    std::string source, error;
    if (!toolReadFile(input, source, error)) return line.fail(error);
    const std::optional<OvTevUnit> unit = unitOf(input, source, error);
    if (!unit) return line.fail(error);
    if (dump) {
        OvTevDumpOptions options;
        options.code = code;
        std::cout << ovTevDisassemble(*unit, options);
    }
    const std::vector<uint8_t> bytes = ovTevWriteUnit(*unit);
    const std::string_view unitBytes(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!unitOutput.empty() && !toolWriteIfChanged(unitOutput, unitBytes, error))
        return line.fail(error);
    if (!cppOutput.empty()) {
        const std::string text =
            tevcUnitSource(bytes, symbol.empty() ? tevcUnitSymbol(input) : symbol, input);
        if (!toolWriteIfChanged(cppOutput, text, error)) return line.fail(error);
    }
    if (!typesPath.empty() &&
        !tevcNative(input, source, typesPath, nativeOutput, nativeSymbol, dump, error))
        return line.fail(error);
    return line.finish(0);
}
