#pragma once
// The engine's registries behind ovtevregistration.h. One lock guards them; registration
// functions and journal listeners are called without it.

#include <orva/tev/ovtevregistration.h>

#include <deque>
#include <map>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace OvTevPrivate {

struct ModuleRegistrationEntry {
    const OvTevModuleRegistration* owner;
    std::string uri;
    ModuleRegistrationFunction function;
};

struct AttachedEntry {
    AttachedPropertiesFunc function;
    OvPointer<OvObject> object;
};

struct RegistrationData {
    std::mutex lock;
    std::map<std::string, std::vector<OvTevTypeRevision>, std::less<>> modules;
    std::deque<RegisteredType> types; // stable addresses; removed entries keep a null meta-object
    std::vector<TevUnitCacheLookupFunction> cacheHooks;
    std::vector<ModuleRegistrationEntry> moduleRegistrations;
    std::unordered_set<const OvObject*> elements;
    std::unordered_map<const OvObject*, std::vector<AttachedEntry>> attached;

    bool journalEnabled = true;
    std::vector<std::string> journal;
    void (*journalListener)(const char*) = nullptr;
};

// Never destroyed: libraries register and unregister while the process exits.
RegistrationData& registrationData();

// Appends a journal line; call without holding the lock.
void journal(std::string line);

} // namespace OvTevPrivate
