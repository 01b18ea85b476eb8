#include "stylebench.h"

#include <orva/controlsimpl/ovsorniconlabel.h>
#include <orva/templates/ovsorntemplatesmodule.h>

#include <malloc.h>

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

std::unique_ptr<OvTevComponent> compileStyleDocument(benchmark::State& state,
                                                     const std::string& name,
                                                     const std::string& document) {
    return compileDocument(state, styleBenchEngine(), name, document);
}

double heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd);
}
