#include "benchdocuments.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

std::unique_ptr<OvTevComponent> compileDocument(benchmark::State& state, OvTevEngine& engine,
                                                const std::string& name,
                                                const std::string& document) {
    std::string base = name;
    for (char& c : base)
        if (c == '/' || c == ' ') c = '-';
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("ostrel-bench-" + std::to_string(::getpid()) + "-" + base + ".tev");
    std::ofstream(file) << document;
    std::string error;
    std::unique_ptr<OvTevComponent> component(
        engine.component(OvUrl::fromLocalFile(OvString(file.c_str())), error));
    std::filesystem::remove(file);
    if (!component) state.SkipWithError(error.c_str());
    return component;
}
