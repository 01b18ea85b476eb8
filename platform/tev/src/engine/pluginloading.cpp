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
std::vector<std::unique_ptr<OvPluginLoader>>& loadedPlugins()
{
    static auto* loaders = new std::vector<std::unique_ptr<OvPluginLoader>>;
    return *loaders;
}

} // namespace

bool OvTevEnginePrivate::moduleIsRegistered(std::string_view uri)
{
    return OvTevTypeRegistry::hasModule(uri) || !OvTevPrivate::registeredModuleVersions(uri).empty();
}

bool OvTevEnginePrivate::loadPlugin(const OvTevModuleDescription& description, std::string& error)
{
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

const OvTevNativeType* OvTevEnginePrivate::registeredType(std::string_view uri, std::string_view name, OvTevVersion version)
{
    if (const OvTevNativeType* native = OvTevTypeRegistry::find(uri, name, version)) return native;
    // Types that libraries registered with records of their own: taken over on first use.
    for (const OvTevPrivate::RegisteredType& registered : OvTevPrivate::registeredTypes(uri)) {
        if (registered.elementName != name) continue;
        const OvTevPrivate::RegisterTypeAndRevisions& record = registered.record;
        OvTevNativeType native;
        native.module = std::string(uri);
        native.name = registered.elementName;
        native.version = OvTevVersion{record.version.majorVersion, 0};
        if (!version.allows(native.version)) continue;
        native.metaObject = record.metaObject;
        const OvMetaObject* info = record.classInfoMetaObject ? record.classInfoMetaObject : record.metaObject;
        const char* creatable = info ? info->classInfoValue("TEV.Creatable") : nullptr;
        if (record.create && !(creatable && std::string_view(creatable) == "false")) {
            OvTevPrivate::RegisterTypeAndRevisions copy = record;
            native.create = [copy] { return OvTevPrivate::createElement(copy); };
        } else {
            const char* reason = info ? info->classInfoValue("TEV.UncreatableReason") : nullptr;
            native.noCreationReason = reason && *reason ? reason : "it can only be attached";
        }
        native.attachedProperties = record.attachedPropertiesFunction;
        native.attachedMetaObject = record.attachedPropertiesMetaObject;
        OvTevTypeRegistry::registerType(std::move(native));
        return OvTevTypeRegistry::find(uri, name, version);
    }
    return nullptr;
}

std::shared_ptr<OvTevCompiledComponent> OvTevEnginePrivate::fromUnitCache(const OvUrl& url, std::string& error)
{
    const OvTevPrivate::CachedTevUnit* cached = OvTevPrivate::findCachedTevUnit(url);
    if (!cached || !cached->unit) return nullptr;
    // The unit's size is in its header; the loader checks it against the digest.
    const auto* bytes = static_cast<const uint8_t*>(cached->unit);
    uint32_t size = 0;
    std::memcpy(&size, bytes + 20, sizeof size);
    if (size < OvTevUnitHeaderSize) return nullptr;
    std::string unitError;
    auto compiled = compile(std::string_view(reinterpret_cast<const char*>(bytes), size), url, unitError);
    if (!compiled) {
        error = unitError; // a refused unit: the source is compiled instead
        return nullptr;
    }
    compiled->nativeTable = cached->aotCompiledFunctions;
    compiled->aot = ovTevAotMakeState(compiled->unit, cached->aotCompiledFunctions);
    return compiled;
}
