// Objects the engine creates from registered types, and the attached objects it hands out.
#include "registrationdata.h"

#include <new>

using namespace OvTevPrivate;

// The record's function constructs the object in raw memory, without the lock held. Reading that
// memory as an OvObject requires the OvObject part to sit at its very start.
OvObject* OvTevPrivate::createElement(const RegisterTypeAndRevisions& record)
{
    if (!record.create || record.objectSize <= 0) return nullptr;
    void* memory = ::operator new(static_cast<std::size_t>(record.objectSize));
    record.create(memory, record.userdata);
    auto* object = static_cast<OvObject*>(memory);
    RegistrationData& d = registrationData();
    std::lock_guard guard(d.lock);
    d.elements.insert(object);
    return object;
}

// Compares the address only and never reads the object, so a pointer to a destroyed element may be
// passed.
bool OvTevPrivate::isLiveElement(const OvObject* object)
{
    RegistrationData& d = registrationData();
    std::lock_guard guard(d.lock);
    return d.elements.count(object) != 0;
}

void OvTevPrivate::ovdeclarativeelement_destructor(OvObject* object)
{
    RegistrationData& d = registrationData();
    std::lock_guard guard(d.lock);
    d.elements.erase(object);
    // Attached objects are children of the element and die with it; forget them now.
    d.attached.erase(object);
}

AttachedPropertiesFunc OvTevPrivate::attachedPropertiesFunction(const OvMetaObject* attachedType)
{
    if (!attachedType) return nullptr;
    RegistrationData& d = registrationData();
    std::lock_guard guard(d.lock);
    for (auto it = d.types.rbegin(); it != d.types.rend(); ++it)
        if (it->record.metaObject && it->record.attachedPropertiesMetaObject == attachedType)
            return it->record.attachedPropertiesFunction;
    return nullptr;
}

AttachedPropertiesFunc OvTevPrivate::attachedPropertiesFunction(std::string_view uri, std::string_view elementName,
                                                                int importVersion)
{
    RegistrationData& d = registrationData();
    std::lock_guard guard(d.lock);
    for (auto it = d.types.rbegin(); it != d.types.rend(); ++it) {
        const RegisteredType& t = *it;
        if (!t.record.metaObject || !t.record.attachedPropertiesFunction) continue;
        if (t.uri != uri || t.elementName != elementName) continue;
        if (importVersion < t.addedInVersion) continue;
        if (importVersion >> 8 > t.record.version.majorVersion) continue;
        return t.record.attachedPropertiesFunction;
    }
    return nullptr;
}

OvObject* OvTevPrivate::attachedPropertiesObject(OvObject* object, AttachedPropertiesFunc function, bool create)
{
    if (!object || !function) return nullptr;
    RegistrationData& d = registrationData();
    {
        std::lock_guard guard(d.lock);
        auto it = d.attached.find(object);
        if (it != d.attached.end()) {
            std::erase_if(it->second, [](const AttachedEntry& e) { return e.object.isNull(); });
            for (const AttachedEntry& e : it->second)
                if (e.function == function) return e.object.data();
        }
    }
    if (!create) return nullptr;
    // The attached object is made with `object` as its parent, which owns it.
    OvObject* attached = function(object);
    if (!attached) return nullptr;
    std::lock_guard guard(d.lock);
    d.attached[object].push_back({function, OvPointer<OvObject>(attached)});
    return attached;
}
