#include "resolver.h"

#include "valueconversion.h"

#include <orva/core/ovmetatype.h>

#include <vector>

namespace {

bool readPropertyAt(const OvObject* object, const OvMetaObject* mo, int index, OvVariant& out) {
    OvMetaType type = mo->propertyType(index);
    out = OvVariant(type);
    if (!type.isValid()) return false;
    return OvMetaObject::readProperty(object, index, out.data());
}

} // namespace

const OvTevNativeType* ovTevRootNativeType(OvTevContext* context, OvUrl url) {
    OvTevEnginePrivate* d = context->engine->d_func();
    for (int depth = 0; depth < 32; ++depth) {
        std::string why;
        std::shared_ptr<OvTevCompiledComponent> inner = d->load(url, why);
        if (!inner || inner->unit.objects.empty()) break;
        OvTevContext scope(context->engine, inner, nullptr);
        const OvTevResolvedType& root =
            scope.resolveType(inner->unit.string(inner->unit.objects[0].type));
        if (root.kind == OvTevResolvedType::Native) return root.native;
        if (root.kind != OvTevResolvedType::Document) break;
        url = root.url;
    }
    return nullptr;
}

const OvTevNativeType* ovTevAttachingType(OvTevContext* context, const OvTevResolvedType& type) {
    // A document's root type is found once: the documents it goes through stay loaded.
    if (type.kind == OvTevResolvedType::Document && !type.rootNative)
        type.rootNative = ovTevRootNativeType(context, type.url);
    const OvTevNativeType* native = type.kind == OvTevResolvedType::Native     ? type.native
                                    : type.kind == OvTevResolvedType::Document ? type.rootNative
                                                                               : nullptr;
    return native && native->attachedProperties ? native : nullptr;
}

bool ovTevReadProperty(const OvObject* object, std::string_view name, OvVariant& out) {
    if (!object) return false;
    const OvMetaObject* mo = object->metaObject();
    const int index = mo->indexOfProperty(std::string(name).c_str());
    return index >= 0 && readPropertyAt(object, mo, index, out);
}

namespace {

using PreparedLookup = OvTevContext::PreparedLookup;

PreparedLookup prepareLookup(const OvObject* object, const OvMetaObject* mo,
                             std::string_view name) {
    PreparedLookup p;
    p.metaObject = mo;
    p.index = mo->indexOfProperty(std::string(name).c_str());
    if (p.index < 0) return p;
    p.notifySignal = mo->notifySignalIndex(p.index);
    p.access = OvTevPropertyAccessor::find(object, mo, p.index);
    const OvMetaType type = p.type = mo->propertyType(p.index);
    using S = PreparedLookup::Storage;
    if (type == OvMetaType::fromType<double>())
        p.storage = S::Double;
    else if (type == OvMetaType::fromType<int>())
        p.storage = S::Int;
    else if (type == OvMetaType::fromType<bool>())
        p.storage = S::Bool;
    else if ((type.flags() & OvMetaTypeInterface::PointerToOvObject) &&
             type.sizeOf() == sizeof(OvObject*))
        p.storage = S::Object;
    else if (OvTevConversion::keptInline(type))
        p.storage = S::Inline;
    return p;
}

template <typename T>
[[gnu::always_inline]] inline bool readScalar(const OvObject* object, const PreparedLookup& p,
                                              OvTevValue& out) {
    T value{};
    p.access.read(object, &value);
    out = OvTevValue(value);
    return true;
}

// A property of a small value type, kept in the language's value.
[[gnu::noinline]] bool readInline(const OvObject* object, const PreparedLookup& p,
                                  OvTevValue& out) {
    OvTevConversion::readInline(out, p.type, [&](void* data) { p.access.read(object, data); });
    return true;
}

// Any other property, through a variant of its type.
[[gnu::noinline]] bool readThroughVariant(const OvObject* object, const PreparedLookup& p,
                                          OvTevValue& out) {
    const OvMetaType type = p.type;
    if (!type.isValid()) return false;
    OvVariant value(type);
    p.access.read(object, value.data());
    out = OvTevConversion::toValue(std::move(value));
    return true;
}

// What OvTevConversion::toValue gives for the property's variant, without making the variant.
[[gnu::always_inline]] inline bool readPrepared(const OvObject* object, const PreparedLookup& p,
                                                OvTevValue& out) {
    using S = PreparedLookup::Storage;
    switch (p.storage) {
    case S::Double:
        return readScalar<double>(object, p, out);
    case S::Int:
        return readScalar<int>(object, p, out);
    case S::Bool:
        return readScalar<bool>(object, p, out);
    case S::Object: {
        OvObject* value = nullptr;
        p.access.read(object, &value);
        out = value ? OvTevValue(OvTevConversion::objectRef(value)) : OvTevValue::null();
        return true;
    }
    case S::Inline:
        return readInline(object, p, out);
    case S::Variant:
        break;
    }
    return readThroughVariant(object, p, out);
}

} // namespace

const OvTevContext::PreparedLookup*
OvTevObjectResolver::preparedLookup(const OvObject* object, const OvMetaObject* mo,
                                    const OvTevLookupSite& site) {
    // A meta-object of the object's own may go away with it and another take its address.
    if (object->dynamicMetaObject() && !OvTevDeclaredProperties::sharesMetaObject(object))
        return nullptr;
    auto& prepared = m_context->compiled->preparedLookups;
    if (site.index >= prepared.size())
        prepared.resize(
            std::max<std::size_t>(site.index + 1, m_context->compiled->unit.lookups.size()));
    PreparedLookup& p = prepared[site.index];
    if (p.metaObject != mo) p = prepareLookup(object, mo, site.name);
    return &p;
}

[[gnu::always_inline]] inline bool
OvTevObjectResolver::readSite(OvObject* object, const OvTevLookupSite& site, OvTevValue& out) {
    const OvMetaObject* mo = object->metaObject();
    const auto& prepared = m_context->compiled->preparedLookups;
    if (site.index < prepared.size()) [[likely]] {
        const PreparedLookup& p = prepared[site.index];
        if (p.metaObject == mo) [[likely]] {
            if (p.index < 0 || !readPrepared(object, p, out)) return false;
            if (m_binding) m_binding->addDependency(object, p.notifySignal);
            return true;
        }
    }
    return readPropertyUnprepared(object, mo, site.name, out, &site);
}

bool OvTevObjectResolver::readProperty(OvObject* object, std::string_view name, OvTevValue& out,
                                       const OvTevLookupSite* site) {
    if (site) return readSite(object, *site, out);
    return readPropertyUnprepared(object, object->metaObject(), name, out, nullptr);
}

[[gnu::noinline]] bool OvTevObjectResolver::readPropertyUnprepared(OvObject* object,
                                                                   const OvMetaObject* mo,
                                                                   std::string_view name,
                                                                   OvTevValue& out,
                                                                   const OvTevLookupSite* site) {
    if (const PreparedLookup* p = site ? preparedLookup(object, mo, *site) : nullptr) {
        if (p->index < 0 || !readPrepared(object, *p, out)) return false;
        if (m_binding) m_binding->addDependency(object, p->notifySignal);
        return true;
    }
    const int index = mo->indexOfProperty(std::string(name).c_str());
    if (index < 0) return false;
    OvVariant value;
    if (!readPropertyAt(object, mo, index, value)) return false;
    if (m_binding) m_binding->addDependency(object, mo->notifySignalIndex(index));
    out = OvTevConversion::toValue(std::move(value));
    return true;
}

bool OvTevObjectResolver::loadId(const OvTevLookupSite& site, OvTevValue& out, std::string& error) {
    // An id this site found before, read where the context keeps it.
    const auto& found = m_context->idEntries;
    if (site.index < found.size() && found[site.index]) {
        OvObject* o = found[site.index]->data();
        out = o ? OvTevValue(OvTevConversion::objectRef(o)) : OvTevValue::null();
        return true;
    }
    return loadIdFirst(site, out, error);
}

[[gnu::noinline]] bool OvTevObjectResolver::loadIdFirst(const OvTevLookupSite& site,
                                                        OvTevValue& out, std::string& error) {
    if (OvObject* o = m_context->idObject(site)) {
        out = OvTevValue(OvTevConversion::objectRef(o));
        return true;
    }
    if (m_context->ids.contains(site.name)) { // the object has been destroyed
        out = OvTevValue::null();
        return true;
    }
    error = "ReferenceError: " + std::string(site.name) + " is not defined";
    return false;
}

bool OvTevObjectResolver::loadName(const OvTevLookupSite& site, OvTevValue& out,
                                   std::string& error) {
    if (m_scope && readSite(m_scope, site, out)) return true;
    // Then ids, and the properties of each enclosing document's root.
    if (OvObject* o = m_context->idObject(site)) {
        out = OvTevValue(OvTevConversion::objectRef(o));
        return true;
    }
    for (OvTevContext* c = m_context; c; c = c->outer) {
        if (OvObject* entry = c->contextObject.data(); entry && readProperty(entry, site.name, out))
            return true;
        if (OvObject* root = c->root.data();
            root && root != m_scope && readProperty(root, site.name, out))
            return true;
    }
    error = "ReferenceError: " + std::string(site.name) + " is not defined";
    return false;
}

const OvMetaObject* OvTevObjectResolver::typeMetaObject(std::string_view name, std::string& error) {
    const OvTevResolvedType& type = m_context->resolveType(name);
    if (type.kind == OvTevResolvedType::Native) return type.native->metaObject;
    if (type.kind != OvTevResolvedType::Document) {
        error = "ReferenceError: " + type.error;
        return nullptr;
    }
    // A document's enumerations are those of the native type its root derives from.
    if (!type.rootNative) type.rootNative = ovTevRootNativeType(m_context, type.url);
    if (const OvTevNativeType* root = type.rootNative) return root->metaObject;
    error = "TypeError: " + std::string(name) + " has no enumerations of its own";
    return nullptr;
}

bool OvTevObjectResolver::loadType(const OvTevLookupSite& site, OvTevValue& out,
                                   std::string& error) {
    const OvMetaObject* mo = typeMetaObject(site.name, error);
    if (!mo) return false;
    out = OvTevValue(OvTevTypeRef{mo});
    return true;
}

bool OvTevObjectResolver::loadAttached(const OvTevLookupSite& site, const OvTevObjectRef* owner,
                                       OvTevValue& out, std::string& error) {
    OvObject* target = owner ? static_cast<OvObject*>(owner->object) : m_scope;
    const OvTevResolvedType& type = m_context->resolveType(site.name);
    const OvTevNativeType* native = ovTevAttachingType(m_context, type);
    if (!native || !native->attachedProperties) {
        error = type.kind == OvTevResolvedType::None
                    ? "ReferenceError: " + type.error
                    : "TypeError: " + std::string(site.name) + " has no attached properties";
        return false;
    }
    if (!target) {
        error = "TypeError: Cannot attach " + std::string(site.name) + " to null";
        return false;
    }
    OvObject* attached =
        m_context->engine->attachedObject(target, native->attachedMetaObject, true);
    out = attached ? OvTevValue(OvTevConversion::objectRef(attached)) : OvTevValue::null();
    return true;
}

bool OvTevObjectResolver::getMember(const OvTevLookupSite& site, OvTevObjectRef owner,
                                    OvTevValue& out, std::string&) {
    auto* object = static_cast<OvObject*>(owner.object);
    if (!readSite(object, site, out)) out = OvTevValue(); // a missing member reads as undefined
    return true;
}

bool OvTevObjectResolver::loadIdMember(const OvTevLookupSite& id, const OvTevLookupSite& member,
                                       OvTevValue& out, bool& memberRead, std::string& error) {
    // An id this site found before, holding an object: its member, as getMember reads it.
    const auto& found = m_context->idEntries;
    if (id.index < found.size() && found[id.index]) [[likely]] {
        if (OvObject* o = found[id.index]->data()) [[likely]] {
            memberRead = true;
            if (!readSite(o, member, out)) out = OvTevValue();
            return true;
        }
    }
    return OvTevResolver::loadIdMember(id, member, out, memberRead, error);
}

bool OvTevObjectResolver::getDynamicMember(OvTevObjectRef owner, std::u16string_view name,
                                           OvTevValue& out, std::string&) {
    auto* object = static_cast<OvObject*>(owner.object);
    if (!readProperty(object, OvString(std::u16string(name)).toStdString(), out))
        out = OvTevValue();
    return true;
}

bool OvTevObjectResolver::callMethod(const OvTevLookupSite& site, OvTevObjectRef owner,
                                     std::span<const OvTevValue> arguments, OvTevValue& out,
                                     std::string& error) {
    auto* object = static_cast<OvObject*>(owner.object);
    const OvMetaObject* mo = object->metaObject();
    const std::string name(site.name);
    const int index = mo->indexOfMethod(name.c_str());
    const OvMetaObject::MethodData* method = index < 0 ? nullptr : mo->method(index);
    // Methods of one name differ by their number of arguments.
    for (int i = 0;
         method && method->parameterTypes.size() != arguments.size() && i < mo->methodCount();
         ++i) {
        const OvMetaObject::MethodData* other = mo->method(i);
        if (other->name == name && other->kind == method->kind &&
            other->parameterTypes.size() == arguments.size())
            method = other;
    }
    if (!method || method->kind == OvMetaObject::Signal || !method->invoke) {
        error = "TypeError: " + name + " is not a function";
        return false;
    }
    if (arguments.size() != method->parameterTypes.size()) {
        error = "TypeError: " + name + " takes " + std::to_string(method->parameterTypes.size()) +
                " arguments, not " + std::to_string(arguments.size());
        return false;
    }
    const OvUrl baseUrl = m_context && m_context->compiled ? m_context->compiled->url : OvUrl();
    std::vector<OvVariant> values(arguments.size());
    std::vector<void*> argv(arguments.size() + 1, nullptr);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (!OvTevConversion::toVariant(arguments[i], method->parameterTypes[i](), baseUrl,
                                        values[i], error))
            return false;
        argv[i + 1] = values[i].data();
    }
    // A method without a result (returning void) gives undefined.
    const OvMetaType returnType = method->returnType ? method->returnType() : OvMetaType();
    const bool returns = returnType.isValid() && returnType != OvMetaType::fromType<void>();
    OvVariant result;
    if (returns) {
        result = OvVariant(returnType);
        argv[0] = result.data();
    }
    method->invoke(object, argv.data());
    out = returns ? OvTevConversion::toValue(result) : OvTevValue();
    return true;
}

bool OvTevObjectResolver::getEnum(const OvTevLookupSite& site, const OvTevValue& owner,
                                  OvTevValue& out, std::string& error) {
    // What the key is looked up on, as the site keeps it: a type's or an object's class, or
    // the namespace (whose meta-object is registered once).
    static const char orvaNamespace = 0;
    const void* ownerKey = nullptr;
    if (owner.type() == OvTevValue::Type::Type)
        ownerKey = owner.typeRef().type;
    else if (owner.type() == OvTevValue::Type::Builtin && owner.builtin() == OvTevBuiltin::Orva)
        ownerKey = &orvaNamespace;
    else if (owner.isObject())
        ownerKey = static_cast<OvObject*>(owner.object().object)->metaObject();
    auto& prepared = m_context->compiled->preparedEnums;
    if (ownerKey && site.index < prepared.size() && prepared[site.index].owner == ownerKey) {
        const OvTevCompiledComponent::PreparedEnum& p = prepared[site.index];
        out = p.known ? OvTevValue(p.value) : OvTevValue();
        return true;
    }
    const OvMetaObject* mo = nullptr;
    if (ownerKey == &orvaNamespace)
        mo = OvMetaType::fromName("Orva").metaObject();
    else if (ownerKey)
        mo = static_cast<const OvMetaObject*>(ownerKey);
    if (!mo && owner.type() == OvTevValue::Type::Builtin) {
        error = "TypeError: the Orva namespace is not registered";
        return false;
    }
    int value = 0;
    const bool known = mo && mo->enumValue(nullptr, std::string(site.name).c_str(), &value);
    out = known ? OvTevValue(value) : OvTevValue(); // an unknown key reads as undefined
    if (ownerKey) {
        if (site.index >= prepared.size())
            prepared.resize(
                std::max<std::size_t>(site.index + 1, m_context->compiled->unit.lookups.size()));
        prepared[site.index] = {ownerKey, value, known};
    }
    return true;
}

bool OvTevObjectResolver::isInstance(const OvTevLookupSite& site, OvTevObjectRef object,
                                     bool& result, std::string& error) {
    const OvMetaObject* mo = typeMetaObject(site.name, error);
    if (!mo) return false;
    auto* o = static_cast<OvObject*>(object.object);
    result = o && o->metaObject()->inherits(mo);
    return true;
}
