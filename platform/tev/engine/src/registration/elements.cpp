// Objects the engine creates from registered records.
#include "registrationdata.h"

#include <new>

using namespace OvTevPrivate;

OvObject* OvTevPrivate::createElement(const RegisterTypeAndRevisions& record) {
    if (!record.create || record.objectSize <= 0) return nullptr;
    void* memory = ::operator new(static_cast<std::size_t>(record.objectSize));
    record.create(memory, record.userdata);
    auto* object = static_cast<OvObject*>(memory);
    RegistrationData& d = registrationData();
    std::lock_guard guard(d.lock);
    d.elements.insert(object);
    return object;
}

bool OvTevPrivate::isLiveElement(const OvObject* object) {
    RegistrationData& d = registrationData();
    std::lock_guard guard(d.lock);
    return d.elements.count(object) != 0;
}

void OvTevPrivate::ovdeclarativeelement_destructor(OvObject* object) {
    RegistrationData& d = registrationData();
    std::lock_guard guard(d.lock);
    d.elements.erase(object);
}
