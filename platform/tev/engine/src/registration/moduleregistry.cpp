// Module versions and the module-registration objects of plugin libraries.
#include "registrationdata.h"

#include <orva/tev/ovtevtyperegistry.h>

#include <algorithm>

using namespace OvTevPrivate;

int tevRegisterModule(const char* uri, int versionMajor, int versionMinor) {
    const std::string name = uri ? uri : "";
    OvTevTypeRegistry::registerModule(name, versionMajor, versionMinor);
    journalLine([&] {
        return "tevRegisterModule " + name + " " + std::to_string(versionMajor) + "." +
               std::to_string(versionMinor);
    });
    return 0;
}

OvTevModuleRegistration::OvTevModuleRegistration(const char* uri, void (*registerFunction)())
    : m_uri(uri ? uri : ""), m_registerFunction(registerFunction) {
    {
        RegistrationData& d = registrationData();
        std::lock_guard guard(d.lock);
        d.moduleRegistrations.push_back({this, m_uri, m_registerFunction});
    }
    journalLine([&] { return "OvTevModuleRegistration " + m_uri; });
}

OvTevModuleRegistration::~OvTevModuleRegistration() {
    {
        RegistrationData& d = registrationData();
        std::lock_guard guard(d.lock);
        std::erase_if(d.moduleRegistrations,
                      [this](const ModuleRegistrationEntry& e) { return e.owner == this; });
    }
    journalLine([&] { return "~OvTevModuleRegistration " + m_uri; });
}

ModuleRegistrationFunction OvTevPrivate::moduleRegistrationFunction(std::string_view uri) {
    RegistrationData& d = registrationData();
    std::lock_guard guard(d.lock);
    for (auto it = d.moduleRegistrations.rbegin(); it != d.moduleRegistrations.rend(); ++it)
        if (it->uri == uri) return it->function;
    return nullptr;
}

bool OvTevPrivate::runModuleRegistration(std::string_view uri) {
    ModuleRegistrationFunction function = moduleRegistrationFunction(uri);
    if (!function) return false;
    function();
    return true;
}
