#pragma once
// An engine that imports the style module through its plugin, and the control documents of
// the module folder made from their compiled units.

#include <orva/tev/ovtevengine.h>

#include <memory>
#include <string>
#include <vector>

// The units the build produced, in the module description's order.
std::vector<std::string> aotUnitNames();
// "pak:/orva/imports/OrvaSorn/Controls/Ostrel/<name>.tev"
std::string aotUnitUrl(const std::string& name);

// Registers the scene, template and impl modules and makes an engine that finds the style
// module in the build's import folder. `useCache`: ask the compiled-unit cache hook.
std::unique_ptr<OvTevEngine> aotMakeEngine(bool useCache = true);
// Makes the document of a control from its unit; loads the plugin on first use.
OvObject* aotMakeControl(OvTevEngine& engine, const std::string& name, std::string& error);
