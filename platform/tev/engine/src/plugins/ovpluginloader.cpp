#include <orva/tev/ovpluginloader.h>

#include <orva/core/ovobject.h>
#include <orva/tev/ovpluginmetadata.h>
#include <orva/tev/ovtevextensionplugin.h>
#include <orva/tev/ovtevregistration.h>

#include <dlfcn.h>

#include <cstring>
#include <map>
#include <mutex>

namespace {

// Loaders per open library: the last one to close it destroys the plugin object.
struct OpenLibrary {
    int loaders = 0;
    OvPointer<OvObject> instance;
};
std::mutex librariesLock;
std::map<void*, OpenLibrary>& libraries() {
    static auto* map = new std::map<void*, OpenLibrary>;
    return *map;
}

// The object file that holds `address`, or null.
const void* objectBase(const void* address) {
    Dl_info info{};
    return dladdr(address, &info) ? info.dli_fbase : nullptr;
}

} // namespace

OvPluginLoader::OvPluginLoader(std::string fileName) : m_fileName(std::move(fileName)) {}

OvPluginLoader::~OvPluginLoader() {
    unload();
}

bool OvPluginLoader::fail(std::string message) {
    m_error = "Plugin \"" + m_fileName + "\": " + std::move(message);
    return false;
}

bool OvPluginLoader::load(std::string_view uri, std::string_view className) {
    if (m_handle) return true;
    m_error.clear();
    void* handle = dlopen(m_fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        return fail(std::string("cannot be opened: ") + (why ? why : "unknown error"));
    }
    auto refuse = [&](std::string message) {
        dlclose(handle);
        return fail(std::move(message));
    };

    auto query =
        reinterpret_cast<OvPluginMetaDataFunction>(dlsym(handle, "orva_plugin_query_metadata_v2"));
    if (!query)
        return refuse("the library exports no orva_plugin_query_metadata_v2: it is not a plugin");
    if (!dlsym(handle, "orva_plugin_instance"))
        return refuse("the library exports no orva_plugin_instance");

    const OvPluginMetaDataSpan span = query();
    if (!span.data || span.size == 0) return refuse("the library returns no metadata record");
    // The record must lie inside the library, right after its magic.
    const void* base = objectBase(reinterpret_cast<const void*>(query));
    const unsigned char* magic = span.data - OvPluginMetaData::MagicSize;
    if (!base || objectBase(magic) != base || objectBase(span.data + span.size - 1) != base)
        return refuse("the metadata record lies outside the library");
    if (std::memcmp(magic, OvPluginMetaData::Magic, OvPluginMetaData::MagicSize) != 0)
        return refuse("the metadata record does not follow the magic \"OVMETADATA !\"");

    OvPluginMetaDataInfo info;
    std::string error;
    if (!decodeMetaData(span.data, span.size, info, error) ||
        !checkMetaData(info, uri, className, error))
        return refuse(error);

    m_metaData = std::move(info);
    m_handle = handle;
    std::lock_guard guard(librariesLock);
    ++libraries()[m_handle].loaders;
    return true;
}

OvObject* OvPluginLoader::instance() {
    if (!m_handle) return nullptr;
    auto create =
        reinterpret_cast<OvPluginInstanceFunction>(dlsym(m_handle, "orva_plugin_instance"));
    OvObject* object = create ? create() : nullptr;
    if (!object) {
        fail("orva_plugin_instance returned no object");
        return nullptr;
    }
    std::lock_guard guard(librariesLock);
    libraries()[m_handle].instance = object;
    return object;
}

OvObject* OvPluginLoader::import(std::string_view uri, std::string_view className,
                                 OvTevEngine* engine) {
    if (!load(uri, className)) return nullptr;
    OvObject* plugin = instance();
    if (!plugin) return nullptr;
    OvTevExtensionInterface* extension = ovtev_extension_interface(plugin);
    if (!extension) {
        fail("the plugin object does not implement " OvTevExtensionInterface_iid);
        return nullptr;
    }
    const std::string module(uri);
    OvTevPrivate::runModuleRegistration(module);
    extension->registerTypes(module.c_str());
    extension->initializeEngine(engine, module.c_str());
    return plugin;
}

void OvPluginLoader::unload() {
    if (!m_handle) return;
    OvObject* last = nullptr;
    {
        std::lock_guard guard(librariesLock);
        auto it = libraries().find(m_handle);
        if (it != libraries().end() && --it->second.loaders == 0) {
            last = it->second.instance.data();
            libraries().erase(it);
        }
    }
    delete last;
    dlclose(m_handle);
    m_handle = nullptr;
}
