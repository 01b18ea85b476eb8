#pragma once
// The engine's inner records: compiled components, contexts of created documents, bindings
// and what the engine keeps per object.

#include "declaredproperties.h"
#include "propertyaccessor.h"

#include <orva/core/ovobject.h>
#include <orva/tev/ovtevaotcontext.h>
#include <orva/tev/ovtevengine.h>
#include <orva/tev/ovtevinterpreter.h>
#include <orva/tev/ovtevpropertyvalueinterceptor.h>
#include <orva/tev/ovtevtyperegistry.h>
#include <orva/tev/ovtevunit.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct OvTevAotUnitState;
struct OvTevRecordListShape;

// The property a lookup site's name found on objects of one static meta-object (index -1:
// none), so that the interpreter looks each name up once per site and shape of object rather
// than on every evaluation.
struct OvTevPreparedLookup {
    // How the property's value is read: scalars and object pointers on the stack, small value
    // types into the language's value, any other type through a variant.
    enum class Storage : uint8_t { Variant, Bool, Int, Double, Object, Inline };
    const OvMetaObject* metaObject = nullptr;
    int index = -1;
    int notifySignal = -1;
    Storage storage = Storage::Variant;
    OvMetaType type; // the property's
    OvTevPropertyAccessor access;
};

// What a type name of a document stands for.
struct OvTevResolvedType {
    enum Kind { None, Native, Document };
    Kind kind = None;
    const OvTevNativeType* native = nullptr; // Native, and also attached-only types
    OvUrl url;                               // Document
    std::string error;                       // None: why
    // Document: the native type its root derives from once found (see ovTevRootNativeType).
    mutable const OvTevNativeType* rootNative = nullptr;
};

struct OvTevCompiledComponent {
    OvUrl url;
    std::string fileName; // for messages
    OvTevUnit unit;
    std::unique_ptr<OvTevInterpreter> interpreter;
    const void* nativeTable = nullptr;      // the compiled-unit cache's binding table, if any
    std::shared_ptr<OvTevAotUnitState> aot; // with a table: its entries and prepared lookups
    // By lookup site of the unit, for every document made from it.
    std::vector<OvTevPreparedLookup> preparedLookups;
    // An enumeration key a site found, by lookup site: for the owner it was found on (a
    // meta-object, or the namespace's tag), its value or that there is no such key.
    struct PreparedEnum {
        const void* owner = nullptr;
        int value = 0;
        bool known = false;
    };
    std::vector<PreparedEnum> preparedEnums;
    // The type names that documents made from the unit resolved (its imports and folder decide
    // them), as of a generation of the type registry; failures are kept by each context.
    struct SharedType {
        OvTevResolvedType type;
        std::uint64_t generation = 0;
    };
    std::map<std::string, SharedType, std::less<>> resolvedTypes;
    // By function: what its split lists share (null: not made yet, or not of that shape).
    std::unordered_map<uint32_t, std::shared_ptr<const OvTevRecordListShape>> recordLists;
};

class OvTevBinding;

// One created document (or inline component): its ids and bindings.
class OvTevContext {
public:
    OvTevContext(OvTevEngine* engine, std::shared_ptr<OvTevCompiledComponent> compiled,
                 OvTevContext* outer);
    ~OvTevContext();

    OvTevEngine* engine;
    std::shared_ptr<OvTevCompiledComponent> compiled;
    OvTevContext* outer; // the context an inline component was created in
    std::shared_ptr<int> life = std::make_shared<int>(0); // components created here watch it
    // Found by any string type without a copy of the name.
    struct IdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const {
            return std::hash<std::string_view>()(id);
        }
    };
    std::unordered_map<std::string, OvPointer<OvObject>, IdHash, std::equal_to<>> ids;
    OvPointer<OvObject> root;
    OvPointer<OvObject> contextObject; // its properties are names of the context
    std::vector<std::unique_ptr<OvTevBinding>> bindings;
    std::map<std::string, OvTevResolvedType, std::less<>> typeCache;
    using PreparedLookup = OvTevPreparedLookup;
    // By id slot of the unit's native lookups: the entry of `ids` (here or in an outer
    // context) its name found, or null until found. Entries are never erased, so they stay.
    std::vector<const OvPointer<OvObject>*> aotIds;

    // By lookup site of the unit: the entry of an id of this context that the site found (the
    // map keeps its entries where they are), so that the name is hashed once per site.
    std::vector<const OvPointer<OvObject>*> idEntries;

    OvObject* idObject(std::string_view id) const;
    // The same for a lookup site of this context's unit.
    OvObject* idObject(const OvTevLookupSite& site);
    const OvTevResolvedType& resolveType(std::string_view name);
};

// Where a binding or an assignment writes.
struct OvTevPropertyTarget {
    OvPointer<OvObject> object;
    int propertyIndex = -1;
    std::string member; // a value type's member ("weight" of `font.weight`), else empty
};

// What writing to a target needs, found once and kept by whoever writes the target again: the
// property of the object's class, its type, how the class's meta-call writes it, and the
// object's interceptor for it as of a count of interceptors set.
struct OvTevWritePlan {
    const OvMetaObject* metaObject = nullptr; // the class it was found for; null: none yet
    const OvMetaObject::PropertyData* property = nullptr;
    OvMetaType type;
    OvTevPropertyAccessor access;
    OvTevPropertyValueInterceptor* interceptor = nullptr;
    std::uint64_t interceptorsSet = 0;
    bool asIs = false; // a native result of the property's type may be written as it is
};

// An evaluation that records what it reads (the notify signals, one entry each) and runs again
// when one of them is emitted.
class OvTevReadTracker {
public:
    // Called for each property read during an evaluation. A read that the last evaluation made
    // at this point, still connected, is taken in place.
    void addDependency(const OvObject* object, int notifySignal) {
        if (m_read < m_reads.size() && m_reads[m_read].object == object &&
            m_reads[m_read].notifySignal == notifySignal && m_links[m_read].ready()) {
            ++m_read;
            return;
        }
        // Two properties with one notify signal are mostly read one after the other.
        if (m_read && m_reads[m_read - 1].object == object &&
            m_reads[m_read - 1].notifySignal == notifySignal)
            return;
        addOtherDependency(object, notifySignal);
    }
    // The last evaluation's reads in order, for a native run to compare its own with in place;
    // valid until the next dependency is added.
    const OvTevPrivate::AOTCompiledContext::Read* lastReads(std::uint32_t& count) const {
        count = m_read == 0 ? std::uint32_t(m_reads.size()) : 0;
        return m_reads.data();
    }
    // The running evaluation made the first `count` reads of lastReads(), in that order.
    void keepLastReads(std::uint32_t count) {
        if (m_removed || m_read != 0 || count > m_reads.size()) return;
        // The links confirmed before are ready while no connection has ended since.
        if (count > m_confirmed || OvConnection::endedCount() != m_confirmedAt) {
            const std::uint64_t ended = OvConnection::endedCount();
            for (std::size_t i = 0; i < count; ++i)
                if (!m_links[i].ready()) connectDependency(i);
            m_confirmed = count;
            m_confirmedAt = ended;
        }
        m_read = count;
    }
    // Around an evaluation made outside evaluate(): its reads replace the last one's.
    void beginReads() { m_read = 0; }
    void endReads() { dropUnreadDependencies(); }

    // Runs again: something it read changed.
    virtual void evaluate() = 0;

protected:
    OvTevReadTracker() = default;
    ~OvTevReadTracker() { clearDependencies(); }
    OvTevReadTracker(const OvTevReadTracker&) = delete;
    OvTevReadTracker& operator=(const OvTevReadTracker&) = delete;

    void clearDependencies();
    // Blocks or ends the connections of the dependencies the last evaluation did not read.
    void dropUnreadDependencies() {
        if (m_read != m_reads.size()) dropUnread();
    }
    // Ends the connections for good: it does not run again.
    void stop() {
        m_removed = true;
        clearDependencies();
    }

private:
    friend class OvTevBinding;
    void addOtherDependency(const OvObject* object, int notifySignal);
    void dropUnread();
    // Connects or unblocks the dependency at `index`.
    void connectDependency(std::size_t index);

    // The connection of one read notify signal to this evaluation; blocked while the last
    // evaluation did not read it.
    struct Link {
        OvConnection connection;
        bool blocked = false;
        bool ready() const { return !blocked && connection.isAlive(); }
    };

    // The notify signals read and their connections, side by side: in the order of the last
    // evaluation's reads up to m_read; what follows was read before but not (yet) in the
    // running evaluation. An evaluation that reads what an earlier one read keeps its
    // connections.
    std::vector<OvTevPrivate::AOTCompiledContext::Read> m_reads;
    std::vector<Link> m_links;
    std::size_t m_read = 0;
    // The first m_confirmed links were ready when OvConnection::endedCount() was m_confirmedAt;
    // they are the only ones blocked or moved by the binding itself, which lowers the count.
    std::size_t m_confirmed = 0;
    std::uint64_t m_confirmedAt = 0;

protected:
    bool m_evaluating = false;
    bool m_removed = false;
};

// What the bindings of one function whose value is a literal list of one-entry records share
// once the list is split into its entries: the entries' code and keys.
struct OvTevRecordListShape {
    std::vector<OvTevInterpreter::RecordListEntry> code;
    std::vector<OvString> keys;
};

class OvTevBinding final : public OvTevReadTracker {
public:
    // `line` and `column` give the binding's place in the document, for messages.
    OvTevBinding(OvTevContext* context, uint32_t function, OvObject* scope,
                 OvTevPropertyTarget target, uint32_t line, uint32_t column);
    ~OvTevBinding();

    void evaluate() override;
    void removeFromTarget();
    // While a document settles, errors are kept back: a later binding may fix what this one
    // read (a parent not yet set). Only errors that remain after settling are reported.
    bool hasPendingError() const { return m_pendingError; }
    const OvTevPropertyTarget& target() const { return m_target; }
    OvObject* scope() const { return m_scope.data(); }
    uint32_t function() const { return m_function; }
    // Makes each entry of the bound literal list an evaluation of its own when the target takes
    // one entry's value (OvTevRecordListTarget) and the function is of that shape.
    void splitRecordList();

private:
    struct RecordList;
    class Entry;
    // False: the evaluation does not run. `runner` is this binding or one of its entries.
    bool begin(OvTevReadTracker& runner);
    // `failed`: the evaluation itself failed (not a write of its value).
    void end(OvTevReadTracker& runner, std::string& error, bool failed);
    void report(const std::string& error); // at the binding's place in the document
    bool noteError(const std::string& error);
    void reportLoop();
    void evaluateList();
    void evaluateEntry(Entry& entry);
    // Runs the entry's code; its reads are the entry's.
    bool evaluateEntryValue(Entry& entry, OvTevValue& value, std::string& error);

    uint32_t m_function;
    OvTevContext* m_context;
    OvPointer<OvObject> m_scope;
    OvTevPropertyTarget m_target;
    OvVariant m_written; // the last list or map written, whose storage the next one reuses
    OvTevWritePlan m_plan;
    std::unique_ptr<RecordList> m_recordList; // of a split list
    uint32_t m_line;
    uint32_t m_column;
    bool m_pendingError = false; // the last evaluation failed while its document settled
};

struct OvTevEnginePrivate;

// A map of the few entries an object has, kept in one short list.
template <typename Key, typename Value> class OvTevSmallMap {
public:
    const Value* find(const Key& key) const {
        for (const auto& [k, v] : m_entries)
            if (k == key) return &v;
        return nullptr;
    }
    Value& operator[](const Key& key) {
        for (auto& [k, v] : m_entries)
            if (k == key) return v;
        return m_entries.emplace_back(key, Value()).second;
    }
    bool empty() const { return m_entries.empty(); }

private:
    std::vector<std::pair<Key, Value>> m_entries;
};

// What the engine keeps for an object: in the object's extension slot (see
// OvTevEnginePrivate::data) and deleted when the object is destroyed.
struct OvTevObjectData final : OvObjectExtension {
    explicit OvTevObjectData(OvTevEnginePrivate* engine);
    OvTevObjectData(const OvTevObjectData&) = delete;
    OvTevObjectData& operator=(const OvTevObjectData&) = delete;
    void objectDestroyed(OvObject* object) override;

    std::vector<std::unique_ptr<OvTevContext>> ownedContexts; // for a document's root
    OvTevContext* context = nullptr;      // the innermost document the object belongs to
    OvTevContext* outerContext = nullptr; // the document that instantiated it, if another
    OvTevSmallMap<const OvMetaObject*, OvPointer<OvObject>> attached;
    OvTevSmallMap<int, OvTevPropertyValueInterceptor*> interceptors;
    // The bindings of the object's properties (a target each), in no order: an object has few.
    std::vector<OvTevBinding*> bindings;
    OvTevBinding* bindingOf(int propertyIndex, std::string_view member) const {
        for (OvTevBinding* b : bindings)
            if (b->target().propertyIndex == propertyIndex && b->target().member == member)
                return b;
        return nullptr;
    }
    // The binding of its target from now on, in place of any other.
    void setBinding(OvTevBinding* binding) {
        const OvTevPropertyTarget& t = binding->target();
        for (OvTevBinding*& b : bindings)
            if (b->target().propertyIndex == t.propertyIndex && b->target().member == t.member)
                return void(b = binding);
        bindings.push_back(binding);
    }
    // The engine's list of the data it keeps in objects' slots.
    OvObject* object = nullptr;
    OvTevObjectData* previous = nullptr;
    OvTevObjectData* next = nullptr;
};

struct OvTevEnginePrivate {
    explicit OvTevEnginePrivate(OvTevEngine* engine);

    OvTevEngine* q;
    OvTevImportPaths importPaths;
    std::map<std::string, std::optional<OvTevModuleDescription>, std::less<>>
        modules; // tevdir modules read
    std::map<std::string, std::shared_ptr<OvTevCompiledComponent>> components; // by URL text
    OvTevObjectData* slotData = nullptr; // first of the data kept in objects' slots
    // Data of objects whose slot holds another's (or that were being destroyed).
    std::unordered_map<const OvObject*, std::unique_ptr<OvTevObjectData>> otherData;
    std::vector<std::string> messages;
    std::function<void(const std::string&)> messageHandler;
    bool unitCacheEnabled = true;
    int settling = 0;                  // documents being settled
    std::uint64_t interceptorsSet = 0; // interceptors set on any object so far
    std::vector<const OvTevCompiledComponent*>
        creating;          // documents whose objects are being made, outermost first
    int creationDepth = 0; // objects being made inside one another
    // The meta-objects of declared properties, shared by the objects made with the same ones.
    OvTevDeclaredProperties::Shapes declaredShapes;

    OvTevObjectData& data(const OvObject* object);
    OvTevObjectData* findData(const OvObject* object) {
        if (OvObjectExtension* e = object ? object->extension() : nullptr; e && e->owner() == this)
            return static_cast<OvTevObjectData*>(e);
        return otherData.empty() ? nullptr : findOtherData(object);
    }
    OvTevObjectData* findOtherData(const OvObject* object);
    // Deletes the data of every object, the object's slot left empty.
    void dropAllData();

    // Makes sure a module is available: registered by native code, or described by a tevdir
    // (whose plugin is loaded). False with `error` when it is not installed.
    bool ensureModule(std::string_view uri, std::string& error);
    const OvTevModuleDescription* description(std::string_view uri);
    // Whether an available module offers `version`: a registered module version or a described
    // type of that major with at least that minor.
    bool hasModuleVersion(std::string_view uri, OvTevVersion version);

    static bool moduleIsRegistered(std::string_view uri);
    // Loads the plugin a module description names and runs its registration.
    bool loadPlugin(const OvTevModuleDescription& description, std::string& error);
    // The compiled-unit cache hook's unit for a URL, or null (then the source is compiled).
    std::shared_ptr<OvTevCompiledComponent> fromUnitCache(const OvUrl& url, std::string& error);
    // Makes a document's objects without running its bindings; they join the lists.
    // `replaced`: the properties of the root that the documents using this one set, whose
    // objects this one does not make.
    OvObject* createDocument(std::shared_ptr<OvTevCompiledComponent> compiled, uint32_t rootIndex,
                             OvTevContext* outer, OvObject* parent, std::string& error,
                             std::vector<OvTevBinding*>& newBindings,
                             std::vector<OvObject*>& completed, OvTevContext** contextOut,
                             const std::vector<std::string>* replaced = nullptr);
    void finish(std::vector<OvTevBinding*>& newBindings, std::vector<OvObject*>& completed);

    std::shared_ptr<OvTevCompiledComponent> load(const OvUrl& url, std::string& error);
    std::shared_ptr<OvTevCompiledComponent> compile(std::string_view source, const OvUrl& url,
                                                    std::string& error);

    // Makes object `index` of the context's unit (and everything inside it).
    // `componentRoot`: the object is the root of the component being made, not a component;
    // `replaced` as for createDocument.
    OvObject* createObject(OvTevContext* context, uint32_t index, OvObject* parent,
                           std::string& error, std::vector<OvTevBinding*>& newBindings,
                           std::vector<OvObject*>& completed, bool componentRoot = false,
                           const std::vector<std::string>* replaced = nullptr);
    // Makes a document's objects in a new context; the root is returned.
    OvObject* instantiate(std::shared_ptr<OvTevCompiledComponent> compiled, uint32_t rootIndex,
                          OvTevContext* outer, OvObject* parent, std::string& error,
                          OvTevContext** contextOut,
                          const std::vector<std::pair<std::string, OvTevValue>>& initialProperties,
                          OvObject* contextObject = nullptr);

    // Finds where `path` of `object` leads (plain, grouped or attached).
    bool resolveTarget(OvTevContext* context, OvObject* object, std::string_view path,
                       OvTevPropertyTarget& target, std::string& error);
    // Writes a value through interceptors, converting it to the property's type. With `kept`
    // (what the caller keeps from one write of the target to the next) a list or map is
    // converted into it in place.
    // A plan the caller keeps for the target spares finding the property and interceptor again.
    // A target whose object is gone takes nothing, and that is no failure: true.
    bool write(const OvTevPropertyTarget& target, const OvTevValue& value, const OvUrl& baseUrl,
               std::string& error, OvVariant* kept = nullptr, OvTevWritePlan* plan = nullptr);
    // Sets the member `target` names of a value-type property (`font.weight`) to `member`:
    // false, with nothing written, when the type has no such member or refuses the value.
    bool writeMember(OvObject* object, const OvTevPropertyTarget& target,
                     const OvTevWritePlan& plan, const OvVariant& member);
    // Writes a native result that already has the property's type (or the type a member
    // takes), where the conversion through a value of the language would give it back
    // unchanged; false (nothing written) otherwise. True, as for write(), when the target's
    // object is gone.
    bool writeAsIs(const OvTevPropertyTarget& target, const OvVariant& value,
                   OvTevWritePlan* plan = nullptr);
    // Writes the default value of the target's type (of the member's, for a member): zero,
    // false, an empty text, URL or list, a null object, undefined for a variant.
    void writeDefault(const OvTevPropertyTarget& target, OvTevWritePlan* plan = nullptr);
    // The plan for writing `target` (whose object is `object`): `kept` when it still holds,
    // else `local` made afresh (and kept, unless the object has a meta-object of its own).
    const OvTevWritePlan& writePlan(OvObject* object, const OvTevPropertyTarget& target,
                                    OvTevWritePlan* kept, OvTevWritePlan& local);
    OvTevPropertyValueInterceptor* interceptorOf(const OvObject* object, int propertyIndex);

    void removeBinding(const OvTevPropertyTarget& target);

    static bool resourceExists(const OvUrl& url);
    static bool fileExists(const std::string& path);
};
