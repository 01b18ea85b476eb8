#include "support.h"

#include <orva/controlsimpl/ovsorniconlabel.h>
#include <orva/templates/ovsorntemplatesmodule.h>

std::vector<std::string> aotUnitNames() {
    std::vector<std::string> names;
#define OSTREL_UNIT(name) names.push_back(#name);
#include "ostrelunits.inc"
#undef OSTREL_UNIT
    return names;
}

std::string aotUnitUrl(const std::string& name) {
    return "pak:/orva/imports/OrvaSorn/Controls/Ostrel/" + name + ".tev";
}

std::unique_ptr<OvTevEngine> aotMakeEngine(bool useCache) {
    ovSornRegisterTemplatesModule();
    ovSornRegisterControlsImplModule();
    auto engine = std::make_unique<OvTevEngine>();
    engine->importPaths().append(OSTREL_BUILD_IMPORT_DIR);
    engine->setUnitCacheEnabled(useCache);
    return engine;
}

OvObject* aotMakeControl(OvTevEngine& engine, const std::string& name, std::string& error) {
    // Importing the module loads the plugin, which registers the resources and the hook.
    const std::string source = "import OrvaSorn\nimport OrvaSorn.Controls.Ostrel\nItem {}\n";
    OvObject* loader =
        engine.createFromSource(source, OvUrl(OvString("file:///aot-test/Loader.tev")), error);
    if (!loader) return nullptr;
    delete loader;
    return engine.create(OvUrl(OvString(aotUnitUrl(name).c_str())), error);
}
