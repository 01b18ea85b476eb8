#pragma once
// The one registry of the types that libraries of native code offer to documents, by module,
// name and version, and of the module versions they register. Types come in directly
// (registerType) or as the records plugins hand to OvTevPrivate::tevregister, converted once
// when they are registered.

#include <orva/tev/ovtevmoduledescription.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class OvMetaObject;
class OvObject;
namespace OvTevPrivate {
struct RegisterTypeAndRevisions;
}

struct OvTevNativeType {
    std::string module;
    std::string name;     // the element name documents use; empty for attached-only types
    OvTevVersion version; // the version the type was added in
    const OvMetaObject* metaObject = nullptr;
    std::function<OvObject*()> create; // null: not creatable
    std::string noCreationReason;
    OvObject* (*attachedProperties)(OvObject*) = nullptr;
    const OvMetaObject* attachedMetaObject = nullptr;
    int lastMajor = -1; // the last major version that has the type; -1: the major of `version`
    // The record a plugin registered the type with, as it gave it (its URI is `module`); null
    // for types registered directly.
    std::shared_ptr<const OvTevPrivate::RegisterTypeAndRevisions> record;

    // Whether an import of `import` sees the type: from `version` on, up to `lastMajor`.
    bool visibleTo(OvTevVersion import) const;
};

namespace OvTevTypeRegistry {
// Runs `initializer` the first time the module is looked up. Libraries call this from static
// initialisers, when the meta-objects of their other files may not exist yet.
void registerModuleInitializer(std::string_view module, void (*initializer)());
// Registering a version again changes nothing.
void registerModule(std::string_view module, int major, int minor);
bool hasModule(std::string_view module);
// The versions registered for a module, in the order of their first registration.
std::vector<OvTevVersion> moduleVersions(std::string_view module);
// Registers a type and returns its index. A type registered again with the same module, name,
// meta-object and versions replaces the earlier registration (keeping its index).
int registerType(OvTevNativeType type);
// Removes every type registered with this meta-object (unloading a library).
void unregisterType(const OvMetaObject* metaObject);
// Removes the types that plugin records registered with this meta-object; false when none.
bool unregisterRecordTypes(const OvMetaObject* metaObject);
// The best type of that name visible to an import of `version`: the highest version allowed.
const OvTevNativeType* find(std::string_view module, std::string_view name, OvTevVersion version);
// The type, most recently registered, that attaches objects of `attachedType`, or null.
const OvTevNativeType* findAttached(const OvMetaObject* attachedType);
// Copies of the types registered for a module, in the order of registration.
std::vector<OvTevNativeType> types(std::string_view module);
// A count that changes whenever a module or type is registered or removed: what was found while
// it stays the same is found again.
std::uint64_t generation();
} // namespace OvTevTypeRegistry
