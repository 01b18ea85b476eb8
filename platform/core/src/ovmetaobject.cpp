#include <orva/core/ovmetaobject.h>

#include <orva/core/ovobject.h>

#include <algorithm>
#include <cstring>
#include <string_view>

// True when this class and its whole superclass chain are marked built; until then a count may
// still grow and must not be cached.
bool OvMetaObject::chainBuilt() const {
    for (const OvMetaObject* mo = this; mo; mo = mo->m_superClass)
        if (!mo->m_built) return false;
    return true;
}

// Adds up the superclasses' methods by mutual recursion with methodCount, ending at the class
// without a superclass, whose offset is 0. A negative cached value means not yet computed.
int OvMetaObject::methodOffset() const {
    int offset = m_offsets.methods.load(std::memory_order_relaxed);
    if (offset >= 0) return offset;
    offset = m_superClass ? m_superClass->methodCount() : 0;
    // Relaxed order is enough: threads that race here compute and store the same number, and no
    // other data depends on seeing it.
    if (chainBuilt()) m_offsets.methods.store(offset, std::memory_order_relaxed);
    return offset;
}

int OvMetaObject::methodCount() const {
    return methodOffset() + static_cast<int>(m_methods.size());
}

// Cached under the same conditions as methodOffset.
int OvMetaObject::propertyOffset() const {
    int offset = m_offsets.properties.load(std::memory_order_relaxed);
    if (offset >= 0) return offset;
    offset = m_superClass ? m_superClass->propertyCount() : 0;
    if (chainBuilt()) m_offsets.properties.store(offset, std::memory_order_relaxed);
    return offset;
}

int OvMetaObject::propertyCount() const {
    return propertyOffset() + static_cast<int>(m_properties.size());
}

// Not cached, unlike the method and property offsets: each call walks the superclasses again.
int OvMetaObject::classInfoOffset() const {
    return m_superClass ? m_superClass->classInfoCount() : 0;
}

int OvMetaObject::classInfoCount() const {
    return classInfoOffset() + static_cast<int>(m_classInfo.size());
}

int OvMetaObject::enumeratorOffset() const {
    return m_superClass ? m_superClass->enumeratorCount() : 0;
}

int OvMetaObject::enumeratorCount() const {
    return enumeratorOffset() + static_cast<int>(m_enums.size());
}

void OvMetaObject::orderPropertyNames() {
    m_propertiesByName.clear();
    if (m_properties.size() < 16) return; // a few are compared faster one by one
    m_propertiesByName.resize(m_properties.size());
    for (std::size_t i = 0; i < m_properties.size(); ++i)
        m_propertiesByName[i] = static_cast<int>(i);
    std::stable_sort(m_propertiesByName.begin(), m_propertiesByName.end(), [this](int a, int b) {
        return m_properties[std::size_t(a)].name < m_properties[std::size_t(b)].name;
    });
}

int OvMetaObject::indexOfProperty(const char* name) const {
    if (!name) return -1;
    const std::string_view wanted(name);
    for (const OvMetaObject* mo = this; mo; mo = mo->m_superClass) {
        if (!mo->m_propertiesByName.empty()) {
            const auto& byName = mo->m_propertiesByName;
            const auto at = std::lower_bound(
                byName.begin(), byName.end(), wanted, [mo](int i, std::string_view n) {
                    return std::string_view(mo->m_properties[std::size_t(i)].name) < n;
                });
            if (at != byName.end() && mo->m_properties[std::size_t(*at)].name == wanted)
                return mo->propertyOffset() + *at;
            continue;
        }
        for (std::size_t i = 0; i < mo->m_properties.size(); ++i)
            if (mo->m_properties[i].name == wanted)
                return mo->propertyOffset() + static_cast<int>(i);
    }
    return -1;
}

int OvMetaObject::indexOfMethod(const char* name) const {
    if (!name) return -1;
    for (const OvMetaObject* mo = this; mo; mo = mo->m_superClass)
        for (std::size_t i = 0; i < mo->m_methods.size(); ++i)
            if (mo->m_methods[i].name == name) return mo->methodOffset() + static_cast<int>(i);
    return -1;
}

// The kind is tested only on the first method found by that name, so a derived plain method hides
// an inherited signal and gives -1.
int OvMetaObject::indexOfSignal(const char* name) const {
    int index = indexOfMethod(name);
    return index >= 0 && method(index)->kind == Signal ? index : -1;
}

int OvMetaObject::indexOfClassInfo(const char* name) const {
    if (!name) return -1;
    // The most derived entry of a name wins.
    for (const OvMetaObject* mo = this; mo; mo = mo->m_superClass)
        for (std::size_t i = mo->m_classInfo.size(); i-- > 0;)
            if (mo->m_classInfo[i].name == name) return mo->classInfoOffset() + static_cast<int>(i);
    return -1;
}

int OvMetaObject::indexOfEnumerator(const char* name) const {
    if (!name) return -1;
    for (const OvMetaObject* mo = this; mo; mo = mo->m_superClass)
        for (std::size_t i = 0; i < mo->m_enums.size(); ++i)
            if (mo->m_enums[i].name == name) return mo->enumeratorOffset() + static_cast<int>(i);
    return -1;
}

namespace {
// Turns an absolute index into an entry by climbing to the class whose offset does not exceed it.
// With 3 base and 2 derived members, index 4 is the derived local 1, index 2 falls through to the
// base, and index 5 gives null. The pointer refers into that class's vector, so it is valid only
// while the vector stays unchanged.
template <typename T, typename Member>
const T* at(const OvMetaObject* mo, int index, int (OvMetaObject::*offset)() const, Member member) {
    if (index < 0) return nullptr;
    for (; mo; mo = mo->superClass()) {
        int off = (mo->*offset)();
        if (index >= off) {
            const auto& items = member(mo);
            std::size_t local = static_cast<std::size_t>(index - off);
            // An index past the end can only show up in the first class visited, as each
            // superclass ends where its subclass's offset begins.
            return local < items.size() ? &items[local] : nullptr;
        }
    }
    return nullptr;
}
} // namespace

const OvMetaObject::PropertyData* OvMetaObject::property(int index) const {
    return at<PropertyData>(
        this, index, &OvMetaObject::propertyOffset,
        [](const OvMetaObject* mo) -> const auto& { return mo->m_properties; });
}

const OvMetaObject::MethodData* OvMetaObject::method(int index) const {
    return at<MethodData>(
        this, index, &OvMetaObject::methodOffset,
        [](const OvMetaObject* mo) -> const auto& { return mo->m_methods; });
}

const OvMetaObject::ClassInfo* OvMetaObject::classInfo(int index) const {
    return at<ClassInfo>(
        this, index, &OvMetaObject::classInfoOffset,
        [](const OvMetaObject* mo) -> const auto& { return mo->m_classInfo; });
}

const OvMetaObject::EnumData* OvMetaObject::enumerator(int index) const {
    return at<EnumData>(
        this, index, &OvMetaObject::enumeratorOffset,
        [](const OvMetaObject* mo) -> const auto& { return mo->m_enums; });
}

const char* OvMetaObject::classInfoValue(const char* name) const {
    // An unknown name gives -1, which classInfo turns into null.
    const ClassInfo* info = classInfo(indexOfClassInfo(name));
    return info ? info->value.c_str() : nullptr;
}

// Looks through derived enums before inherited ones; a null `enumName` searches them all, while
// `key` must not be null. An enum that matches by name but lacks the key does not end the search.
// `value` may be null and is left untouched on failure.
bool OvMetaObject::enumValue(const char* enumName, const char* key, int* value) const {
    for (const OvMetaObject* mo = this; mo; mo = mo->m_superClass)
        for (const EnumData& e : mo->m_enums) {
            if (enumName && e.name != enumName) continue;
            for (const auto& [k, v] : e.keys)
                if (k == key) {
                    if (value) *value = v;
                    return true;
                }
        }
    return false;
}

OvMetaType OvMetaObject::propertyType(int index) const {
    const PropertyData* p = property(index);
    if (!p) return OvMetaType();
    // The type function, when set, takes precedence over the stored type.
    return p->type ? p->type() : p->typeValue;
}

// Gives the absolute method index of a property's notify signal, or -1 if it has none or the index
// is out of range.
int OvMetaObject::notifySignalIndex(int propertyIndex) const {
    if (propertyIndex < 0) return -1;
    for (const OvMetaObject* mo = this; mo; mo = mo->m_superClass) {
        int off = mo->propertyOffset();
        if (propertyIndex >= off) {
            const std::size_t local = static_cast<std::size_t>(propertyIndex - off);
            if (local >= mo->m_properties.size()) return -1;
            int notify = mo->m_properties[local].notifySignal;
            // The stored number is local to the declaring class, so that class's method offset is
            // added: local signal 1 after 3 inherited methods gives 4.
            return notify < 0 ? -1 : mo->methodOffset() + notify;
        }
    }
    return -1;
}

// A class inherits itself; a null `other` gives false.
bool OvMetaObject::inherits(const OvMetaObject* other) const {
    for (const OvMetaObject* mo = this; mo; mo = mo->m_superClass)
        if (mo == other) return true;
    return false;
}

OvObject* OvMetaObject::cast(OvObject* object) const {
    return object && object->metaObject()->inherits(this) ? object : nullptr;
}

const OvObject* OvMetaObject::cast(const OvObject* object) const {
    return object && object->metaObject()->inherits(this) ? object : nullptr;
}

namespace {
// The single way into an object's properties and methods. A dynamic meta-object, if the object has
// one, takes the call in place of orva_metacall. The const is cast away so that reads can share
// this path.
int metacall(const OvObject* object, OvMetaObject::Call call, int index, void** argv) {
    auto* o = const_cast<OvObject*>(object);
    if (OvDynamicMetaObjectData* d = o->dynamicMetaObject())
        return d->metaCall(o, call, index, argv);
    return o->orva_metacall(call, index, argv);
}
} // namespace

bool OvMetaObject::readProperty(const OvObject* object, int index, void* value) {
    if (!object || index < 0 || index >= object->metaObject()->propertyCount()) return false;
    void* argv[] = {value, nullptr};
    // Negative means that some class took the index; see how dispatch subtracts its counts.
    return metacall(object, ReadProperty, index, argv) < 0;
}

bool OvMetaObject::writeProperty(OvObject* object, int index, const void* value) {
    if (!object || index < 0 || index >= object->metaObject()->propertyCount()) return false;
    // The cast only fits the shared argument array; argv[0] is the source here and the destination
    // in readProperty.
    void* argv[] = {const_cast<void*>(value), nullptr};
    return metacall(object, WriteProperty, index, argv) < 0;
}

bool OvMetaObject::resetProperty(OvObject* object, int index) {
    if (!object || index < 0 || index >= object->metaObject()->propertyCount()) return false;
    void* argv[] = {nullptr};
    return metacall(object, ResetProperty, index, argv) < 0;
}

// `argv` is handed on as it is, so its layout must suit the method invoked.
bool OvMetaObject::invokeMethod(OvObject* object, int index, void** argv) {
    if (!object || index < 0 || index >= object->metaObject()->methodCount()) return false;
    return metacall(object, InvokeMetaMethod, index, argv) < 0;
}

void OvMetaObject::activate(OvObject* sender, const OvMetaObject* metaObject, int localSignalIndex,
                            void** argv) {
    if (!sender) return;
    // The signal index is local to `metaObject`, which may be a superclass of the sender's class,
    // so its own offset is added.
    sender->emitSignal(metaObject->methodOffset() + localSignalIndex, argv);
}

// Handles a call for this class alone. `id` is local and must not be negative. The return value is
// `id` less this class's count: with 4 properties, id 1 gives -3, meaning taken, and id 6 gives 2,
// the remainder for another class.
int OvMetaObject::dispatch(OvObject* object, Call call, int id, void** argv) const {
    const int methods = static_cast<int>(m_methods.size());
    const int properties = static_cast<int>(m_properties.size());
    switch (call) {
    case InvokeMetaMethod:
        if (id < methods) {
            const MethodData& m = m_methods[static_cast<std::size_t>(id)];
            // Invoking a signal emits it. `this` is passed rather than the object's meta-object
            // because `id` counts from this class.
            if (m.kind == Signal)
                activate(object, this, id, argv);
            else if (m.invoke)
                m.invoke(object, argv);
        }
        return id - methods;
    case RegisterMethodArgumentMetaType:
        // Writes a default-constructed type: parameter types are not reported through this call.
        if (id < methods) *static_cast<OvMetaType*>(argv[0]) = OvMetaType();
        return id - methods;
    case ReadProperty:
    case WriteProperty:
    case ResetProperty:
    case RegisterPropertyMetaType:
    case BindableProperty:
        if (id < properties) {
            const PropertyData& p = m_properties[static_cast<std::size_t>(id)];
            // When set, this function takes over every property call and the entry's own read,
            // write and reset functions are not consulted. Without it, the type registration and
            // bindable calls do nothing.
            if (m_staticMetacall) {
                m_staticMetacall(object, call, id, argv);
            } else if (call == ReadProperty && p.read) {
                p.read(object, argv[0]);
            } else if (call == WriteProperty && p.write) {
                p.write(object, argv[0]);
            } else if (call == ResetProperty && p.reset) {
                p.reset(object);
            }
        }
        // Subtracted whether or not an accessor ran, so a property without a write function still
        // counts as taken.
        return id - properties;
    default:
        // Other calls use up no indexes.
        return id;
    }
}

// The class counts as built from here on, so a subclass may cache its offsets at any time. Add all
// members before that happens, or the cached numbers no longer fit.
OvMetaObjectBuilder::OvMetaObjectBuilder(const char* className, const OvMetaObject* superClass) {
    m_meta.m_className = className;
    m_meta.m_superClass = superClass;
    m_meta.m_built = true;
}

OvMetaObjectBuilder& OvMetaObjectBuilder::classInfo(const char* name, const char* value) {
    m_meta.m_classInfo.push_back({name, value});
    return *this;
}

OvMetaObjectBuilder&
OvMetaObjectBuilder::signal(const char* name, std::vector<OvMetaObject::TypeFunction> parameters) {
    // `invoke` stays empty because dispatch emits signals by their kind.
    OvMetaObject::MethodData m;
    m.name = name;
    m.kind = OvMetaObject::Signal;
    m.returnType = &OvMetaType::fromType<void>;
    m.parameterTypes = std::move(parameters);
    m_meta.m_methods.push_back(std::move(m));
    return *this;
}

OvMetaObjectBuilder&
OvMetaObjectBuilder::method(const char* name, std::function<void(OvObject*, void**)> invoke,
                            OvMetaObject::TypeFunction returnType,
                            std::vector<OvMetaObject::TypeFunction> parameters) {
    OvMetaObject::MethodData m;
    m.name = name;
    m.kind = OvMetaObject::Method;
    // A null return type stands for void.
    m.returnType = returnType ? returnType : &OvMetaType::fromType<void>;
    m.parameterTypes = std::move(parameters);
    m.invoke = std::move(invoke);
    m_meta.m_methods.push_back(std::move(m));
    return *this;
}

OvMetaObjectBuilder& OvMetaObjectBuilder::property(OvMetaObject::PropertyData data) {
    m_meta.m_properties.push_back(std::move(data));
    return *this;
}

OvMetaObjectBuilder& OvMetaObjectBuilder::enumerator(const char* name,
                                                     std::vector<std::pair<std::string, int>> keys,
                                                     bool isFlag) {
    m_meta.m_enums.push_back({name, std::move(keys), isFlag});
    return *this;
}

OvMetaObjectBuilder& OvMetaObjectBuilder::staticMetacall(OvMetaObject::StaticMetacall function) {
    m_meta.m_staticMetacall = function;
    return *this;
}

// Finds a method's position within this class alone, without inherited ones. This is the form that
// a property's notifySignal needs, so the signal has to be added before it is looked up; -1 if
// absent.
int OvMetaObjectBuilder::localMethodIndex(const char* name) const {
    for (std::size_t i = 0; i < m_meta.m_methods.size(); ++i)
        if (m_meta.m_methods[i].name == name) return static_cast<int>(i);
    return -1;
}
