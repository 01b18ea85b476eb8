#include "declaredproperties.h"
#include "enginedata.h"
#include "valueconversion.h"

#include <orva/tev/ovtevlistproperty.h>
#include <orva/tev/ovtevparserstatus.h>

#include <algorithm>

namespace {

std::string text(const OvTevUnit& unit, uint32_t index) {
    return index == OvTevUnit::none ? std::string() : unit.string(index);
}

OvTevValue constantValue(const OvTevUnit& unit, uint32_t index) {
    const OvTevUnit::Constant& c = unit.constants[index];
    switch (c.kind) {
    case OvTevUnit::ConstantKind::Number:
        return OvTevValue(c.number);
    case OvTevUnit::ConstantKind::String:
        return OvTevValue(std::u16string(OvString::fromUtf8(unit.string(c.string)).view()));
    case OvTevUnit::ConstantKind::True:
        return OvTevValue(true);
    case OvTevUnit::ConstantKind::False:
        return OvTevValue(false);
    case OvTevUnit::ConstantKind::Null:
        return OvTevValue::null();
    case OvTevUnit::ConstantKind::Keys:
        return OvTevValue();
    }
    return OvTevValue();
}

std::string where(const OvTevCompiledComponent& compiled, uint32_t line, uint32_t column) {
    return compiled.fileName + ":" + std::to_string(line) + ":" + std::to_string(column) + ": ";
}

// Objects inside one another while documents are made, the documents made by others included.
constexpr int maxCreationDepth = 256;

const OvMetaType listPropertyType() {
    return OvMetaType::fromType<OvTevListProperty<OvObject>>();
}

// Puts `child` into the list or object property `index` of `object`.
bool assignObject(OvObject* object, int index, OvObject* child, std::string& error) {
    const OvMetaObject* mo = object->metaObject();
    const OvMetaType type = mo->propertyType(index);
    if (type == listPropertyType()) {
        OvTevListProperty<OvObject> list;
        OvMetaObject::readProperty(object, index, &list);
        if (!list.append) {
            error = std::string("Cannot add objects to \"") + mo->property(index)->name + "\"";
            return false;
        }
        list.append(&list, child);
        return true;
    }
    if (type.flags() & OvMetaTypeInterface::PointerToOvObject) {
        if (!child->metaObject()->inherits(type.metaObject())) {
            error = std::string("Cannot assign object of type ") +
                    child->metaObject()->className() + " to property \"" +
                    mo->property(index)->name + "\" of type " + type.name();
            return false;
        }
        OvMetaObject::writeProperty(object, index, &child);
        return true;
    }
    if (type == OvMetaType::fromType<OvVariant>()) {
        OvVariant v(child);
        OvMetaObject::writeProperty(object, index, &v);
        return true;
    }
    if (type == OvMetaType::fromType<OvList<OvVariant>>()) {
        OvList<OvVariant> list;
        OvMetaObject::readProperty(object, index, &list);
        list.push_back(OvVariant(child));
        OvMetaObject::writeProperty(object, index, &list);
        return true;
    }
    error =
        std::string("Cannot assign an object to property \"") + mo->property(index)->name + "\"";
    return false;
}

} // namespace

// The metatype of a declared property's type name.
static OvMetaType declaredType(OvTevContext* context, const std::string& name) {
    if (name == "int") return OvMetaType::fromType<int>();
    if (name == "real" || name == "double") return OvMetaType::fromType<double>();
    if (name == "bool") return OvMetaType::fromType<bool>();
    if (name == "string") return OvMetaType::fromType<OvString>();
    if (name == "url") return OvMetaType::fromType<OvUrl>();
    if (name == "var" || name == "variant") return OvMetaType::fromType<OvVariant>();
    if (name == "color") return OvMetaType::fromName("OvColor");
    if (name == "font") return OvMetaType::fromName("OvFont");
    if (name == "Component") return OvMetaType::fromType<OvTevComponent*>();
    if (name.starts_with("list<")) return OvMetaType::fromType<OvList<OvVariant>>();
    const OvTevResolvedType& type = context->resolveType(name);
    if (type.kind == OvTevResolvedType::Native && type.native->metaObject)
        return OvMetaType::registerObjectPointer(type.native->metaObject);
    return OvMetaType::fromType<OvObject*>();
}

OvObject* OvTevEnginePrivate::createObject(OvTevContext* context, uint32_t index, OvObject* parent,
                                           std::string& error,
                                           std::vector<OvTevBinding*>& newBindings,
                                           std::vector<OvObject*>& completed, bool componentRoot,
                                           const std::vector<std::string>* replaced) {
    const std::shared_ptr<OvTevCompiledComponent> compiled = context->compiled;
    const OvTevUnit& unit = compiled->unit;
    const OvTevUnit::Object& spec = unit.objects[index];
    const std::string typeName = unit.string(spec.type);
    auto fail = [&](const std::string& message) -> OvObject* {
        if (error.empty()) error = where(*compiled, spec.line, spec.column) + message;
        return nullptr;
    };
    // Each object inside another takes stack here, also across the documents being made: the
    // chain is bounded as one document's nesting is. The root of a document another makes is
    // the object that document counted.
    const bool counted = !(componentRoot && replaced);
    struct Depth {
        int& depth;
        bool counted;
        ~Depth() { depth -= counted; }
    } depth{creationDepth, counted};
    creationDepth += counted;
    if (creationDepth > maxCreationDepth) return fail("nesting too deep");

    if (spec.flags & OvTevUnit::Component) {
        if (spec.children.size() != 1) return fail("A Component holds exactly one object");
        auto* component = new OvTevComponent(q, compiled, spec.children[0], context, parent);
        if (spec.id != OvTevUnit::none) context->ids[unit.string(spec.id)] = component;
        return component;
    }
    if ((spec.flags & OvTevUnit::ImplicitComponent) && !componentRoot)
        return new OvTevComponent(q, compiled, index, context, parent);

    OvObject* object = nullptr;
    const OvTevResolvedType& type = context->resolveType(typeName);
    if (type.kind == OvTevResolvedType::Native) {
        if (!type.native->create) {
            return fail(typeName + " cannot be created" +
                        (type.native->noCreationReason.empty()
                             ? std::string()
                             : ": " + type.native->noCreationReason));
        }
        object = type.native->create();
        if (parent) object->setParent(parent);
        data(object).context = context;
    } else if (type.kind == OvTevResolvedType::Document) {
        std::string why;
        std::shared_ptr<OvTevCompiledComponent> inner = load(type.url, why);
        if (!inner) return fail(typeName + ": " + why);
        // A document made again while its own objects are being made would never end.
        if (auto first = std::find(creating.begin(), creating.end(), inner.get());
            first != creating.end()) {
            std::string cycle;
            for (auto it = first; it != creating.end(); ++it)
                cycle += (*it)->fileName + " -> ";
            return fail(typeName + ": a component cycle: " + cycle + inner->fileName);
        }
        // What this object's uses set, the inner document does not make.
        std::vector<std::string> set;
        if (replaced) set = *replaced;
        for (const OvTevUnit::Assignment& a : spec.assignments)
            set.push_back(unit.string(a.property));
        object =
            createDocument(inner, 0, nullptr, parent, error, newBindings, completed, nullptr, &set);
        if (!object) return nullptr;
        data(object).outerContext = context;
    } else {
        return fail(type.error);
    }
    // A failure below destroys what was made of this object so far.
    struct Undo {
        OvObject* object;
        ~Undo() { delete object; }
    } undo{object};
    // The root of another document began there, and completes with the outermost document
    // that uses it.
    auto* status = dynamic_cast<OvTevParserStatus*>(object);
    if (status && type.kind == OvTevResolvedType::Native) status->classBegin();

    if (spec.id != OvTevUnit::none) context->ids[unit.string(spec.id)] = object;

    if (!spec.properties.empty()) {
        std::vector<OvTevDeclaredProperties::Declaration> declarations;
        for (const OvTevUnit::Property& p : spec.properties)
            declarations.push_back({unit.string(p.name), declaredType(context, text(unit, p.type)),
                                    (p.flags & OvTevUnit::Readonly) != 0,
                                    (p.flags & OvTevUnit::Required) != 0});
        const std::string className =
            index == 0 && compiled->url.isValid()
                ? compiled->url.fileName().toStdString()
                : std::string(object->metaObject()->className()) + "_decl";
        OvTevDeclaredProperties::install(object, declaredShapes, className, declarations);
    }

    // Interceptors first, so that they see the first value written to their property.
    for (uint32_t sourceIndex : spec.valueSources) {
        OvObject* source =
            createObject(context, sourceIndex, object, error, newBindings, completed);
        if (!source) return nullptr;
        OvTevPropertyTarget target;
        std::string why;
        if (!resolveTarget(context, object, text(unit, unit.objects[sourceIndex].onProperty),
                           target, why))
            return fail(why);
        if (auto* interceptor = dynamic_cast<OvTevPropertyValueInterceptor*>(source)) {
            interceptor->setTarget(target.object.data(), target.propertyIndex);
            data(target.object.data()).interceptors[target.propertyIndex] = interceptor;
            ++interceptorsSet;
        } else if (auto* valueSource = dynamic_cast<OvTevPropertyValueSource*>(source)) {
            valueSource->setTarget(target.object.data(), target.propertyIndex);
        } else {
            return fail(std::string(source->metaObject()->className()) +
                        " is neither a value source nor an interceptor");
        }
    }

    if (!spec.children.empty()) {
        const char* defaultName = object->metaObject()->classInfoValue("DefaultProperty");
        const int defaultIndex =
            defaultName ? object->metaObject()->indexOfProperty(defaultName) : -1;
        if (defaultIndex < 0) return fail("Cannot assign to non-existent default property");
        for (uint32_t childIndex : spec.children) {
            OvObject* child =
                createObject(context, childIndex, object, error, newBindings, completed);
            if (!child) return nullptr;
            std::string why;
            if (!assignObject(object, defaultIndex, child, why)) return fail(why);
        }
    }

    for (const OvTevUnit::Assignment& a : spec.assignments) {
        const std::string path = unit.string(a.property);
        OvTevPropertyTarget target;
        std::string why;
        auto failAt = [&](const std::string& message) -> OvObject* {
            if (error.empty()) error = where(*compiled, a.line, a.column) + message;
            return nullptr;
        };
        if (!resolveTarget(context, object, path, target, why)) return failAt(why);
        removeBinding(target); // this document's value replaces an inner document's binding
        if (a.kind == OvTevUnit::ValueKind::Object && replaced &&
            std::find(replaced->begin(), replaced->end(), path) != replaced->end()) {
            // A using document sets this property: its value stands, and this object (whose
            // bindings would read what it is not) is not made. A list property takes both.
            const OvMetaType propertyType =
                target.object->metaObject()->propertyType(target.propertyIndex);
            if (propertyType != listPropertyType() &&
                propertyType != OvMetaType::fromType<OvList<OvVariant>>())
                continue;
        }
        switch (a.kind) {
        case OvTevUnit::ValueKind::Constant:
            if (!write(target, constantValue(unit, a.value), compiled->url, why))
                return failAt(why);
            break;
        case OvTevUnit::ValueKind::Function: {
            auto binding =
                std::make_unique<OvTevBinding>(context, a.value, object, target, a.line, a.column);
            binding->splitRecordList();
            data(target.object.data()).setBinding(binding.get());
            newBindings.push_back(binding.get());
            context->bindings.push_back(std::move(binding));
            break;
        }
        case OvTevUnit::ValueKind::Object:
        case OvTevUnit::ValueKind::ObjectList: {
            OvObject* holder = target.object.data();
            const OvMetaType propertyType =
                holder->metaObject()->propertyType(target.propertyIndex);
            const bool wantsComponent = propertyType == OvMetaType::fromType<OvTevComponent*>();
            if (a.kind == OvTevUnit::ValueKind::ObjectList &&
                propertyType == OvMetaType::fromType<OvList<OvVariant>>()) {
                OvList<OvVariant> list; // a fresh list replaces what the property held
                OvMetaObject::writeProperty(holder, target.propertyIndex, &list);
            }
            // What the using documents set below this property (`label.background`), the object
            // made for it does not make either.
            std::vector<std::string> below;
            if (replaced)
                for (const std::string& set : *replaced)
                    if (set.size() > path.size() + 1 && set.starts_with(path) &&
                        set[path.size()] == '.')
                        below.push_back(set.substr(path.size() + 1));
            for (uint32_t valueIndex : a.objects) {
                OvObject* value = nullptr;
                if (wantsComponent && !(unit.objects[valueIndex].flags & OvTevUnit::Component)) {
                    value = new OvTevComponent(q, compiled, valueIndex, context, object);
                } else {
                    value = createObject(context, valueIndex, object, error, newBindings, completed,
                                         false, below.empty() ? nullptr : &below);
                }
                if (!value) return nullptr;
                if (!assignObject(holder, target.propertyIndex, value, why)) return failAt(why);
            }
            break;
        }
        }
    }

    if (status && !(componentRoot && replaced)) completed.push_back(object);
    undo.object = nullptr;
    return object;
}

OvObject* OvTevEnginePrivate::createDocument(std::shared_ptr<OvTevCompiledComponent> compiled,
                                             uint32_t rootIndex, OvTevContext* outer,
                                             OvObject* parent, std::string& error,
                                             std::vector<OvTevBinding*>& newBindings,
                                             std::vector<OvObject*>& completed,
                                             OvTevContext** contextOut,
                                             const std::vector<std::string>* replaced) {
    // Documents imported by this one are made available first (their plugins load now).
    for (const OvTevUnit::Import& import : compiled->unit.imports) {
        const std::string uri = compiled->unit.string(import.uri);
        std::string why;
        if (!ensureModule(uri, why)) {
            error = compiled->fileName + ": " + why;
            return nullptr;
        }
        const std::string versionText = import.version == OvTevUnit::none
                                            ? std::string()
                                            : compiled->unit.string(import.version);
        const std::optional<OvTevVersion> version = OvTevVersion::parse(versionText);
        if (!version || !hasModuleVersion(uri, *version)) {
            error = compiled->fileName + ": module \"" + uri + "\" version " + versionText +
                    " is not installed";
            return nullptr;
        }
    }
    creating.push_back(compiled.get());
    struct Pop {
        std::vector<const OvTevCompiledComponent*>& stack;
        ~Pop() { stack.pop_back(); }
    } pop{creating};
    auto context = std::make_unique<OvTevContext>(q, compiled, outer);
    OvObject* root = createObject(context.get(), rootIndex, parent, error, newBindings, completed,
                                  true, replaced);
    if (!root) {
        // Bindings of a failed document must not run.
        std::erase_if(newBindings, [&](OvTevBinding* b) {
            for (const auto& own : context->bindings)
                if (own.get() == b) return true;
            return false;
        });
        return nullptr;
    }
    context->root = root;
    if (contextOut) *contextOut = context.get();
    OvTevObjectData& rootData = data(root);
    rootData.context = context.get();
    rootData.ownedContexts.push_back(std::move(context));
    return root;
}

void OvTevEnginePrivate::finish(std::vector<OvTevBinding*>& newBindings,
                                std::vector<OvObject*>& completed) {
    ++settling;
    for (OvTevBinding* binding : newBindings)
        binding->evaluate();
    --settling;
    // A binding that failed while others were still unset gets one more evaluation, which
    // reports what still fails.
    for (OvTevBinding* binding : newBindings)
        if (binding->hasPendingError()) binding->evaluate();
    for (OvObject* object : completed)
        if (auto* status = dynamic_cast<OvTevParserStatus*>(object)) status->componentComplete();
}

OvObject* OvTevEnginePrivate::instantiate(
    std::shared_ptr<OvTevCompiledComponent> compiled, uint32_t rootIndex, OvTevContext* outer,
    OvObject* parent, std::string& error, OvTevContext** contextOut,
    const std::vector<std::pair<std::string, OvTevValue>>& initialProperties,
    OvObject* contextObject) {
    std::vector<OvTevBinding*> newBindings;
    std::vector<OvObject*> completed;
    OvTevContext* context = nullptr;
    OvObject* root =
        createDocument(compiled, rootIndex, outer, parent, error, newBindings, completed, &context);
    if (!root) return nullptr;
    if (contextOut) *contextOut = context;
    std::vector<std::pair<std::string, OvTevValue>> initial = initialProperties;
    if (contextObject) {
        context->contextObject = contextObject;
        const OvMetaObject* mo = root->metaObject();
        for (int i = 0; i < mo->propertyCount(); ++i) {
            const OvMetaObject::PropertyData* p = mo->property(i);
            OvVariant value;
            if (!(p->flags & OvMetaObject::Required) ||
                std::any_of(initial.begin(), initial.end(),
                            [&](const auto& v) { return v.first == p->name; }) ||
                !ovTevReadProperty(contextObject, p->name, value))
                continue;
            initial.emplace_back(p->name, OvTevConversion::toValue(value));
        }
    }
    // A required property of the root gets its value from the document or from the creator.
    const OvTevUnit& unit = compiled->unit;
    const OvTevUnit::Object& spec = unit.objects[rootIndex];
    for (const OvTevUnit::Property& p : spec.properties) {
        if (!(p.flags & OvTevUnit::Required)) continue;
        const std::string name = unit.string(p.name);
        bool given = false;
        for (const auto& v : initial)
            given = given || v.first == name;
        for (const OvTevUnit::Assignment& a : spec.assignments)
            given = given || unit.string(a.property) == name;
        if (!given) {
            error = where(*compiled, p.line, p.column) + "Required property " + name +
                    " was not initialized";
            delete root;
            return nullptr;
        }
    }
    for (const auto& [name, value] : initial) {
        OvTevPropertyTarget target;
        std::string why;
        if (!resolveTarget(context, root, name, target, why) ||
            !write(target, value, compiled->url, why)) {
            error = compiled->fileName + ": " + why;
            delete root;
            return nullptr;
        }
        removeBinding(target);
    }
    // What is made while the document settles (a view's delegates) is nested inside its root.
    struct Nest {
        int& depth;
        int outside;
        ~Nest() { depth = outside; }
    } nest{creationDepth, creationDepth};
    ++creationDepth;
    finish(newBindings, completed);
    return root;
}
