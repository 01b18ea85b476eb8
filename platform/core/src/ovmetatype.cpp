#include <orva/core/ovmetatype.h>

#include <orva/core/ovobject.h>
#include <orva/core/ovvariant.h>

#include <map>
#include <mutex>
#include <shared_mutex>
#include <string_view>
#include <unordered_map>

namespace {

struct Registry {
    std::shared_mutex lock;
    std::unordered_map<std::string, const OvMetaTypeInterface*> byName;
    std::map<int, const OvMetaTypeInterface*> byId;
    int nextId = OvMetaType::FirstUserType;
};

Registry& registry() {
    static Registry* r = new Registry; // outlives every static that unregisters nothing
    return *r;
}

template <typename T> OvMetaTypeInterface builtinInterface(int id, const char* name) {
    auto iface = OvMetaTypePrivate::makeInterface<T>(name, 0, nullptr);
    iface.typeId.store(id);
    return iface;
}

OvMetaTypeInterface voidInterface() {
    return OvMetaTypeInterface{OvMetaType::Void,
                               "void",
                               0,
                               1,
                               0,
                               nullptr,
                               [](void*) {},
                               [](void*, const void*) {},
                               [](void*) {},
                               [](const void*, const void*) { return true; }};
}

struct Builtins {
    OvMetaTypeInterface voidType = voidInterface();
    OvMetaTypeInterface boolType = builtinInterface<bool>(OvMetaType::Bool, "bool");
    OvMetaTypeInterface intType = builtinInterface<int>(OvMetaType::Int, "int");
    OvMetaTypeInterface doubleType = builtinInterface<double>(OvMetaType::Double, "double");
    OvMetaTypeInterface stringType =
        builtinInterface<OvString>(OvMetaType::OvStringType, "OvString");
    OvMetaTypeInterface bytesType =
        builtinInterface<OvByteArray>(OvMetaType::OvByteArrayType, "OvByteArray");
    OvMetaTypeInterface urlType = builtinInterface<OvUrl>(OvMetaType::OvUrlType, "OvUrl");
    OvMetaTypeInterface variantType =
        builtinInterface<OvVariant>(OvMetaType::OvVariantType, "OvVariant");
    OvMetaTypeInterface objectType = [] {
        auto iface = OvMetaTypePrivate::makeInterface<OvObject*>(
            "OvObject*", OvMetaTypeInterface::PointerToOvObject, &OvObject::staticMetaObject);
        iface.typeId.store(OvMetaType::OvObjectStar);
        return iface;
    }();
    OvMetaTypeInterface mapType = [] {
        auto iface = OvMetaTypePrivate::makeInterface<OvVariantMap>("OvVariantMap", 0, nullptr);
        iface.typeId.store(OvMetaType::OvVariantMapType);
        return iface;
    }();
    OvMetaTypeInterface listType = [] {
        auto iface = OvMetaTypePrivate::makeInterface<OvList<OvVariant>>(
            "OvList<OvVariant>", OvMetaTypeInterface::IsList, nullptr);
        iface.typeId.store(OvMetaType::OvVariantList);
        return iface;
    }();

    Builtins() {
        auto& r = registry();
        for (const OvMetaTypeInterface* i :
             {&voidType, &boolType, &intType, &doubleType, &stringType, &bytesType, &urlType,
              &variantType, &objectType, &listType, &mapType}) {
            r.byName.emplace(i->name, i);
            r.byId.emplace(i->typeId.load(), i);
        }
        r.byName.emplace("OvVariantList", &listType);
    }
};

Builtins& builtins() {
    static Builtins* b = new Builtins;
    return *b;
}

} // namespace

const OvMetaTypeInterface* OvMetaTypePrivate::builtin(int id) {
    Builtins& b = builtins();
    switch (id) {
    case OvMetaType::Void:
        return &b.voidType;
    case OvMetaType::Bool:
        return &b.boolType;
    case OvMetaType::Int:
        return &b.intType;
    case OvMetaType::Double:
        return &b.doubleType;
    case OvMetaType::OvStringType:
        return &b.stringType;
    case OvMetaType::OvByteArrayType:
        return &b.bytesType;
    case OvMetaType::OvUrlType:
        return &b.urlType;
    case OvMetaType::OvVariantType:
        return &b.variantType;
    case OvMetaType::OvObjectStar:
        return &b.objectType;
    case OvMetaType::OvVariantList:
        return &b.listType;
    case OvMetaType::OvVariantMapType:
        return &b.mapType;
    default:
        return nullptr;
    }
}

std::string OvMetaTypePrivate::objectPointerName(const OvMetaObject* metaObject) {
    return std::string(metaObject->className()) + "*";
}

OvMetaType::OvMetaType(int id) {
    builtins();
    Registry& r = registry();
    std::shared_lock guard(r.lock);
    auto it = r.byId.find(id);
    if (it != r.byId.end()) d = it->second;
}

OvMetaType OvMetaType::fromName(OvByteArrayView name) {
    builtins();
    Registry& r = registry();
    std::shared_lock guard(r.lock);
    auto it = r.byName.find(std::string(name.view()));
    return it == r.byName.end() ? OvMetaType() : OvMetaType(it->second);
}

int OvMetaType::registerType(const OvMetaTypeInterface* iface) {
    if (!iface) return 0;
    builtins();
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
    auto* iface = new OvMetaTypeInterface(OvMetaTypePrivate::makeInterface<OvObject*>(
        name, OvMetaTypeInterface::PointerToOvObject, metaObject));
    registerType(iface);
    return fromName(std::string_view(name));
}

OvMetaTypeInterface::~OvMetaTypeInterface() {
    if (typeId.load() == 0) return;
    Registry& r = registry();
    std::unique_lock guard(r.lock);
    auto named = r.byName.find(name);
    if (named != r.byName.end() && named->second == this) r.byName.erase(named);
    auto numbered = r.byId.find(typeId.load());
    if (numbered != r.byId.end() && numbered->second == this) r.byId.erase(numbered);
}

int OvMetaType::id() const {
    if (!d) return 0;
    if (int id = d->typeId.load(std::memory_order_acquire)) return id;
    return registerType(d);
}
