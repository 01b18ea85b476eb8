// pakc: packs files into a resource collection and writes it as C++.
//
//   pakc --name SYMBOL --root /resource/folder --output OUT.cpp [--depfile OUT.d]
//        [--list LISTFILE] [--manifest MANIFEST --basedir DIR] [NAME=FILE ...]
//
// A list file holds "NAME<TAB>FILE" lines; a manifest holds one NAME per line, read from DIR.
// NAME is the path below the root. Every entry's stamp is SOURCE_DATE_EPOCH (seconds), else 0.

#include <pakc/collectionbuilder.h>
#include <pakc/cppwriter.h>
#include <tooloptions/toolfiles.h>
#include <tooloptions/tooloptions.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// An entry still to be read: its name below the root and the file that holds its bytes. The
// NAME=FILE arguments come first, then the list's lines, then the manifest's.
struct Source {
    std::string name;
    std::string file;
};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) result.push_back(line);
    }
    return result;
}

std::string depfileEscape(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '\\') out += '\\';
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

bool stampFromEnvironment(std::int64_t& ms) {
    ms = 0;
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (!epoch || !*epoch) return true;
    std::int64_t seconds = 0;
    for (const char* p = epoch; *p; ++p) {
        if (*p < '0' || *p > '9' || seconds > 9'000'000'000'000LL) return false;
        seconds = seconds * 10 + (*p - '0');
    }
    ms = seconds * 1000;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::string symbol, root, output, depfile, listFile, manifest, basedir;
    std::vector<Source> sources;
    auto into = [](std::string& target) {
        return [&target](const std::string& value) {
            target = value;
            return std::string();
        };
    };
    ToolCommandLine line;
    line.tool = "pakc";
    line.synopses = {
        "--name SYMBOL --root /resource/folder --output OUT.cpp [--depfile OUT.d]\n"
        "            [--list LISTFILE] [--manifest MANIFEST --basedir DIR] [NAME=FILE]..."};
    line.options = {
        {"--name", "SYMBOL", "the C identifier of the collection", into(symbol)},
        {"--root", "FOLDER", "the resource folder the names are below", into(root)},
        {"--output", "OUT.cpp", "the C++ file to write", into(output)},
        {"--depfile", "OUT.d", "also write the files read, for the build", into(depfile)},
        {"--list", "LISTFILE", "read \"NAME<TAB>FILE\" lines", into(listFile)},
        {"--manifest", "MANIFEST", "read one NAME per line, the file being DIR/NAME",
         into(manifest)},
        {"--basedir", "DIR", "the folder of the manifest's files", into(basedir)},
    };
    line.positional = [&](const std::string& argument) -> std::string {
        const std::size_t equals = argument.find('=');
        if (equals == std::string::npos) return "an entry is NAME=FILE, not \"" + argument + "\"";
        sources.push_back({argument.substr(0, equals), argument.substr(equals + 1)});
        return {};
    };
    line.check = [&]() -> std::string {
        if (!pakc::isValidSymbol(symbol)) return "--name must be a C identifier";
        if (output.empty()) return "--output is required";
        return {};
    };
    if (std::optional<int> exitStatus = line.parseOrExit(argc, argv)) return *exitStatus;
    auto fail = [&line](const std::string& message) { return line.fail(message); };

    std::vector<std::string> inputs;
    if (!listFile.empty()) {
        std::string text, error;
        if (!toolReadFile(listFile, text, error)) return fail(error);
        for (const std::string& line : lines(text)) {
            const std::size_t tab = line.find('\t');
            if (tab == std::string::npos) return fail("list line without a tab: " + line);
            sources.push_back({line.substr(0, tab), line.substr(tab + 1)});
        }
        inputs.push_back(listFile);
    }
    if (!manifest.empty()) {
        std::string text, error;
        if (!toolReadFile(manifest, text, error)) return fail(error);
        for (const std::string& name : lines(text))
            sources.push_back({name, basedir.empty() ? name : basedir + "/" + name});
        inputs.push_back(manifest);
    }

    pakc::BuildOptions options;
    options.root = root;
    if (!stampFromEnvironment(options.lastModified))
        return fail("SOURCE_DATE_EPOCH is not a number of seconds");
    std::string error;
    std::vector<pakc::InputFile> files;
    files.reserve(sources.size());
    for (const Source& s : sources) {
        pakc::InputFile f;
        f.name = s.name;
        if (!toolReadFile(s.file, f.bytes, error)) return fail(error);
        files.push_back(std::move(f));
        inputs.push_back(s.file);
    }

    const auto tables = pakc::buildCollection(options, files, error);
    if (!tables) return fail(error);
    if (!toolWriteIfChanged(output, pakc::writeCollectionSource(*tables, symbol), error))
        return fail(error);
    if (!depfile.empty()) {
        std::string deps = depfileEscape(output) + ":";
        for (const std::string& in : inputs)
            deps += " \\\n  " + depfileEscape(in);
        deps += "\n";
        if (!toolWriteIfChanged(depfile, deps, error)) return fail(error);
    }
    return 0;
}
