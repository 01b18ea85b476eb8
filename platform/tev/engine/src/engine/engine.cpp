#include "declaredproperties.h"
#include "enginedata.h"
#include "resolver.h"
#include "valueconversion.h"

#include <orva/core/ovregularfile.h>
#include <orva/core/ovresource.h>
#include <orva/tev/ovtevcompiler.h>
#include <orva/tev/ovtevlistproperty.h>
#include <orva/tev/ovtevobjectlist.h>
#include <orva/tev/ovtevparserstatus.h>
#include <orva/tev/ovtevunitformat.h>
#include <orva/tev/ovtevvaluetypes.h>

#include <algorithm>
#include <filesystem>

namespace {

std::string urlText(const OvUrl& url) {
    return url.toString().toStdString();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Meta-objects

const OvMetaObject OvTevComponent::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvTevComponent", &OvObject::staticMetaObject);
    b.property<OvTevComponent, OvUrl, &OvTevComponent::url>("url");
    return b.build();
}();
OV_OBJECT_IMPL(OvTevComponent, OvObject)

const OvMetaObject OvTevEngine::staticMetaObject =
    OvMetaObjectBuilder("OvTevEngine", &OvObject::staticMetaObject).build();
OV_OBJECT_IMPL(OvTevEngine, OvObject)

// ---------------------------------------------------------------------------------------------
// OvTevComponent

OvTevComponent::OvTevComponent(OvTevEngine* engine,
                               std::shared_ptr<OvTevCompiledComponent> compiled,
                               uint32_t rootObject, OvTevContext* creationContext, OvObject* parent)
    : OvObject(parent), m_engine(engine), m_compiled(std::move(compiled)), m_rootObject(rootObject),
      m_creationContextLife(creationContext ? creationContext->life : nullptr),
      m_creationContext(creationContext) {
    OvMetaType::fromType<OvTevComponent*>().id();
}

OvTevComponent::~OvTevComponent() = default;

OvUrl OvTevComponent::url() const {
    return m_compiled->url;
}

OvObject*
OvTevComponent::create(OvObject* parent, std::string& error,
                       const std::vector<std::pair<std::string, OvTevValue>>& initialProperties,
                       OvObject* contextObject) {
    // An inline component sees the ids of the document it was written in while that lives.
    OvTevContext* outer = m_creationContext;
    if (m_creationContextLife.expired()) outer = nullptr;
    return m_engine->d_func()->instantiate(m_compiled, m_rootObject, outer, parent, error, nullptr,
                                           initialProperties, contextObject);
}

// ---------------------------------------------------------------------------------------------
// OvTevEnginePrivate

OvTevEnginePrivate::OvTevEnginePrivate(OvTevEngine* engine) : q(engine) {}

OvTevObjectData::OvTevObjectData(OvTevEnginePrivate* engine) : OvObjectExtension(engine) {}

void OvTevObjectData::objectDestroyed(OvObject*) {
    auto* engine = static_cast<OvTevEnginePrivate*>(const_cast<void*>(owner()));
    (previous ? previous->next : engine->slotData) = next;
    if (next) next->previous = previous;
    delete this; // out of the list first: destroying contexts may look objects up
}

OvTevObjectData* OvTevEnginePrivate::findOtherData(const OvObject* object) {
    auto it = otherData.find(object);
    return it == otherData.end() ? nullptr : it->second.get();
}

// The object's slot holds the data, so that finding it is no lookup and the object's
// destruction deletes it; objects whose slot is taken keep theirs in a table.
OvTevObjectData& OvTevEnginePrivate::data(const OvObject* object) {
    if (OvTevObjectData* found = findData(object)) return *found;
    auto made = std::make_unique<OvTevObjectData>(this);
    auto* o = const_cast<OvObject*>(object);
    if (o && !o->extension() && o->setExtension(made.get())) {
        made->object = o;
        made->next = slotData;
        if (slotData) slotData->previous = made.get();
        slotData = made.get();
        return *made.release();
    }
    OvTevObjectData& added = *(otherData[object] = std::move(made));
    OvObject::connect(object, 0, q, [this, object](void**) {
        auto found = otherData.find(object);
        if (found == otherData.end()) return;
        // Out of the table first: destroying contexts may look objects up.
        std::unique_ptr<OvTevObjectData> gone = std::move(found->second);
        otherData.erase(found);
    });
    return added;
}

void OvTevEnginePrivate::dropAllData() {
    // Contexts go before the objects they watch stop being watched; what their destruction
    // adds is dropped in the next round.
    while (slotData || !otherData.empty()) {
        std::vector<std::unique_ptr<OvTevObjectData>> gone;
        for (OvTevObjectData* e = std::exchange(slotData, nullptr); e; e = e->next) {
            e->object->setExtension(nullptr);
            gone.emplace_back(e);
        }
        auto others = std::move(otherData);
        otherData.clear();
        gone.clear();
        others.clear();
    }
}

bool OvTevEnginePrivate::resourceExists(const OvUrl& url) {
    return OvResource::exists(url) && !OvResource::isFolder(url);
}

bool OvTevEnginePrivate::fileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

const OvTevModuleDescription* OvTevEnginePrivate::description(std::string_view uri) {
    auto it = modules.find(uri);
    return it != modules.end() && it->second ? &*it->second : nullptr;
}

bool OvTevEnginePrivate::hasModuleVersion(std::string_view uri, OvTevVersion version) {
    if (version.isAny()) return true;
    std::vector<OvTevVersion> known = OvTevTypeRegistry::moduleVersions(uri);
    if (const OvTevModuleDescription* described = description(uri))
        for (const OvTevModuleDescription::Type& type : described->types)
            known.push_back(type.version);
    if (known.empty()) return true; // a module that states no versions takes any
    return std::any_of(known.begin(), known.end(), [&](OvTevVersion v) {
        return v.major == version.major && (version.minor < 0 || v.minor >= version.minor);
    });
}

bool OvTevEnginePrivate::ensureModule(std::string_view uri, std::string& error) {
    if (modules.count(uri)) return true;
    std::string why;
    std::optional<OvTevModuleDescription> found = importPaths.find(uri, &why);
    if (!found) {
        if (moduleIsRegistered(uri)) {
            modules.emplace(std::string(uri), std::nullopt);
            return true;
        }
        error = why;
        return false;
    }
    auto& entry = modules.emplace(std::string(uri), std::move(found)).first->second;
    const OvTevModuleDescription& description = *entry;
    if (!description.plugin.empty() && !loadPlugin(description, error)) {
        modules.erase(std::string(uri));
        return false;
    }
    for (const OvTevModuleDescription::Import& import : description.imports) {
        std::string ignored;
        ensureModule(import.uri, ignored);
    }
    return true;
}

std::shared_ptr<OvTevCompiledComponent>
OvTevEnginePrivate::compile(std::string_view source, const OvUrl& url, std::string& error) {
    auto compiled = std::make_shared<OvTevCompiledComponent>();
    compiled->url = url;
    compiled->fileName = url.isLocalFile() ? url.toLocalFile().toStdString() : urlText(url);
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(source.data()),
                                         source.size());
    if (ovTevLooksLikeUnit(bytes)) {
        OvTevLoadResult loaded = ovTevLoadUnit(bytes);
        if (!loaded.unit) {
            error = compiled->fileName + ": " + loaded.error;
            return nullptr;
        }
        compiled->unit = std::move(*loaded.unit);
    } else {
        OvTevCompileResult result = ovTevCompile(source, compiled->fileName);
        if (!result.unit) {
            error =
                result.error ? result.error->toString() : compiled->fileName + ": cannot compile";
            return nullptr;
        }
        compiled->unit = std::move(*result.unit);
    }
    compiled->interpreter = std::make_unique<OvTevInterpreter>(compiled->unit);
    if (!compiled->interpreter->unitError().empty()) {
        error = compiled->fileName + ": " + compiled->interpreter->unitError();
        return nullptr;
    }
    return compiled;
}

std::shared_ptr<OvTevCompiledComponent> OvTevEnginePrivate::load(const OvUrl& url,
                                                                 std::string& error) {
    const std::string key = urlText(url);
    if (auto it = components.find(key); it != components.end()) return it->second;

    std::shared_ptr<OvTevCompiledComponent> compiled;
    if (unitCacheEnabled) compiled = fromUnitCache(url, error);
    if (!compiled) {
        std::string source;
        if (url.scheme() == OvString("pak")) {
            if (!OvResource::read(key, source)) {
                error = key + ": cannot read the resource";
                return nullptr;
            }
        } else if (url.isLocalFile() || url.isRelative()) {
            const std::string path =
                url.isLocalFile() ? url.toLocalFile().toStdString() : url.path().toStdString();
            OvRegularFile file(path);
            if (!file.isOpen()) {
                error = path + " " + file.why();
                return nullptr;
            }
            source = file.readAll();
        } else {
            error = key + ": no documents are read from the scheme \"" +
                    url.scheme().toStdString() + "\"";
            return nullptr;
        }
        compiled = compile(source, url, error);
    }
    if (compiled) components.emplace(key, compiled);
    return compiled;
}

bool OvTevEnginePrivate::resolveTarget(OvTevContext* context, OvObject* object,
                                       std::string_view path, OvTevPropertyTarget& target,
                                       std::string& error) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        std::size_t dot = path.find('.', start);
        parts.emplace_back(path.substr(start, dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    auto propertyOf = [&](OvObject* o, const std::string& name) {
        int index = o->metaObject()->indexOfProperty(name.c_str());
        if (index < 0) error = "Cannot assign to non-existent property \"" + name + "\"";
        return index;
    };
    target = OvTevPropertyTarget{};
    if (parts.size() == 1) {
        target.object = object;
        target.propertyIndex = propertyOf(object, parts[0]);
        return target.propertyIndex >= 0;
    }
    const bool attached =
        !parts[0].empty() && std::isupper(static_cast<unsigned char>(parts[0][0]));
    if (attached) {
        std::string typeName = parts[0];
        for (std::size_t i = 1; i + 1 < parts.size(); ++i)
            typeName += "." + parts[i];
        const OvTevNativeType* native = ovTevAttachingType(context, context->resolveType(typeName));
        if (!native) {
            error = "Non-existent attached object \"" + typeName + "\"";
            return false;
        }
        OvObject* attachedObject = q->attachedObject(object, native->attachedMetaObject, true);
        if (!attachedObject) {
            error = "Cannot attach \"" + typeName + "\"";
            return false;
        }
        target.object = attachedObject;
        target.propertyIndex = propertyOf(attachedObject, parts.back());
        return target.propertyIndex >= 0;
    }
    if (parts.size() != 2) {
        error = "Cannot assign to \"" + std::string(path) + "\"";
        return false;
    }
    // A native type may name a property with the dot in it (a rotation's `origin.x`).
    if (const int whole = object->metaObject()->indexOfProperty(std::string(path).c_str());
        whole >= 0) {
        target.object = object;
        target.propertyIndex = whole;
        return true;
    }
    const int group = propertyOf(object, parts[0]);
    if (group < 0) return false;
    OvVariant value;
    ovTevReadProperty(object, parts[0], value);
    if (value.metaType().flags() & OvMetaTypeInterface::PointerToOvObject) {
        OvObject* groupObject = value.toObject();
        if (!groupObject) {
            error = "Cannot assign to \"" + std::string(path) + "\": \"" + parts[0] + "\" is null";
            return false;
        }
        target.object = groupObject;
        target.propertyIndex = propertyOf(groupObject, parts[1]);
        return target.propertyIndex >= 0;
    }
    target.object = object;
    target.propertyIndex = group;
    target.member = parts[1];
    return true;
}

const OvTevWritePlan& OvTevEnginePrivate::writePlan(OvObject* object,
                                                    const OvTevPropertyTarget& target,
                                                    OvTevWritePlan* kept, OvTevWritePlan& local) {
    // A meta-object of the object's own may go away and another take its address.
    const bool keep =
        kept && (!object->dynamicMetaObject() || OvTevDeclaredProperties::sharesMetaObject(object));
    const OvMetaObject* mo = object->metaObject();
    if (keep && kept->metaObject == mo && kept->interceptorsSet == interceptorsSet) return *kept;
    OvTevWritePlan& plan = keep ? *kept : local;
    plan.metaObject = mo;
    plan.property = mo->property(target.propertyIndex);
    plan.type = mo->propertyType(target.propertyIndex);
    // A plan used once writes through the object's meta-call.
    plan.access = keep ? OvTevPropertyAccessor::find(object, mo, target.propertyIndex)
                       : OvTevPropertyAccessor{.property = target.propertyIndex};
    plan.interceptor = interceptorOf(object, target.propertyIndex);
    plan.interceptorsSet = interceptorsSet;
    // Types the language holds in other forms (URLs as text, which resolves, lists and maps by
    // their entries, enumerations as numbers) go through the conversion.
    const OvMetaType type = plan.type;
    plan.asIs = plan.property && (plan.property->flags & OvMetaObject::Writable) &&
                type.isValid() && type != OvMetaType::fromType<OvUrl>() &&
                type != OvMetaType::fromType<OvVariant>() &&
                type != OvMetaType::fromType<OvByteArray>() &&
                type != OvMetaType::fromType<OvList<OvVariant>>() &&
                type != OvMetaType::fromType<OvTevObjectList>() &&
                type != OvMetaType::fromType<OvVariantMap>() &&
                !(type.flags() & OvMetaTypeInterface::IsEnumeration);
    return plan;
}

bool OvTevEnginePrivate::write(const OvTevPropertyTarget& target, const OvTevValue& value,
                               const OvUrl& baseUrl, std::string& error, OvVariant* kept,
                               OvTevWritePlan* keptPlan) {
    OvObject* object = target.object.data();
    if (!object) return true;
    OvTevWritePlan local;
    const OvTevWritePlan& plan = writePlan(object, target, keptPlan, local);
    const OvMetaObject::PropertyData* property = plan.property;
    const OvMetaType type = plan.type;
    if (!property) {
        error = "Cannot assign to a non-existent property";
        return false;
    }
    if (!target.member.empty()) {
        if (!writeMember(object, target, plan, OvTevConversion::toPlainVariant(value))) {
            error = "TypeError: Cannot assign " + value.debugString() + " to " + property->name +
                    "." + target.member;
            return false;
        }
        return true;
    }
    if (!(property->flags & OvMetaObject::Writable)) {
        error = "TypeError: Cannot assign to read-only property \"" + property->name + "\"";
        return false;
    }
    if (value.isUndefined() && type != OvMetaType::fromType<OvVariant>()) {
        // Assigning undefined resets a resettable property.
        if (property->flags & OvMetaObject::Resettable) {
            OvMetaObject::resetProperty(object, target.propertyIndex);
            return true;
        }
        error = std::string("Unable to assign [undefined] to ") + (type.name() ? type.name() : "?");
        return false;
    }
    OvTevPropertyValueInterceptor* interceptor = plan.interceptor;
    using T = OvTevValue::Type;
    // A number or truth value goes to a number or truth-value property without a variant, as
    // the conversion would give it.
    if (!interceptor && (value.type() == T::Number || value.type() == T::Bool)) {
        if (type == OvMetaType::fromType<double>()) {
            const double number = value.toNumber();
            plan.access.write(object, &number);
            return true;
        }
        if (type == OvMetaType::fromType<int>()) {
            const int number = static_cast<int>(value.toInt32());
            plan.access.write(object, &number);
            return true;
        }
        if (type == OvMetaType::fromType<bool>()) {
            const bool truth = value.toBoolean();
            plan.access.write(object, &truth);
            return true;
        }
    }
    OvVariant converted;
    OvVariant* written = &converted;
    if (kept && ((value.type() == T::List && type == OvMetaType::fromType<OvList<OvVariant>>()) ||
                 (value.type() == T::Record && type == OvMetaType::fromType<OvVariantMap>()))) {
        OvTevConversion::assignPlainVariant(*kept, value);
        written = kept;
    } else if (!OvTevConversion::toVariant(value, type, baseUrl, converted, error)) {
        return false;
    }
    if (interceptor)
        interceptor->write(*written);
    else
        plan.access.write(object, written->data());
    return true;
}

OvTevPropertyValueInterceptor* OvTevEnginePrivate::interceptorOf(const OvObject* object,
                                                                 int propertyIndex) {
    OvTevObjectData* data = findData(object);
    if (!data || data->interceptors.empty()) return nullptr;
    OvTevPropertyValueInterceptor* const* found = data->interceptors.find(propertyIndex);
    return found ? *found : nullptr;
}

bool OvTevEnginePrivate::writeMember(OvObject* object, const OvTevPropertyTarget& target,
                                     const OvTevWritePlan& plan, const OvVariant& member) {
    const OvMetaType type = plan.type;
    const OvTevValueTypeSupport* support = OvTevValueTypes::support(type);
    if (!support || !support->writeMember) return false;
    OvVariant whole(type);
    plan.access.read(object, whole.data());
    if (!support->writeMember(whole, target.member, member)) return false;
    plan.access.write(object, whole.data());
    return true;
}

bool OvTevEnginePrivate::writeAsIs(const OvTevPropertyTarget& target, const OvVariant& value,
                                   OvTevWritePlan* keptPlan) {
    OvObject* object = target.object.data();
    if (!object) return true;
    OvTevWritePlan local;
    const OvTevWritePlan& plan = writePlan(object, target, keptPlan, local);
    const OvMetaType type = value.metaType();
    if (!target.member.empty()) {
        // A member is set from the result itself where the language's value would give the
        // same variant back: a truth value, a number or a value type kept inline (a colour).
        const bool same = type == OvMetaType::fromType<bool>() ||
                          type == OvMetaType::fromType<double>() ||
                          OvTevConversion::keptInline(type);
        return same && plan.property && writeMember(object, target, plan, value);
    }
    if (!plan.asIs || plan.type != type) return false;
    if (type.flags() & OvMetaTypeInterface::PointerToOvObject) {
        const OvObject* o = value.toObject();
        if (o && !o->metaObject()->inherits(type.metaObject())) return false; // refused there
    }
    if (plan.interceptor)
        plan.interceptor->write(value);
    else
        plan.access.write(object, value.data());
    return true;
}

void OvTevEnginePrivate::writeDefault(const OvTevPropertyTarget& target, OvTevWritePlan* keptPlan) {
    OvObject* object = target.object.data();
    if (!object) return;
    OvTevWritePlan local;
    const OvTevWritePlan& plan = writePlan(object, target, keptPlan, local);
    const OvMetaType type = plan.type;
    if (!plan.property || !(plan.property->flags & OvMetaObject::Writable) || !type.isValid())
        return;
    if (!target.member.empty()) {
        const OvTevValueTypeSupport* support = OvTevValueTypes::support(type);
        if (!support || !support->readMember) return;
        OvVariant whole(type);
        plan.access.read(object, whole.data());
        const OvMetaType memberType = support->readMember(whole, target.member).metaType();
        if (memberType.isValid()) writeMember(object, target, plan, OvVariant(memberType));
        return;
    }
    if (type == OvMetaType::fromType<OvTevListProperty<OvObject>>()) return;
    const bool variant = type == OvMetaType::fromType<OvVariant>();
    const OvVariant value = variant ? OvVariant() : OvVariant(type);
    if (plan.interceptor)
        plan.interceptor->write(value);
    else
        plan.access.write(object, variant ? static_cast<const void*>(&value) : value.data());
}

void OvTevEnginePrivate::removeBinding(const OvTevPropertyTarget& target) {
    OvTevObjectData* data = findData(target.object.data());
    if (!data) return;
    if (OvTevBinding* binding = data->bindingOf(target.propertyIndex, target.member))
        binding->removeFromTarget();
}
