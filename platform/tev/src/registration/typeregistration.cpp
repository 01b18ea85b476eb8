// Registration kinds 6 (compiled-unit cache hook) and 7 (type with revisions).
#include "registrationdata.h"

#include <orva/core/ovmetaobject.h>

#include <cstdlib>
#include <cstring>

using namespace OvTevPrivate;

namespace {

// Takes the fallback for a missing or empty value and for one with trailing characters: "527"
// gives 527, "2.15" stops at the dot and gives the fallback.
int classInfoNumber(const OvMetaObject* mo, const char* name, int fallback)
{
    const char* value = mo ? mo->classInfoValue(name) : nullptr;
    if (!value || !*value) return fallback;
    char* end = nullptr;
    const long n = std::strtol(value, &end, 10);
    return *end == '\0' ? static_cast<int>(n) : fallback;
}

// A revision without a minor version is written with a star, as in "2.*".
std::string versionText(OvTevTypeRevision v)
{
    return std::to_string(v.majorVersion) + "." + (v.hasMinorVersion() ? std::to_string(v.minorVersion) : std::string("*"));
}

int registerTypeAndRevisions(const RegisterTypeAndRevisions& record)
{
    if (record.structVersion < 3 || !record.metaObject || !record.uri) return -1;
    const OvMetaObject* info = record.classInfoMetaObject ? record.classInfoMetaObject : record.metaObject;
    RegisteredType type;
    type.uri = record.uri;
    if (const char* element = info->classInfoValue("TEV.Element"); element && std::strcmp(element, "anonymous") != 0)
        type.elementName = element;
    type.addedInVersion = classInfoNumber(info, "TEV.AddedInVersion", 0);
    type.record = record;
    // The engine gives registered types their ids now.
    if (record.typeId.isValid()) record.typeId.id();
    if (record.listId.isValid()) record.listId.id();

    int index = 0;
    {
        RegistrationData& d = registrationData();
        std::lock_guard guard(d.lock);
        RegisteredType* slot = nullptr;
        for (RegisteredType& t : d.types)
            if (t.record.metaObject == record.metaObject && t.uri == type.uri &&
                t.record.version == record.version) {
                slot = &t; // registering again replaces the earlier registration
                break;
            }
        if (!slot) slot = &d.types.emplace_back();
        *slot = std::move(type);
        slot->record.uri = slot->uri.c_str();
        for (std::size_t i = 0; i < d.types.size(); ++i)
            if (&d.types[i] == slot) index = static_cast<int>(i);
    }
    if (record.typeIdsToFill) record.typeIdsToFill->push_back(index);
    journal(std::string("tevregister 7 ") + record.metaObject->className() + " " + record.uri + " " +
            versionText(record.version));
    return index;
}

} // namespace

// The kind alone decides how `data` is read, so it must match the structure passed. Null data and
// unsupported kinds give -1.
int OvTevPrivate::tevregister(RegistrationType type, void* data)
{
    if (!data) return -1;
    switch (type) {
    case TypeAndRevisionsRegistration:
        return registerTypeAndRevisions(*static_cast<const RegisterTypeAndRevisions*>(data));
    case TevUnitCacheHookRegistration: {
        const auto* hook = static_cast<const RegisterTevUnitCacheHook*>(data);
        if (hook->structVersion != 0 || !hook->lookupCachedTevUnit) return -1;
        {
            RegistrationData& d = registrationData();
            std::lock_guard guard(d.lock);
            d.cacheHooks.push_back(hook->lookupCachedTevUnit);
        }
        journal("tevregister 6 cache hook");
        return 0;
    }
    default:
        journal("tevregister " + std::to_string(int(type)) + " refused: kind not supported");
        return -1;
    }
}

void OvTevPrivate::tevunregister(RegistrationType type, std::uintptr_t data)
{
    RegistrationData& d = registrationData();
    switch (type) {
    case TevUnitCacheHookRegistration: {
        bool removed = false;
        {
            std::lock_guard guard(d.lock);
            auto function = reinterpret_cast<TevUnitCacheLookupFunction>(data);
            for (auto it = d.cacheHooks.rbegin(); it != d.cacheHooks.rend(); ++it)
                if (*it == function) {
                    d.cacheHooks.erase(std::next(it).base());
                    removed = true;
                    break;
                }
        }
        journal(removed ? "tevunregister 6 cache hook" : "tevunregister 6 cache hook: not registered");
        return;
    }
    case TypeAndRevisionsRegistration: {
        const auto* metaObject = reinterpret_cast<const OvMetaObject*>(data);
        std::string name = "?";
        {
            std::lock_guard guard(d.lock);
            for (RegisteredType& t : d.types)
                if (t.record.metaObject == metaObject) {
                    name = metaObject->className();
                    t = RegisteredType{};
                }
        }
        journal("tevunregister 7 " + name);
        return;
    }
    default:
        journal("tevunregister " + std::to_string(int(type)) + " refused: kind not supported");
        return;
    }
}

std::vector<RegisteredType> OvTevPrivate::registeredTypes(std::string_view uri)
{
    RegistrationData& d = registrationData();
    std::lock_guard guard(d.lock);
    std::vector<RegisteredType> out;
    for (const RegisteredType& t : d.types)
        if (t.record.metaObject && t.uri == uri) {
            out.push_back(t);
            out.back().record.uri = nullptr; // the copy's own string
        }
    for (RegisteredType& t : out) t.record.uri = t.uri.c_str();
    return out;
}

const CachedTevUnit* OvTevPrivate::findCachedTevUnit(const OvUrl& url)
{
    std::vector<TevUnitCacheLookupFunction> hooks;
    {
        RegistrationData& d = registrationData();
        std::lock_guard guard(d.lock);
        // Works on a copy so that the hooks run without the lock and may register or remove hooks
        // themselves.
        hooks = d.cacheHooks;
    }
    // Asks the newest hook first; the first unit found wins, and null means that no hook knows the
    // url.
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it)
        if (const CachedTevUnit* unit = (*it)(url)) return unit;
    return nullptr;
}
