#pragma once
// Registration of native code with the engine: module versions, types with revisions, the
// compiled-unit cache hook and the module-registration objects of plugin libraries. The
// engine keeps a journal of every registration and unregistration, in order.

#include <orva/core/ovmetatype.h>
#include <orva/core/ovobject.h>
#include <orva/tev/ovtevlistproperty.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class OvUrl;
class OvTevCustomParser;

// A module version; a minor of 0xFF stands for every minor of the major.
struct OvTevTypeRevision {
    std::uint8_t majorVersion = 0;
    std::uint8_t minorVersion = 0;
    static constexpr OvTevTypeRevision fromMajor(std::uint8_t major) { return {major, 0xFF}; }
    static constexpr OvTevTypeRevision fromVersion(std::uint8_t major, std::uint8_t minor) {
        return {major, minor};
    }
    bool hasMinorVersion() const { return minorVersion != 0xFF; }
    friend bool operator==(OvTevTypeRevision, OvTevTypeRevision) = default;
};

// Registers version major.minor of module `uri` with OvTevTypeRegistry. Returns 0.
int tevRegisterModule(const char* uri, int versionMajor, int versionMinor);

namespace OvTevPrivate {

enum RegistrationType {
    TypeRegistration = 0,
    InterfaceRegistration = 1,
    AutoParentRegistration = 2,
    SingletonRegistration = 3,
    CompositeRegistration = 4,
    CompositeSingletonRegistration = 5,
    TevUnitCacheHookRegistration = 6,
    TypeAndRevisionsRegistration = 7,
    SingletonAndRevisionsRegistration = 8,
};

using CreateIntoFunction = void (*)(void* memory, void* userdata);
using AttachedPropertiesFunc = OvObject* (*)(OvObject* object);
using ExtensionCreateFunction = OvObject* (*)(OvObject* object);
using CustomParserFactory = OvTevCustomParser* (*)();

// Kind 7: a native type and the revisions its class information names.
struct RegisterTypeAndRevisions {
    int structVersion = 0;
    OvMetaType typeId;
    OvMetaType listId;
    int objectSize = 0;
    CreateIntoFunction create = nullptr;
    void* userdata = nullptr;
    void* createValueType = nullptr;
    const char* uri = nullptr;
    OvTevTypeRevision version;
    const OvMetaObject* metaObject = nullptr;
    const OvMetaObject* classInfoMetaObject = nullptr;
    AttachedPropertiesFunc attachedPropertiesFunction = nullptr;
    const OvMetaObject* attachedPropertiesMetaObject = nullptr;
    int parserStatusCast = -1;
    int valueSourceCast = -1;
    int valueInterceptorCast = -1;
    ExtensionCreateFunction extensionObjectCreate = nullptr;
    const OvMetaObject* extensionMetaObject = nullptr;
    CustomParserFactory customParserFactory = nullptr;
    std::vector<int>* typeIdsToFill = nullptr;
    int finalizerCast = -1;
    bool forceAnonymous = false;
    const void* listMetaSequence = nullptr;
};

// What a compiled-unit cache hook answers: a unit and its table of native binding functions.
struct AOTCompiledFunction;
struct CachedTevUnit {
    const void* unit = nullptr;
    const AOTCompiledFunction* aotCompiledFunctions = nullptr;
    const void* reserved = nullptr;
};
using TevUnitCacheLookupFunction = const CachedTevUnit* (*)(const OvUrl& url);

// Kind 6: a compiled-unit cache hook.
struct RegisterTevUnitCacheHook {
    int structVersion = 0;
    TevUnitCacheLookupFunction lookupCachedTevUnit = nullptr;
};

// Registers `data` (a record of the kind's type). Returns the registration's id (0 for a
// hook), or -1 for a kind this engine does not take or an incomplete record. A kind-7 record
// becomes a type of OvTevTypeRegistry (its element name, creatability and added-in version
// from the class information); the record itself is kept with it.
int tevregister(RegistrationType type, void* data);
// Removes a registration: kind 6 by the hook's function address, kind 7 by meta-object address
// (the types kind-7 records registered with that meta-object).
void tevunregister(RegistrationType type, std::uintptr_t data);

// The engine's element wrapper: the object as the engine creates it.
void ovdeclarativeelement_destructor(OvObject* object);

template <typename T> class OvTevElement final : public T {
public:
    template <typename... Args>
    explicit OvTevElement(Args&&... args) : T(std::forward<Args>(args)...) {}
    ~OvTevElement() override { ovdeclarativeelement_destructor(this); }
};

template <typename T> void createInto(void* memory, void*) {
    static_assert(sizeof(OvTevElement<T>) == sizeof(T), "the element wrapper adds no data");
    new (memory) OvTevElement<T>(nullptr);
}

// Builds an object of a registered type the way the engine does: memory of the record's
// object size, filled by its creation function. Null for types without one.
OvObject* createElement(const RegisterTypeAndRevisions& record);
// Whether the engine made `object` and it has not been destroyed.
bool isLiveElement(const OvObject* object);

// Asks the cache hooks, the most recently registered first; null when none answers.
const CachedTevUnit* findCachedTevUnit(const OvUrl& url);

// The registration function a module-registration object handed over for `uri` (the most
// recent one), and running it; false when no library registered one.
using ModuleRegistrationFunction = void (*)();
ModuleRegistrationFunction moduleRegistrationFunction(std::string_view uri);
bool runModuleRegistration(std::string_view uri);

// The journal: one line per registration and unregistration, in order.
std::vector<std::string> registrationJournal();
void clearRegistrationJournal();
void setRegistrationJournalEnabled(bool enabled);
// Called with each new line as it is written (also during library unloading).
void setRegistrationJournalListener(void (*listener)(const char* line));
// Lets other parts of a process (observers of the resource system, say) add lines.
void noteInRegistrationJournal(std::string_view line);

} // namespace OvTevPrivate

// Ties a module URI to its registration function for as long as it lives; a plugin library
// keeps one as a static object from load to unload.
class OvTevModuleRegistration {
public:
    OvTevModuleRegistration(const char* uri, void (*registerFunction)());
    ~OvTevModuleRegistration();
    OvTevModuleRegistration(const OvTevModuleRegistration&) = delete;
    OvTevModuleRegistration& operator=(const OvTevModuleRegistration&) = delete;

private:
    std::string m_uri;
    void (*m_registerFunction)();
};
