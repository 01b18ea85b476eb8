#include "enginedata.h"

bool OvTevEnginePrivate::loadPlugin(const OvTevModuleDescription& description, std::string& error)
{
    if (OvTevTypeRegistry::hasModule(description.module)) return true; // linked in and registered
    error = "module \"" + description.module + "\" needs the plugin \"" + description.plugin + "\", which cannot be loaded here";
    return false;
}

std::shared_ptr<OvTevCompiledComponent> OvTevEnginePrivate::fromUnitCache(const OvUrl&, std::string&)
{
    return nullptr;
}
