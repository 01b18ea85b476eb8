/*
 * Maps type ids and names to interface records, handing out ids for types that have none. Built-in
 * types live in a constant array which is searched without a lock. Other types go through one
 * process-wide registry, whose two maps and id counter share a reader-writer lock. An interface
 * gets its id at its first registration, which id() triggers on demand, and keeps it in its own
 * atomic field so that later calls skip the registry. Names decide identity: two records of one
 * name end up with one id.
 */
#include <orva/core/ovmetatype.h>

#include <orva/core/ovobject.h>
#include <orva/core/ovvariant.h>

#include <map>
#include <mutex>
#include <shared_mutex>
#include <string_view>
#include <unordered_map>

namespace {

using namespace OvMetaTypePrivate;

// The built-in types' names, by slot.
constexpr std::string_view builtinNames[BuiltinCount] = {
    "void",         "bool",  "int",       "double",    "OvString",
    "OvByteArray",  "OvUrl", "OvVariant", "OvObject*", "OvList<OvVariant>",
    "OvVariantMap",
};

// The order must follow the slot constants, because the name table and the lookups below index
// both arrays by slot. Constant initialisation makes the records usable from other static
// initialisers; for OvObject* only the address of the meta-object is taken, so it need not be
// built yet. The void record has size 0 and operations that do nothing.
constinit const OvMetaTypeInterface builtinRecords[BuiltinCount] = {
    {OvMetaType::Void, builtinNames[VoidSlot].data(), 0, 1, 0, nullptr, [](void*) {},
     [](void*, const void*) {}, [](void*) {}, [](const void*, const void*) { return true; }},
    makeInterface<bool>(builtinNames[BoolSlot].data(), 0, nullptr, OvMetaType::Bool),
    makeInterface<int>(builtinNames[IntSlot].data(), 0, nullptr, OvMetaType::Int),
    makeInterface<double>(builtinNames[DoubleSlot].data(), 0, nullptr, OvMetaType::Double),
    makeInterface<OvString>(builtinNames[StringSlot].data(), 0, nullptr, OvMetaType::OvStringType),
    makeInterface<OvByteArray>(builtinNames[ByteArraySlot].data(), 0, nullptr,
                               OvMetaType::OvByteArrayType),
    makeInterface<OvUrl>(builtinNames[UrlSlot].data(), 0, nullptr, OvMetaType::OvUrlType),
    makeInterface<OvVariant>(builtinNames[VariantSlot].data(), 0, nullptr,
                             OvMetaType::OvVariantType),
    makeInterface<OvObject*>(builtinNames[ObjectSlot].data(),
                             OvMetaTypeInterface::PointerToOvObject, &OvObject::staticMetaObject,
                             OvMetaType::OvObjectStar),
    makeInterface<OvList<OvVariant>>(builtinNames[VariantListSlot].data(),
                                     OvMetaTypeInterface::IsList, nullptr,
                                     OvMetaType::OvVariantList),
    makeInterface<OvVariantMap>(builtinNames[VariantMapSlot].data(), 0, nullptr,
                                OvMetaType::OvVariantMapType),
};

} // namespace

constinit const OvMetaTypeInterface* const OvMetaTypePrivate::builtinTypes = builtinRecords;

namespace {

// The built-in types are found in their constant records, not in the registry's tables: the
// registry then costs nothing to set up.
const OvMetaTypeInterface* builtinNamed(std::string_view name) {
    for (int slot = 0; slot < BuiltinCount; ++slot)
        if (name == builtinNames[slot]) return &builtinRecords[slot];
    // A second spelling of the list type: "OvVariantList" and "OvList<OvVariant>" yield the same
    // record and so the same id.
    if (name == "OvVariantList") return &builtinRecords[VariantListSlot];
    return nullptr;
}

// Searches by id instead of indexing, so ids need not equal slots. An id that no record carries
// gives null.
const OvMetaTypeInterface* builtinNumbered(int id) {
    for (const OvMetaTypeInterface& i : builtinRecords)
        if (i.typeId.load(std::memory_order_relaxed) == id) return &i;
    return nullptr;
}

// The types libraries register, by name and by id.
struct Registry {
    // Guards the three members below: lookups take it shared, registering and unregistering take
    // it exclusively.
    std::shared_mutex lock;
    std::unordered_map<std::string, const OvMetaTypeInterface*> byName;
    std::map<int, const OvMetaTypeInterface*> byId;
    // Only ever increased, so an id is not given out again after its type is unregistered.
    int nextId = OvMetaType::FirstUserType;
};

Registry& registry() {
    static Registry* r = new Registry; // outlives every static that unregisters nothing
    return *r;
}

} // namespace

// The class name plus a star, so "OvObject" gives "OvObject*", the very name of the built-in
// record.
std::string OvMetaTypePrivate::objectPointerName(const OvMetaObject* metaObject) {
    return std::string(metaObject->className()) + "*";
}

OvMetaType::OvMetaType(int id) {
    // Ids below FirstUserType are answered from the constant records without touching the registry
    // or its lock.
    if (id < FirstUserType) {
        d = id == UnknownType ? nullptr : builtinNumbered(id);
        return;
    }
    Registry& r = registry();
    std::shared_lock guard(r.lock);
    auto it = r.byId.find(id);
    if (it != r.byId.end()) d = it->second;
}

// Only looks up and never registers: an unknown name gives an invalid type. Built-in names are
// tried first, so a registered type can't replace one.
OvMetaType OvMetaType::fromName(OvByteArrayView name) {
    if (const OvMetaTypeInterface* builtin = builtinNamed(name.view())) return OvMetaType(builtin);
    Registry& r = registry();
    std::shared_lock guard(r.lock);
    auto it = r.byName.find(std::string(name.view()));
    return it == r.byName.end() ? OvMetaType() : OvMetaType(it->second);
}

int OvMetaType::registerType(const OvMetaTypeInterface* iface) {
    if (!iface) return 0;
    // The fast path takes no lock. This acquire pairs with the release stores below.
    if (int id = iface->typeId.load(std::memory_order_acquire)) return id;
    Registry& r = registry();
    std::unique_lock guard(r.lock);
    // Asked again under the lock, since another thread may have registered the same record after
    // the first test. The lock gives the ordering, so relaxed is enough.
    if (int id = iface->typeId.load(std::memory_order_relaxed)) return id;
    if (const OvMetaTypeInterface* builtin = builtinNamed(iface->name)) {
        // A record of a built-in type's name shares the built-in id.
        const int id = builtin->typeId.load(std::memory_order_relaxed);
        iface->typeId.store(id, std::memory_order_release);
        return id;
    }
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
    // Published only after both maps hold the entry, so a thread that sees the id can also find
    // the type by it.
    iface->typeId.store(id, std::memory_order_release);
    return id;
}

OvMetaType OvMetaType::registerObjectPointer(const OvMetaObject* metaObject) {
    const std::string name = OvMetaTypePrivate::objectPointerName(metaObject);
    // For the meta-object of OvObject itself this finds the built-in record, and nothing is
    // allocated.
    if (OvMetaType existing = fromName(std::string_view(name)); existing.isValid()) return existing;
    // Kept until the process ends: the meta-object's library may outlive any one caller.
    auto* record = new OvMetaTypeRecord(
        name,
        makeInterface<OvObject*>(nullptr, OvMetaTypeInterface::PointerToOvObject, metaObject));
    registerType(record->iface());
    // Looked up again instead of returning the new record: if two threads get here with one name,
    // the second record merely shares the first one's id, and both callers receive the first
    // record.
    return fromName(std::string_view(name));
}

void OvMetaTypePrivate::unregisterType(const OvMetaTypeInterface* iface) {
    if (iface->typeId.load() == 0) return;
    Registry& r = registry();
    std::unique_lock guard(r.lock);
    auto named = r.byName.find(iface->name);
    // The entries are erased only if they point to this very record. One that merely shares the id
    // of an earlier record of its name must leave that record registered.
    if (named != r.byName.end() && named->second == iface) r.byName.erase(named);
    auto numbered = r.byId.find(iface->typeId.load());
    if (numbered != r.byId.end() && numbered->second == iface) r.byId.erase(numbered);
}

int OvMetaType::id() const {
    if (!d) return 0;
    if (int id = d->typeId.load(std::memory_order_acquire)) return id;
    return registerType(d);
}
