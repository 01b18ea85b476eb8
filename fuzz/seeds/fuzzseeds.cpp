// Writes seed inputs that need the project's own code to make, from the real data:
//
//   fuzzseeds tables OUT ROOT --list LISTFILE         a collection packed from a pakc list file
//   fuzzseeds tables OUT ROOT --manifest FILE DIR N   ... from every N-th name of a manifest
//   fuzzseeds entries OUTDIR --list LISTFILE          each file as a compressed entry
//   fuzzseeds plugin OUT LIBRARY                      the metadata record a plugin library hands
//   out
//
// Tables and entries are written in the input layout of fuzz/resources.

#include <orva/tev/ovpluginmetadata.h>
#include <pakc/collectionbuilder.h>

#include <dlfcn.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return bool(out);
}

void putBe32(std::string& out, std::size_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(char(value >> shift & 0xff));
}

std::vector<pakc::InputFile> fromList(const std::string& listFile) {
    std::vector<pakc::InputFile> files;
    std::ifstream in(listFile);
    for (std::string line; std::getline(in, line);) {
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos)
            files.push_back({line.substr(0, tab), readFile(line.substr(tab + 1))});
    }
    return files;
}

std::vector<pakc::InputFile> fromManifest(const std::string& manifest, const std::string& dir,
                                          int every) {
    std::vector<pakc::InputFile> files;
    std::ifstream in(manifest);
    int i = 0;
    for (std::string name; std::getline(in, name);)
        if (!name.empty() && i++ % every == 0) files.push_back({name, readFile(dir + "/" + name)});
    return files;
}

int usage() {
    std::fprintf(stderr, "usage: fuzzseeds tables OUT ROOT (--list FILE | --manifest FILE DIR N)\n"
                         "       fuzzseeds entries OUTDIR --list FILE\n"
                         "       fuzzseeds plugin OUT LIBRARY\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "plugin") {
        void* library = dlopen(args[2].c_str(), RTLD_NOW | RTLD_LOCAL);
        auto query = library ? reinterpret_cast<OvPluginMetaDataFunction>(
                                   dlsym(library, "orva_plugin_query_metadata_v2"))
                             : nullptr;
        if (!query) {
            std::fprintf(stderr, "fuzzseeds: %s: %s\n", args[2].c_str(), dlerror());
            return 1;
        }
        const OvPluginMetaDataSpan record = query();
        return writeFile(args[1],
                         std::string(reinterpret_cast<const char*>(record.data), record.size))
                   ? 0
                   : 1;
    }
    if (args.size() == 4 && args[0] == "entries" && args[2] == "--list") {
        int n = 0;
        for (const pakc::InputFile& file : fromList(args[3]))
            if (!writeFile(args[1] + "/entry-" + std::to_string(n++),
                           std::string(1, '\0') + pakc::compressEntry(file.bytes)))
                return 1;
        return 0;
    }
    std::vector<pakc::InputFile> files;
    if (args.size() == 5 && args[0] == "tables" && args[3] == "--list")
        files = fromList(args[4]);
    else if (args.size() == 7 && args[0] == "tables" && args[3] == "--manifest")
        files = fromManifest(args[4], args[5], std::max(1, std::stoi(args[6])));
    else
        return usage();
    std::string error;
    const std::optional<pakc::Tables> tables = pakc::buildCollection({args[2], 0}, files, error);
    if (!tables) {
        std::fprintf(stderr, "fuzzseeds: %s\n", error.c_str());
        return 1;
    }
    std::string seed(1, '\1');
    putBe32(seed, tables->tree.size());
    putBe32(seed, tables->names.size());
    seed.append(tables->tree.begin(), tables->tree.end());
    seed.append(tables->names.begin(), tables->names.end());
    seed.append(tables->data.begin(), tables->data.end());
    return writeFile(args[1], seed) ? 0 : 1;
}
