#include <orva/core/ovmetatype.h>

#include <orva/core/ovobject.h>
#include <orva/core/ovvariant.h>

#include <map>
#include <mutex>
#include <shared_mutex>
#include <string_view>
#include <unordered_map>

namespace {

constinit const OvMetaTypeInterface builtinRecords[OvMetaTypePrivate::BuiltinCount] = {
    {OvMetaType::Void, "void", 0, 1, 0, nullptr, [](void*) {}, [](void*, const void*) {},
     [](void*) {}, [](const void*, const void*) { return true; }},
    OvMetaTypePrivate::makeInterface<bool>("bool", 0, nullptr, OvMetaType::Bool),
    OvMetaTypePrivate::makeInterface<int>("int", 0, nullptr, OvMetaType::Int),
    OvMetaTypePrivate::makeInterface<double>("double", 0, nullptr, OvMetaType::Double),
    OvMetaTypePrivate::makeInterface<OvString>("OvString", 0, nullptr, OvMetaType::OvStringType),
    OvMetaTypePrivate::makeInterface<OvByteArray>("OvByteArray", 0, nullptr,
                                                  OvMetaType::OvByteArrayType),
    OvMetaTypePrivate::makeInterface<OvUrl>("OvUrl", 0, nullptr, OvMetaType::OvUrlType),
    OvMetaTypePrivate::makeInterface<OvVariant>("OvVariant", 0, nullptr, OvMetaType::OvVariantType),
    OvMetaTypePrivate::makeInterface<OvObject*>("OvObject*", OvMetaTypeInterface::PointerToOvObject,
                                                &OvObject::staticMetaObject,
                                                OvMetaType::OvObjectStar),
    OvMetaTypePrivate::makeInterface<OvList<OvVariant>>(
        "OvList<OvVariant>", OvMetaTypeInterface::IsList, nullptr, OvMetaType::OvVariantList),
    OvMetaTypePrivate::makeInterface<OvVariantMap>("OvVariantMap", 0, nullptr,
                                                   OvMetaType::OvVariantMapType),
};

} // namespace

constinit const OvMetaTypeInterface* const OvMetaTypePrivate::builtinTypes = builtinRecords;

namespace {

struct Registry {
    Registry() {
        for (const OvMetaTypeInterface& i : builtinRecords) {
            byName.emplace(i.name, &i);
            byId.emplace(i.typeId.load(), &i);
        }
        byName.emplace("OvVariantList", &builtinRecords[OvMetaTypePrivate::VariantListSlot]);
    }
    std::shared_mutex lock;
    std::unordered_map<std::string, const OvMetaTypeInterface*> byName;
    std::map<int, const OvMetaTypeInterface*> byId;
    int nextId = OvMetaType::FirstUserType;
};

Registry& registry() {
    static Registry* r = new Registry; // outlives every static that unregisters nothing
    return *r;
}

} // namespace

std::string OvMetaTypePrivate::objectPointerName(const OvMetaObject* metaObject) {
    return std::string(metaObject->className()) + "*";
}

OvMetaType::OvMetaType(int id) {
    Registry& r = registry();
    std::shared_lock guard(r.lock);
    auto it = r.byId.find(id);
    if (it != r.byId.end()) d = it->second;
}

OvMetaType OvMetaType::fromName(OvByteArrayView name) {
    Registry& r = registry();
    std::shared_lock guard(r.lock);
    auto it = r.byName.find(std::string(name.view()));
    return it == r.byName.end() ? OvMetaType() : OvMetaType(it->second);
}

int OvMetaType::registerType(const OvMetaTypeInterface* iface) {
    if (!iface) return 0;
    if (int id = iface->typeId.load(std::memory_order_acquire)) return id;
    Registry& r = registry();
    std::unique_lock guard(r.lock);
    if (int id = iface->typeId.load(std::memory_order_relaxed)) return id;
    auto named = r.byName.find(iface->name);
    if (named != r.byName.end() && named->second != iface) {
        // Another interface of the same name registered first: share its id.
        int id = named->second->typeId.load();
        iface->typeId.store(id, std::memory_order_release);
        return id;
    }
    int id = r.nextId++;
    r.byName.emplace(iface->name, iface);
    r.byId.emplace(id, iface);
    iface->typeId.store(id, std::memory_order_release);
    return id;
}

OvMetaType OvMetaType::registerObjectPointer(const OvMetaObject* metaObject) {
    const std::string name = OvMetaTypePrivate::objectPointerName(metaObject);
    if (OvMetaType existing = fromName(std::string_view(name)); existing.isValid()) return existing;
    // Kept until the process ends: the meta-object's library may outlive any one caller.
    auto* record = new OvMetaTypeRecord(
        name, OvMetaTypePrivate::makeInterface<OvObject*>(
                  nullptr, OvMetaTypeInterface::PointerToOvObject, metaObject));
    registerType(record->iface());
    return fromName(std::string_view(name));
}

void OvMetaTypePrivate::unregisterType(const OvMetaTypeInterface* iface) {
    if (iface->typeId.load() == 0) return;
    Registry& r = registry();
    std::unique_lock guard(r.lock);
    auto named = r.byName.find(iface->name);
    if (named != r.byName.end() && named->second == iface) r.byName.erase(named);
    auto numbered = r.byId.find(iface->typeId.load());
    if (numbered != r.byId.end() && numbered->second == iface) r.byId.erase(numbered);
}

int OvMetaType::id() const {
    if (!d) return 0;
    if (int id = d->typeId.load(std::memory_order_acquire)) return id;
    return registerType(d);
}
