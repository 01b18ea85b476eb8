#include <orva/tev/ovtevextensionplugin.h>

#include <cstring>

const OvMetaObject OvTevExtensionPlugin::staticMetaObject =
    OvMetaObjectBuilder("OvTevExtensionPlugin", &OvObject::staticMetaObject).build();

OvTevExtensionPlugin::OvTevExtensionPlugin(OvObject* parent) : OvObject(parent) {}

OvTevExtensionPlugin::~OvTevExtensionPlugin() = default;

const OvMetaObject* OvTevExtensionPlugin::metaObject() const {
    if (OvDynamicMetaObjectData* d = dynamicMetaObject())
        return d->toDynamicMetaObject(const_cast<OvTevExtensionPlugin*>(this));
    return &staticMetaObject;
}

void* OvTevExtensionPlugin::orva_metacast(const char* className) {
    if (!className) return nullptr;
    if (std::strcmp(className, "OvTevExtensionPlugin") == 0) return this;
    if (std::strcmp(className, OvTevExtensionInterface_iid) == 0)
        return static_cast<OvTevExtensionInterface*>(this);
    return OvObject::orva_metacast(className);
}

int OvTevExtensionPlugin::orva_metacall(OvMetaObject::Call call, int id, void** argv) {
    return OvObject::orva_metacall(call, id, argv);
}

void OvTevExtensionPlugin::registerTypes(const char*) {}
void OvTevExtensionPlugin::unregisterTypes() {}
void OvTevExtensionPlugin::initializeEngine(OvTevEngine*, const char*) {}

OvTevExtensionInterface* ovtev_extension_interface(OvObject* plugin) {
    return plugin ? static_cast<OvTevExtensionInterface*>(
                        plugin->orva_metacast(OvTevExtensionInterface_iid))
                  : nullptr;
}
