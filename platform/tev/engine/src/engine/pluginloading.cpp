#include "enginedata.h"

#include "aot/aotstate.h"

#include <orva/tev/ovpluginloader.h>
#include <orva/tev/ovtevregistration.h>
#include <orva/tev/ovtevunitformat.h>

#include <cstring>
#include <deque>
#include <mutex>

namespace {

// Plugins stay loaded for the rest of the process: objects of their types and what their
// registrations made may outlive every engine. Their own at-exit steps still run at exit.
std::vector<std::unique_ptr<OvPluginLoader>>& loadedPlugins() {
    static auto* loaders = new std::vector<std::unique_ptr<OvPluginLoader>>;
    return *loaders;
}

} // namespace

bool OvTevEnginePrivate::moduleIsRegistered(std::string_view uri) {
    return OvTevTypeRegistry::hasModule(uri);
}

bool OvTevEnginePrivate::loadPlugin(const OvTevModuleDescription& description, std::string& error) {
    if (moduleIsRegistered(description.module)) return true; // linked in, or loaded before
    const std::string folder = description.location.toLocalFile().toStdString();
    auto loader = std::make_unique<OvPluginLoader>(folder + "lib" + description.plugin + ".so");
    if (!loader->import(description.module, description.className, q)) {
        error = "module \"" + description.module + "\": " + loader->errorString();
        return false;
    }
    loadedPlugins().push_back(std::move(loader));
    return true;
}

std::shared_ptr<OvTevCompiledComponent> OvTevEnginePrivate::fromUnitCache(const OvUrl& url,
                                                                          std::string& error) {
    const OvTevPrivate::CachedTevUnit* cached = OvTevPrivate::findCachedTevUnit(url);
    if (!cached || !cached->unit) return nullptr;
    // The unit's size is in its header; the loader checks it against the digest.
    const auto* bytes = static_cast<const uint8_t*>(cached->unit);
    uint32_t size = 0;
    std::memcpy(&size, bytes + 20, sizeof size);
    if (size < OvTevUnitHeaderSize) return nullptr;
    std::string unitError;
    auto compiled =
        compile(std::string_view(reinterpret_cast<const char*>(bytes), size), url, unitError);
    if (!compiled) {
        error = unitError; // a refused unit: the source is compiled instead
        return nullptr;
    }
    compiled->nativeTable = cached->aotCompiledFunctions;
    compiled->aot = ovTevAotMakeState(compiled->unit, cached->aotCompiledFunctions);
    return compiled;
}
