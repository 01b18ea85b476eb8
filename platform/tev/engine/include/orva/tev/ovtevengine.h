#pragma once
// The declarative engine: finds modules and types, turns documents into objects, keeps their
// bindings up to date and owns their attached objects.

#include <orva/core/ovobject.h>
#include <orva/core/ovurl.h>
#include <orva/tev/ovjsengine.h>
#include <orva/tev/ovtevmoduledescription.h>
#include <orva/tev/ovtevvalue.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class OvTevEngine;
struct OvTevEnginePrivate;
struct OvTevCompiledComponent;
class OvTevContext;

// A document (or an inline `Component { }`) from which objects can be made.
class OvTevComponent : public OvObject {
    OV_OBJECT
public:
    OvTevComponent(OvTevEngine* engine, std::shared_ptr<OvTevCompiledComponent> compiled,
                   uint32_t rootObject, OvTevContext* creationContext, OvObject* parent = nullptr);
    ~OvTevComponent() override;

    OvUrl url() const;
    OvTevEngine* engine() const { return m_engine; }
    // Makes the objects; `parent` owns the root. Initial properties are set before bindings
    // run (required properties must be among them). Null on failure, with `error` set.
    // A context object (a view's model entry) lends its properties to the new objects: the
    // bindings find them by name, and each required property of the root that is not among
    // the initial properties takes the context object's property of the same name, if any.
    OvObject* create(OvObject* parent, std::string& error,
                     const std::vector<std::pair<std::string, OvTevValue>>& initialProperties = {},
                     OvObject* contextObject = nullptr);

private:
    OvTevEngine* m_engine;
    std::shared_ptr<OvTevCompiledComponent> m_compiled;
    uint32_t m_rootObject;
    std::weak_ptr<int> m_creationContextLife; // expires with the creation context
    OvTevContext* m_creationContext;
};

class OvTevEngine : public OvObject, public OvJSEngine {
    OV_OBJECT
public:
    explicit OvTevEngine(OvObject* parent = nullptr);
    ~OvTevEngine() override;

    OvTevImportPaths& importPaths();

    // Makes the objects of the document at `url` (a file or a pak: resource).
    OvObject* create(const OvUrl& url, std::string& error, OvObject* parent = nullptr);
    // Makes the objects of a document given as text; `url` names it for messages and relative URLs.
    OvObject* createFromSource(std::string_view source, const OvUrl& url, std::string& error,
                               OvObject* parent = nullptr);
    // The component of a document, compiled or taken from the compiled-unit cache hook.
    OvTevComponent* component(const OvUrl& url, std::string& error);

    // Assigns a value as a script would: a binding on the property is removed first.
    // `path` is "property", "group.property" or "Attached.property".
    bool setProperty(OvObject* object, std::string_view path, const OvTevValue& value,
                     std::string& error);
    // Evaluates an expression in the context of a document's object (its ids are visible).
    bool evaluate(OvObject* scope, std::string_view expression, OvTevValue& out,
                  std::string& error);
    // The object with the id in the document that `anyObject` belongs to.
    OvObject* objectById(OvObject* anyObject, std::string_view id) const;
    // The attached object of an attached type on `owner`, made on first use when `create`.
    OvObject* attachedObject(OvObject* owner, const OvMetaObject* attachedType, bool create = true);

    // Run-time messages (binding errors, warnings), also printed through the handler.
    void setMessageHandler(std::function<void(const std::string&)> handler);
    const std::vector<std::string>& messages() const;
    void report(const std::string& message);
    // The engine that made `object`, or else the nearest of its parents it made; null if none.
    static OvTevEngine* of(const OvObject* object);

    // Runs `work` once no binding of this thread is being evaluated: at once outside any, else
    // when the outermost evaluation ends (in the order asked). Work whose `context` has been
    // destroyed by then is dropped. For items whose layout reacts to sizes that bindings write.
    static void afterBindings(const OvObject* context, std::function<void()> work);

    // When off, the compiled-unit cache hook is not asked and every document is compiled here.
    void setUnitCacheEnabled(bool enabled);
    bool unitCacheEnabled() const;

    OvTevEnginePrivate* d_func() const { return d.get(); }

private:
    std::unique_ptr<OvTevEnginePrivate> d;
};

// How the engine reads property `name` of any object (used by the resolver and by tools).
bool ovTevReadProperty(const OvObject* object, std::string_view name, OvVariant& out);
// A native value as the language sees it (lists and maps element by element).
OvTevValue ovTevValueOf(const OvVariant& value);
// A value as tools print it: numbers as the language prints them, strings in double quotes,
// `true`/`false`, `null`, `undefined`, URLs as their text, objects as their type name.
std::string ovTevDisplayValue(const OvTevValue& value);
