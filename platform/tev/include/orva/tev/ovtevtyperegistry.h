#pragma once
// The types that libraries of native code offer to documents, by module, name and version,
// and the modules they register.

#include <orva/tev/ovtevmoduledescription.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class OvMetaObject;
class OvObject;

struct OvTevNativeType {
    std::string module;
    std::string name;              // the element name documents use; empty for attached-only types
    OvTevVersion version;          // the version the type was added in
    const OvMetaObject* metaObject = nullptr;
    std::function<OvObject*()> create; // null: not creatable
    std::string noCreationReason;
    OvObject* (*attachedProperties)(OvObject*) = nullptr;
    const OvMetaObject* attachedMetaObject = nullptr;
};

namespace OvTevTypeRegistry {
// Runs `initializer` the first time the module is looked up. Libraries call this from static
// initialisers, when the meta-objects of their other files may not exist yet.
void registerModuleInitializer(std::string_view module, void (*initializer)());
void registerModule(std::string_view module, int major, int minor);
bool hasModule(std::string_view module);
void registerType(OvTevNativeType type);
// Removes every type registered with this meta-object (unloading a library).
void unregisterType(const OvMetaObject* metaObject);
// The best type of that name visible to an import of `version`: the highest version allowed.
const OvTevNativeType* find(std::string_view module, std::string_view name, OvTevVersion version);
// The registered type whose meta-object this is, or null.
const OvTevNativeType* findByMetaObject(const OvMetaObject* metaObject);
}
