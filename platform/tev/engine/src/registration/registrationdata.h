#pragma once
// What the engine keeps behind ovtevregistration.h besides the type registry (which holds the
// module versions and types). One lock guards it; registration functions and journal
// listeners are called without it.

#include <orva/tev/ovtevregistration.h>

#include <atomic>
#include <mutex>
#include <unordered_set>

namespace OvTevPrivate {

struct ModuleRegistrationEntry {
    const OvTevModuleRegistration* owner;
    std::string uri;
    ModuleRegistrationFunction function;
};

struct RegistrationData {
    std::mutex lock;
    std::vector<TevUnitCacheLookupFunction> cacheHooks;
    std::vector<ModuleRegistrationEntry> moduleRegistrations;
    std::unordered_set<const OvObject*> elements;

    std::atomic<bool> journalEnabled{true}; // also read without the lock, before a line is made
    std::vector<std::string> journal;
    void (*journalListener)(const char*) = nullptr;
};

// Never destroyed: libraries register and unregister while the process exits.
RegistrationData& registrationData();

// Appends a journal line; call without holding the lock.
void journal(std::string line);
// Appends the line `makeLine()` returns, made only while the journal is kept.
template <typename MakeLine> void journalLine(MakeLine makeLine) {
    if (registrationData().journalEnabled.load(std::memory_order_relaxed)) journal(makeLine());
}

} // namespace OvTevPrivate
