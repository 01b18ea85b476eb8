#include "enginedata.h"
#include "resolver.h"
#include "valueconversion.h"

#include <orva/tev/ovtevcompiler.h>

#include <cstdio>

#ifndef OSTREL_DEFAULT_IMPORT_DIR
#define OSTREL_DEFAULT_IMPORT_DIR ""
#endif

OvTevEngine::OvTevEngine(OvObject* parent)
    : OvObject(parent), d(std::make_unique<OvTevEnginePrivate>(this)) {
    d->importPaths = OvTevImportPaths::fromEnvironment(OSTREL_DEFAULT_IMPORT_DIR);
    d->messageHandler = [](const std::string& message) {
        std::fprintf(stderr, "%s\n", message.c_str());
    };
}

OvTevEngine::~OvTevEngine() {
    d->dropAllData();
}

OvTevImportPaths& OvTevEngine::importPaths() {
    return d->importPaths;
}

OvObject* OvTevEngine::create(const OvUrl& url, std::string& error, OvObject* parent) {
    OvTevComponent* c = component(url, error);
    if (!c) return nullptr;
    OvObject* root = c->create(parent, error);
    delete c;
    return root;
}

OvObject* OvTevEngine::createFromSource(std::string_view source, const OvUrl& url,
                                        std::string& error, OvObject* parent) {
    std::shared_ptr<OvTevCompiledComponent> compiled = d->compile(source, url, error);
    if (!compiled) return nullptr;
    return d->instantiate(compiled, 0, nullptr, parent, error, nullptr, {});
}

OvTevComponent* OvTevEngine::component(const OvUrl& url, std::string& error) {
    std::shared_ptr<OvTevCompiledComponent> compiled = d->load(url, error);
    if (!compiled) return nullptr;
    return new OvTevComponent(this, compiled, 0, nullptr);
}

static OvTevContext* contextOf(OvTevEnginePrivate* d, OvObject* object) {
    // The document the object was written in: for a document's root made from another
    // document, the outer one.
    for (OvObject* o = object; o; o = o->parent()) {
        if (OvTevObjectData* data = d->findData(o)) {
            if (data->outerContext) return data->outerContext;
            if (data->context) return data->context;
        }
    }
    return nullptr;
}

bool OvTevEngine::setProperty(OvObject* object, std::string_view path, const OvTevValue& value,
                              std::string& error) {
    OvTevContext* context = contextOf(d.get(), object);
    if (!context) {
        error = "the object was not made by this engine";
        return false;
    }
    OvTevPropertyTarget target;
    if (!d->resolveTarget(context, object, path, target, error)) return false;
    d->removeBinding(target);
    return d->write(target, value, context->compiled->url, error);
}

bool OvTevEngine::evaluate(OvObject* scope, std::string_view expression, OvTevValue& out,
                           std::string& error) {
    OvTevContext* context = contextOf(d.get(), scope);
    if (!context) {
        error = "the object was not made by this engine";
        return false;
    }
    // The expression becomes the one binding of a document with the same imports.
    const OvTevUnit& unit = context->compiled->unit;
    std::string source;
    for (const OvTevUnit::Import& import : unit.imports) {
        source += "import " + unit.string(import.uri);
        if (import.version != OvTevUnit::none) source += " " + unit.string(import.version);
        if (import.alias != OvTevUnit::none) source += " as " + unit.string(import.alias);
        source += "\n";
    }
    source += "Expression { property var result: (" + std::string(expression) + ")\n}\n";
    OvTevCompileResult compiled = ovTevCompile(source, "<expression>");
    if (!compiled.unit) {
        error = compiled.error ? compiled.error->message : "cannot compile the expression";
        return false;
    }
    if (compiled.unit->functions.empty()) {
        // A constant: the unit keeps it as data.
        const auto& assignment = compiled.unit->objects[0].assignments[0];
        const auto& c = compiled.unit->constants[assignment.value];
        switch (c.kind) {
        case OvTevUnit::ConstantKind::Number:
            out = OvTevValue(c.number);
            break;
        case OvTevUnit::ConstantKind::String:
            out = OvTevValue(
                std::u16string(OvString::fromUtf8(compiled.unit->string(c.string)).view()));
            break;
        case OvTevUnit::ConstantKind::True:
            out = OvTevValue(true);
            break;
        case OvTevUnit::ConstantKind::False:
            out = OvTevValue(false);
            break;
        default:
            out = OvTevValue::null();
            break;
        }
        return true;
    }
    auto component = std::make_shared<OvTevCompiledComponent>();
    component->url = context->compiled->url;
    component->fileName = "<expression>";
    component->unit = std::move(*compiled.unit);
    component->interpreter = std::make_unique<OvTevInterpreter>(component->unit);
    OvTevContext expressionContext(this, component, context);
    OvTevObjectResolver resolver(&expressionContext, scope, nullptr);
    OvTevEvaluation result = component->interpreter->evaluate(0, resolver);
    if (!result.ok) {
        error = result.error;
        return false;
    }
    out = result.value;
    return true;
}

OvObject* OvTevEngine::objectById(OvObject* anyObject, std::string_view id) const {
    OvTevContext* context = contextOf(d.get(), anyObject);
    return context ? context->idObject(id) : nullptr;
}

OvObject* OvTevEngine::attachedObject(OvObject* owner, const OvMetaObject* attachedType,
                                      bool create) {
    if (!owner || !attachedType) return nullptr;
    OvTevObjectData& data = d->data(owner);
    if (const OvPointer<OvObject>* known = data.attached.find(attachedType); known && *known)
        return known->data();
    if (!create) return nullptr;
    const OvTevNativeType* type = OvTevTypeRegistry::findAttached(attachedType);
    if (!type || !type->attachedProperties) return nullptr;
    // The attached object is made with its owner as parent, which owns it.
    OvObject* attached = type->attachedProperties(owner);
    d->data(owner).attached[attachedType] = attached;
    return attached;
}

void OvTevEngine::setMessageHandler(std::function<void(const std::string&)> handler) {
    d->messageHandler = std::move(handler);
}

const std::vector<std::string>& OvTevEngine::messages() const {
    return d->messages;
}

void OvTevEngine::report(const std::string& message) {
    d->messages.push_back(message);
    if (d->messageHandler) d->messageHandler(message);
}

OvTevEngine* OvTevEngine::of(const OvObject* object) {
    for (; object; object = object->parent())
        if (const auto* data = dynamic_cast<const OvTevObjectData*>(object->extension());
            data && data->context)
            return data->context->engine;
    return nullptr;
}

void OvTevEngine::setUnitCacheEnabled(bool enabled) {
    d->unitCacheEnabled = enabled;
}

bool OvTevEngine::unitCacheEnabled() const {
    return d->unitCacheEnabled;
}

OvTevValue ovTevValueOf(const OvVariant& value) {
    return OvTevConversion::toValue(value);
}
