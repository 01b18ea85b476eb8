#include "aotstate.h"
#include <orva/tev/ovtevaottesting.h>

#include "engine/resolver.h"
#include "engine/valueconversion.h"

#include <orva/core/ovmetaobject.h>
#include <orva/core/ovobject.h>

using OvTevPrivate::AOTCompiledContext;

namespace {

OvTevAotLookup* lookupOf(const AOTCompiledContext* c, std::uint32_t index) {
    auto& lookups = c->d->state->lookups;
    return index < lookups.size() ? &lookups[index] : nullptr;
}

std::string_view nameOf(const AOTCompiledContext* c, std::uint32_t index) {
    const OvTevUnit& unit = *c->d->unit;
    return index < unit.lookups.size() ? std::string_view(unit.string(unit.lookups[index].name))
                                       : std::string_view("?");
}

bool isScalar(OvMetaType type) {
    return type == OvMetaType::fromType<double>() || type == OvMetaType::fromType<int>() ||
           type == OvMetaType::fromType<bool>() || type == OvMetaType::fromType<OvString>() ||
           type == OvMetaType::fromType<OvUrl>() ||
           (type.flags() & OvMetaTypeInterface::IsEnumeration);
}

bool isObjectPointer(OvMetaType type) {
    return type == OvMetaType::fromType<OvObject*>() ||
           (type.flags() & OvMetaTypeInterface::PointerToOvObject);
}

// A preparation that fails raises the error and leaves the lookup unprepared.
void raise(const AOTCompiledContext* c, OvJSEngine::ErrorType type, const std::string& message) {
    c->engine->throwError(type, message);
}

// Counts preparations for the test switch; true when this one must fail instead.
bool injected(const AOTCompiledContext* c) {
    if (!OvTevAotTesting::Internal::notePreparation()) return false;
    raise(c, OvJSEngine::GenericError, "injected error");
    return true;
}

// The inline read of a property whose accessor has no direct read.
void readThroughFunction(const void* read, const OvObject* owner, void* target) {
    (*static_cast<const std::function<void(const OvObject*, void*)>*>(read))(owner, target);
}

// Whether the generated code may call `getter` itself for the property: `Class::member`, or
// `Class::member unnotified` for a property the code does not record, which must then have no
// notify signal.
bool directGetter(const OvMetaObject::PropertyData& property, int notifySignal,
                  std::string_view getter) {
    constexpr std::string_view unnotified = " unnotified";
    if (getter.ends_with(unnotified)) {
        if (notifySignal >= 0) return false;
        getter.remove_suffix(unnotified.size());
    }
    return !property.getter.empty() && property.getter == getter;
}

// Prepares a property lookup of `owner` to deliver `requested` (invalid: the property's own type).
void prepareProperty(const AOTCompiledContext* c, std::uint32_t index, OvObject* owner,
                     OvMetaType requested, const char* getter) {
    OvTevAotLookup* lookup = lookupOf(c, index);
    if (!lookup) return raise(c, OvJSEngine::RangeError, "no lookup " + std::to_string(index));
    if (injected(c)) return;
    const std::string name(nameOf(c, index));
    if (!owner)
        return raise(c, OvJSEngine::TypeError, "Cannot read property '" + name + "' of null");
    const OvMetaObject* mo = owner->metaObject();
    const int property = mo->indexOfProperty(name.c_str());
    if (property < 0) return raise(c, OvJSEngine::ReferenceError, name + " is not defined");
    const OvMetaType type = mo->propertyType(property);
    OvMetaType delivered = requested.isValid() ? requested : type;
    if (requested.isValid() && !(requested == type) &&
        requested != OvMetaType::fromType<OvVariant>()) {
        const bool objects = isObjectPointer(requested) && isObjectPointer(type);
        if (!objects && !(isScalar(requested) && isScalar(type)))
            return raise(c, OvJSEngine::TypeError,
                         "Cannot read property '" + name + "' of type " +
                             (type.name() ? type.name() : "?") + " as " +
                             (requested.name() ? requested.name() : "?"));
        if (objects) delivered = OvMetaType::fromType<OvObject*>();
    }
    *lookup = OvTevAotLookup{};
    lookup->kind = OvTevAotLookup::Property;
    lookup->exact = delivered == type;
    lookup->delivered = delivered;
    lookup->owner = mo;
    lookup->property = property;
    lookup->propertyType = type;
    lookup->notifySignal = mo->notifySignalIndex(property);
    lookup->access = OvTevPropertyAccessor::find(owner, mo, property);
    OvTevPrivate::AOTInlineLookup& fast = c->d->state->inlineLookups[index];
    fast = {};
    if (const OvMetaObject::PropertyData* accessor = lookup->access.accessor;
        lookup->exact && accessor) {
        fast.owner = mo;
        if (getter && directGetter(*accessor, lookup->notifySignal, getter)) fast.directOwner = mo;
        fast.notifySignal = lookup->notifySignal;
        if (accessor->directRead) {
            fast.read = accessor->directRead;
            fast.readData = accessor->directContext;
        } else {
            fast.read = &readThroughFunction;
            fast.readData = &accessor->read;
        }
    }
}

// Reads the property as its own type and converts it to the delivered one in `target`.
[[gnu::noinline]] void readConverted(const OvTevAotLookup& lookup, OvObject* owner, void* target) {
    OvVariant value(lookup.propertyType);
    lookup.access.read(owner, value.data());
    const OvMetaType delivered = lookup.delivered;
    if (delivered == OvMetaType::fromType<OvVariant>()) {
        *static_cast<OvVariant*>(target) = std::move(value);
    } else if (delivered == OvMetaType::fromType<OvObject*>()) {
        *static_cast<OvObject**>(target) = value.toObject();
    } else {
        OvVariant converted;
        std::string error;
        if (!OvTevConversion::toVariant(OvTevConversion::toValue(value), delivered, OvUrl(),
                                        converted, error))
            converted = OvVariant(delivered);
        delivered.destruct(target);
        delivered.construct(target, converted.data());
    }
}

const OvMetaObject* metaObjectOf(const AOTCompiledContext* c, const OvObject* object) {
    OvTevPrivate::AOTCompiledContextData* d = c->d;
    if (object != d->checkedObject) {
        d->checkedMetaObject = object->metaObject();
        d->checkedObject = object;
    }
    return d->checkedMetaObject;
}

// Reads a prepared property into `target`, which holds a value of the delivered type.
inline bool readProperty(const AOTCompiledContext* c, std::uint32_t index, OvObject* owner,
                         void* target) {
    const OvTevAotLookup* lookup = lookupOf(c, index);
    if (!lookup || lookup->kind != OvTevAotLookup::Property || !owner ||
        metaObjectOf(c, owner) != lookup->owner)
        return false;
    c->record(owner, lookup->notifySignal);
    if (!target) return true; // a value without a type: nothing to write
    if (lookup->exact)
        lookup->access.read(owner, target);
    else
        readConverted(*lookup, owner, target);
    return true;
}

// The object of an id as OvTevContext::idObject finds it. The entry found is kept by the
// context: a context's ids are all set while it is made, before its bindings run.
OvObject* contextId(const AOTCompiledContext* c, const OvTevAotLookup& lookup,
                    std::uint32_t index) {
    std::vector<const OvPointer<OvObject>*>& slots = c->d->context->aotIds;
    if (lookup.idSlot < slots.size() && slots[lookup.idSlot]) return slots[lookup.idSlot]->data();
    const std::string_view name = nameOf(c, index);
    for (const OvTevContext* context = c->d->context; context; context = context->outer) {
        auto it = context->ids.find(name);
        if (it == context->ids.end()) continue;
        if (slots.size() <= lookup.idSlot) slots.resize(lookup.idSlot + 1);
        slots[lookup.idSlot] = &it->second;
        return it->second.data();
    }
    return nullptr;
}

} // namespace

void AOTCompiledContext::recordOther(const OvObject* object, int notifySignal) const {
    if (!recording || notifySignal < 0) return;
    if (expectedEnd != next) {
        // A read made again in this run changes nothing.
        for (const Read* r = expected; r != next; ++r)
            if (r->object == object && r->notifySignal == notifySignal) return;
        expectedEnd = next; // the rest is recorded in the binding, which may change its list
    }
    if (readCount == readCapacity) flushReads();
    reads[readCount++] = {object, notifySignal};
}

void AOTCompiledContext::flushReads() const {
    if (next != expected) {
        d->binding->keepLastReads(matched());
        next = expectedEnd = expected;
    }
    for (std::uint32_t i = 0; i < readCount; ++i)
        d->binding->addDependency(reads[i].object, reads[i].notifySignal);
    readCount = 0;
}

bool AOTCompiledContext::loadContextIdLookup(std::uint32_t index, void* target) const {
    const OvTevAotLookup* lookup = lookupOf(this, index);
    if (!lookup || lookup->kind != OvTevAotLookup::Id) return false;
    if (d->lastIdSlot != lookup->idSlot) {
        d->lastIdObject = contextId(this, *lookup, index);
        d->lastIdSlot = lookup->idSlot;
    }
    *static_cast<OvObject**>(target) = d->lastIdObject;
    return true;
}

void AOTCompiledContext::initLoadContextIdLookup(std::uint32_t index) const {
    OvTevAotLookup* lookup = lookupOf(this, index);
    if (!lookup) return raise(this, OvJSEngine::RangeError, "no lookup " + std::to_string(index));
    if (injected(this)) return;
    const std::string name(nameOf(this, index));
    bool known = false;
    for (const OvTevContext* c = d->context; c && !known; c = c->outer)
        known = c->ids.count(name) != 0;
    if (!known) return raise(this, OvJSEngine::ReferenceError, name + " is not defined");
    *lookup = OvTevAotLookup{};
    lookup->kind = OvTevAotLookup::Id;
    lookup->delivered = OvMetaType::fromType<OvObject*>();
    auto& slots = d->state->idSlots;
    lookup->idSlot = slots.try_emplace(name, slots.size()).first->second;
    d->state->inlineLookups[index] = {};
    d->state->inlineLookups[index].idSlot = lookup->idSlot;
}

bool AOTCompiledContext::loadScopeObjectPropertyLookup(std::uint32_t index, void* target) const {
    return readProperty(this, index, scopeObject, target);
}

void AOTCompiledContext::initLoadScopeObjectPropertyLookup(std::uint32_t index, OvMetaType type,
                                                           const char* getter) const {
    prepareProperty(this, index, scopeObject, type, getter);
}

bool AOTCompiledContext::getObjectLookup(std::uint32_t index, OvObject* object,
                                         void* target) const {
    return readProperty(this, index, object, target);
}

void AOTCompiledContext::initGetObjectLookup(std::uint32_t index, OvObject* object, OvMetaType type,
                                             const char* getter) const {
    prepareProperty(this, index, object, type, getter);
}

bool AOTCompiledContext::loadAttachedLookup(std::uint32_t index, OvObject* object,
                                            void* target) const {
    const OvTevAotLookup* lookup = lookupOf(this, index);
    if (!lookup || lookup->kind != OvTevAotLookup::Attached || !object) return false;
    OvObject* attached = d->context->engine->attachedObject(object, lookup->attachedType, true);
    if (!attached) return false;
    *static_cast<OvObject**>(target) = attached;
    return true;
}

void AOTCompiledContext::initLoadAttachedLookup(std::uint32_t index, std::uint32_t importNamespace,
                                                OvObject* object) const {
    OvTevAotLookup* lookup = lookupOf(this, index);
    if (!lookup) return raise(this, OvJSEngine::RangeError, "no lookup " + std::to_string(index));
    if (injected(this)) return;
    const std::string name(nameOf(this, index));
    if (importNamespace != NoImportNamespace)
        return raise(this, OvJSEngine::TypeError,
                     "import namespaces are not supported for " + name);
    const OvTevResolvedType& type = d->context->resolveType(name);
    const OvTevNativeType* native = ovTevAttachingType(d->context, type);
    if (!native || !native->attachedProperties)
        return raise(this,
                     type.kind == OvTevResolvedType::None ? OvJSEngine::ReferenceError
                                                          : OvJSEngine::TypeError,
                     type.kind == OvTevResolvedType::None ? type.error
                                                          : name + " has no attached properties");
    if (!object) return raise(this, OvJSEngine::TypeError, "Cannot attach " + name + " to null");
    if (!d->context->engine->attachedObject(object, native->attachedMetaObject, true))
        return raise(this, OvJSEngine::TypeError, "Cannot attach " + name);
    *lookup = OvTevAotLookup{};
    lookup->kind = OvTevAotLookup::Attached;
    lookup->delivered = OvMetaType::fromType<OvObject*>();
    lookup->attachedType = native->attachedMetaObject;
}

bool AOTCompiledContext::getEnumLookup(std::uint32_t index, int* target) const {
    const OvTevAotLookup* lookup = lookupOf(this, index);
    if (!lookup || lookup->kind != OvTevAotLookup::Enum) return false;
    *target = lookup->enumValue;
    return true;
}

void AOTCompiledContext::initGetEnumLookup(std::uint32_t index, const OvMetaObject* metaObject,
                                           const char* enumName, const char* keyName) const {
    OvTevAotLookup* lookup = lookupOf(this, index);
    if (!lookup) return raise(this, OvJSEngine::RangeError, "no lookup " + std::to_string(index));
    if (injected(this)) return;
    if (!metaObject)
        return raise(this, OvJSEngine::ReferenceError,
                     std::string("the owner of ") + enumName + " is not registered");
    int value = 0;
    if (!metaObject->enumValue(enumName, keyName, &value))
        return raise(this, OvJSEngine::TypeError,
                     std::string(metaObject->className()) + " has no key " + enumName + "." +
                         keyName);
    *lookup = OvTevAotLookup{};
    lookup->kind = OvTevAotLookup::Enum;
    lookup->delivered = OvMetaType::fromType<int>();
    lookup->enumValue = value;
}

OvMetaType AOTCompiledContext::lookupResultMetaType(std::uint32_t index) const {
    const OvTevAotLookup* lookup = lookupOf(this, index);
    return lookup && lookup->kind != OvTevAotLookup::Unprepared ? lookup->delivered : OvMetaType();
}

void AOTCompiledContext::setInstructionPointer(int offset) const {
    d->instructionPointer = offset;
    OvTevAotTesting::Internal::noteInstructionPointer(offset);
}

void AOTCompiledContext::setReturnValueUndefined() const {
    d->undefined = true;
    OvTevAotTesting::Internal::noteUndefined();
}
