// Registration kinds 6 (compiled-unit cache hook) and 7 (type with revisions).
#include "registrationdata.h"

#include <orva/core/ovmetaobject.h>
#include <orva/tev/ovtevtyperegistry.h>

#include <cstdlib>
#include <cstring>

using namespace OvTevPrivate;

namespace {

int classInfoNumber(const OvMetaObject* mo, const char* name, int fallback) {
    const char* value = mo ? mo->classInfoValue(name) : nullptr;
    if (!value || !*value) return fallback;
    char* end = nullptr;
    const long n = std::strtol(value, &end, 10);
    return *end == '\0' ? static_cast<int>(n) : fallback;
}

std::string versionText(OvTevTypeRevision v) {
    return std::to_string(v.majorVersion) + "." +
           (v.hasMinorVersion() ? std::to_string(v.minorVersion) : std::string("*"));
}

// The type a record stands for: the class information gives its element name, whether it can
// be created and the version it was added in; it is seen up to the record's major version.
OvTevNativeType nativeType(const RegisterTypeAndRevisions& record) {
    const OvMetaObject* info =
        record.classInfoMetaObject ? record.classInfoMetaObject : record.metaObject;
    OvTevNativeType native;
    native.module = record.uri;
    if (const char* element = info->classInfoValue("TEV.Element");
        element && std::strcmp(element, "anonymous") != 0)
        native.name = element;
    const int major = record.version.majorVersion;
    const int minor = record.version.hasMinorVersion() ? record.version.minorVersion : 0;
    const int addedIn = classInfoNumber(info, "TEV.AddedInVersion", 0);
    native.version =
        addedIn > 0 ? OvTevVersion{addedIn >> 8, addedIn & 0xFF} : OvTevVersion{major, minor};
    native.lastMajor = major;
    native.metaObject = record.metaObject;
    auto kept = std::make_shared<RegisterTypeAndRevisions>(record);
    kept->uri = nullptr; // the module's name is the type's `module`
    const char* creatable = info->classInfoValue("TEV.Creatable");
    if (record.create && !(creatable && std::string_view(creatable) == "false")) {
        native.create = [kept] { return createElement(*kept); };
    } else {
        const char* reason = info->classInfoValue("TEV.UncreatableReason");
        native.noCreationReason = reason && *reason ? reason : "it can only be attached";
    }
    native.attachedProperties = record.attachedPropertiesFunction;
    native.attachedMetaObject = record.attachedPropertiesMetaObject;
    native.record = std::move(kept);
    return native;
}

int registerTypeAndRevisions(const RegisterTypeAndRevisions& record) {
    if (record.structVersion < 3 || !record.metaObject || !record.uri) return -1;
    // The engine gives registered types their ids now.
    if (record.typeId.isValid()) record.typeId.id();
    if (record.listId.isValid()) record.listId.id();
    const int index = OvTevTypeRegistry::registerType(nativeType(record));
    if (record.typeIdsToFill) record.typeIdsToFill->push_back(index);
    journalLine([&] {
        return std::string("tevregister 7 ") + record.metaObject->className() + " " + record.uri +
               " " + versionText(record.version);
    });
    return index;
}

} // namespace

int OvTevPrivate::tevregister(RegistrationType type, void* data) {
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

void OvTevPrivate::tevunregister(RegistrationType type, std::uintptr_t data) {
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
        journal(removed ? "tevunregister 6 cache hook"
                        : "tevunregister 6 cache hook: not registered");
        return;
    }
    case TypeAndRevisionsRegistration: {
        const auto* metaObject = reinterpret_cast<const OvMetaObject*>(data);
        const bool removed = OvTevTypeRegistry::unregisterRecordTypes(metaObject);
        journal("tevunregister 7 " + std::string(removed ? metaObject->className() : "?"));
        return;
    }
    default:
        journal("tevunregister " + std::to_string(int(type)) + " refused: kind not supported");
        return;
    }
}

const CachedTevUnit* OvTevPrivate::findCachedTevUnit(const OvUrl& url) {
    std::vector<TevUnitCacheLookupFunction> hooks;
    {
        RegistrationData& d = registrationData();
        std::lock_guard guard(d.lock);
        hooks = d.cacheHooks;
    }
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it)
        if (const CachedTevUnit* unit = (*it)(url)) return unit;
    return nullptr;
}
