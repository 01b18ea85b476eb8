// imagenames: writes the tables of image names the controls ask for (`imagenames --help`).

#include "imagenames.h"

#include <orva/tev/ovtevcompiler.h>
#include <tooloptions/toolfiles.h>
#include <tooloptions/tooloptions.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

int main(int argc, char** argv) {
    std::string output, manifestFile, table;
    std::vector<std::string> sources;
    ToolCommandLine line;
    line.tool = "imagenames";
    line.synopses = {"--output OUT.md [--manifest FILE] CONTROL.tev..."};
    line.options = {
        {"--output", "OUT.md", "the Markdown file to write (only when its text changes)",
         [&](const std::string& v) {
             output = v;
             return std::string();
         }},
        {"--table", "OUT.cpp", "also the names as the C++ source of the companion module's table",
         [&](const std::string& v) {
             table = v;
             return std::string();
         }},
        {"--manifest", "FILE", "the default set's file names, one per line",
         [&](const std::string& v) {
             manifestFile = v;
             return std::string();
         }},
    };
    line.positional = [&](const std::string& source) {
        sources.push_back(source);
        return std::string();
    };
    line.check = [&] {
        return output.empty() ? std::string("--output is required") : std::string();
    };
    line.notes = "Compiles each control source and lists, per image item with a selector on its "
                 "source, the\n"
                 "base names and the state words it asks for; controls are ordered by name.\n";
    if (std::optional<int> exitStatus = line.parseOrExit(argc, argv)) return *exitStatus;

    std::string error;
    std::vector<std::string> manifest;
    if (!manifestFile.empty()) {
        std::string text;
        if (!toolReadFile(manifestFile, text, error)) return line.fail(error);
        std::istringstream in(text);
        for (std::string name; std::getline(in, name);)
            if (!name.empty()) manifest.push_back(name);
    }

    std::sort(sources.begin(), sources.end(), [](const std::string& a, const std::string& b) {
        return std::filesystem::path(a).stem() < std::filesystem::path(b).stem();
    });
    std::vector<ControlImages> controls;
    for (const std::string& source : sources) {
        std::string text;
        if (!toolReadFile(source, text, error)) return line.fail(error);
        OvTevCompileResult compiled = ovTevCompile(text, source);
        if (!compiled.unit) return line.fail(compiled.error->toString());
        controls.push_back(
            controlImages(*compiled.unit, std::filesystem::path(source).stem().string(), text));
    }
    if (!toolWriteIfChanged(output, imageNamesMarkdown(controls, manifest), error))
        return line.fail(error);
    if (!table.empty() && !toolWriteIfChanged(table, imageNamesTable(controls, manifest), error))
        return line.fail(error);
    return 0;
}
