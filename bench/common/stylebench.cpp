#include "stylebench.h"

#include <orva/controlsimpl/ovsorniconlabel.h>
#include <orva/templates/ovsorntemplatesmodule.h>

#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

OvTevEngine& styleBenchEngine() {
    static OvTevEngine* engine = [] {
        ovSornRegisterTemplatesModule();
        ovSornRegisterControlsImplModule();
        auto* made = new OvTevEngine;
        made->importPaths().append(OSTREL_BUILD_IMPORT_DIR);
        return made;
    }();
    return *engine;
}

OvTevComponent* compileStyleDocument(benchmark::State& state, const std::string& name,
                                     const std::string& document) {
    std::string base = name;
    for (char& c : base)
        if (c == '/' || c == ' ') c = '-';
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("ostrel-bench-" + std::to_string(::getpid()) + "-" + base + ".tev");
    std::ofstream(file) << document;
    std::string error;
    OvTevComponent* component =
        styleBenchEngine().component(OvUrl::fromLocalFile(OvString(file.c_str())), error);
    std::filesystem::remove(file);
    if (!component) state.SkipWithError(error.c_str());
    return component;
}

double heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd);
}
