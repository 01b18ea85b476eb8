// imagenames: writes the tables of image names the controls ask for (`imagenames --help`).

#include "imagenames.h"

#include <orva/tev/ovtevcompiler.h>
#include <tooloptions/tooloptions.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = std::move(s).str();
    return !in.bad();
}

bool writeIfChanged(const std::string& path, const std::string& text) {
    std::string old;
    if (readFile(path, old) && old == text) return true;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

} // namespace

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

    std::vector<std::string> manifest;
    if (!manifestFile.empty()) {
        std::string text;
        if (!readFile(manifestFile, text)) {
            std::cerr << "imagenames: cannot read " << manifestFile << "\n";
            return 1;
        }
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
        if (!readFile(source, text)) {
            std::cerr << "imagenames: cannot read " << source << "\n";
            return 1;
        }
        OvTevCompileResult compiled = ovTevCompile(text, source);
        if (!compiled.unit) {
            std::cerr << compiled.error->toString() << "\n";
            return 1;
        }
        controls.push_back(
            controlImages(*compiled.unit, std::filesystem::path(source).stem().string()));
    }
    if (!writeIfChanged(output, imageNamesMarkdown(controls, manifest))) {
        std::cerr << "imagenames: cannot write " << output << "\n";
        return 1;
    }
    if (!table.empty() && !writeIfChanged(table, imageNamesTable(controls, manifest))) {
        std::cerr << "imagenames: cannot write " << table << "\n";
        return 1;
    }
    return 0;
}
