#pragma once
// The meta-object system: class name, superclass, class information, methods and signals,
// properties, casts by name and signal activation. Meta-objects are built at static
// initialisation by OvMetaObjectBuilder; no code generator is involved.

#include <orva/core/ovmetatype.h>

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class OvObject;

class OvMetaObject {
public:
    enum Call {
        InvokeMetaMethod,
        ReadProperty,
        WriteProperty,
        ResetProperty,
        CreateInstance,
        IndexOfMethod,
        RegisterPropertyMetaType,
        RegisterMethodArgumentMetaType,
        BindableProperty,
        CustomCall,
        ConstructInPlace,
    };

    enum PropertyFlag : unsigned {
        Readable = 0x1,
        Writable = 0x2,
        Resettable = 0x4,
        EnumOrFlag = 0x8,
        StdCppSet = 0x100,
        Constant = 0x400,
        Final = 0x800,
        Designable = 0x1000,
        Scriptable = 0x4000,
        Stored = 0x10000,
        Required = 0x1000000,
    };

    enum MethodKind { Method, Signal, Slot };

    struct ClassInfo {
        std::string name;
        std::string value;
    };

    using TypeFunction = OvMetaType (*)();

    struct MethodData {
        std::string name;
        MethodKind kind = Signal;
        TypeFunction returnType = nullptr;
        std::vector<TypeFunction> parameterTypes;
        // Calls the method: argv[0] is the result location (may be null), argv[1..] the arguments.
        std::function<void(OvObject*, void**)> invoke;
    };

    struct PropertyData {
        std::string name;
        TypeFunction type = nullptr;
        OvMetaType typeValue; // used when `type` is null (types known only at run time)
        unsigned flags = Readable | Designable | Scriptable | Stored;
        int notifySignal = -1; // local method index, or -1
        // Accessors on raw storage of the property's type; used by the generic meta-call.
        std::function<void(const OvObject*, void*)> read;
        // Optionally the same read as a plain function, called with `directContext`: one call
        // with the getter inlined, where `read` makes two.
        void (*directRead)(const void* context, const OvObject*, void*) = nullptr;
        const void* directContext = nullptr;
        // The getter the direct read calls, as `Class::member` (called without arguments) or
        // `Class::member(arguments)`; empty when it is not known.
        std::string_view getter;
        std::function<void(OvObject*, const void*)> write;
        std::function<void(OvObject*)> reset;
    };

    struct EnumData {
        std::string name;
        std::vector<std::pair<std::string, int>> keys;
        bool isFlag = false;
    };

    using StaticMetacall = void (*)(OvObject*, Call, int, void**);

    const char* className() const { return m_className.c_str(); }
    const OvMetaObject* superClass() const { return m_superClass; }

    int methodOffset() const;
    int methodCount() const; // including the superclasses'
    int propertyOffset() const;
    int propertyCount() const;
    int classInfoOffset() const;
    int classInfoCount() const;
    int enumeratorOffset() const;
    int enumeratorCount() const;

    // Absolute indices, searched from the most derived class up; -1 when absent.
    int indexOfProperty(const char* name) const;
    int indexOfMethod(const char* name) const;
    int indexOfSignal(const char* name) const;
    int indexOfClassInfo(const char* name) const;
    int indexOfEnumerator(const char* name) const;

    const PropertyData* property(int index) const;
    const MethodData* method(int index) const;
    const ClassInfo* classInfo(int index) const;
    const EnumData* enumerator(int index) const;
    const char* classInfoValue(const char* name) const; // null when absent
    // The value of `key` in any enumeration of this class or its superclasses.
    bool enumValue(const char* enumName, const char* key, int* value) const;

    OvMetaType propertyType(int index) const;
    // Absolute index of the property's notify signal, or -1.
    int notifySignalIndex(int propertyIndex) const;

    bool inherits(const OvMetaObject* other) const;
    OvObject* cast(OvObject* object) const;
    const OvObject* cast(const OvObject* object) const;

    StaticMetacall staticMetacall() const { return m_staticMetacall; }

    // Property access through the object's orva_metacall, by absolute index.
    static bool readProperty(const OvObject* object, int index, void* value);
    static bool writeProperty(OvObject* object, int index, const void* value);
    static bool resetProperty(OvObject* object, int index);
    static bool invokeMethod(OvObject* object, int index, void** argv);

    // Emits the class's local signal `localSignalIndex` of `sender`; argv[1..] are the arguments.
    static void activate(OvObject* sender, const OvMetaObject* metaObject, int localSignalIndex,
                         void** argv);

    // The generic meta-call for classes built entirely with accessors: acts on this class's own
    // members and returns the id lowered by their count (negative when the call was handled).
    int dispatch(OvObject* object, Call call, int id, void** argv) const;

private:
    friend class OvMetaObjectBuilder;
    std::string m_className;
    const OvMetaObject* m_superClass = nullptr;
    std::vector<ClassInfo> m_classInfo;
    std::vector<MethodData> m_methods;
    std::vector<PropertyData> m_properties;
    // A class with many properties: their local indices ordered by name (equal names in
    // declaration order), so that a name is found without comparing it with each.
    std::vector<int> m_propertiesByName;
    std::vector<EnumData> m_enums;
    StaticMetacall m_staticMetacall = nullptr;
    void orderPropertyNames();

    // Where this class's methods and properties start, found on first use. Not kept while a
    // class of the chain is not built yet (static initialisation across files has no set order).
    struct Offsets {
        std::atomic<int> methods{-1};
        std::atomic<int> properties{-1};
        Offsets() = default;
        Offsets(const Offsets&) {}
        Offsets& operator=(const Offsets&) {
            methods = -1;
            properties = -1;
            return *this;
        }
    };
    bool chainBuilt() const;
    mutable Offsets m_offsets;
    bool m_built = false; // set by the builder; false in storage not yet initialised
};

class OvMetaObjectBuilder {
public:
    OvMetaObjectBuilder(const char* className, const OvMetaObject* superClass);

    OvMetaObjectBuilder& classInfo(const char* name, const char* value);
    // A signal without arguments, or with arguments of the given types.
    OvMetaObjectBuilder& signal(const char* name,
                                std::vector<OvMetaObject::TypeFunction> parameters = {});
    OvMetaObjectBuilder& method(const char* name, std::function<void(OvObject*, void**)> invoke,
                                OvMetaObject::TypeFunction returnType = nullptr,
                                std::vector<OvMetaObject::TypeFunction> parameters = {});
    OvMetaObjectBuilder& property(OvMetaObject::PropertyData data);
    OvMetaObjectBuilder& enumerator(const char* name, std::vector<std::pair<std::string, int>> keys,
                                    bool isFlag = false);
    OvMetaObjectBuilder& staticMetacall(OvMetaObject::StaticMetacall function);

    // Property with typed accessors: getter `T (C::*)() const`, optional setter and reset.
    template <typename C, typename T, typename G, typename S = std::nullptr_t,
              typename R = std::nullptr_t>
    OvMetaObjectBuilder& property(const char* name, G getter, S setter = nullptr,
                                  const char* notify = nullptr, R resetter = nullptr,
                                  unsigned extraFlags = 0);

    // The same with the getter given at compile time, which also gives the property a direct
    // read.
    template <typename C, typename T, auto Getter, typename S = std::nullptr_t,
              typename R = std::nullptr_t>
    OvMetaObjectBuilder& property(const char* name, S setter = nullptr,
                                  const char* notify = nullptr, R resetter = nullptr,
                                  unsigned extraFlags = 0);

    // Local index of a signal or method declared so far, or -1.
    int localMethodIndex(const char* name) const;

    OvMetaObject build() {
        m_meta.orderPropertyNames();
        return std::move(m_meta);
    }

private:
    OvMetaObject m_meta;
};

// The typed accessors a property's std::function holds. Hidden: each library keeps its own type
// information for them, so that loading a library binds them without a symbol lookup each.
namespace OvMetaObjectAccessor {
template <typename C, typename T, typename G> struct OV_DECL_HIDDEN Read {
    G getter;
    void operator()(const OvObject* object, void* value) const {
        *static_cast<T*>(value) = (static_cast<const C*>(object)->*getter)();
    }
};
template <typename C, typename T, auto Getter>
OV_DECL_HIDDEN void directRead(const void*, const OvObject* object, void* value) {
    *static_cast<T*>(value) = (static_cast<const C*>(object)->*Getter)();
}
// The name of a getter given at compile time, `Class::member`, as the compiler writes it; empty
// when it is not a plain qualified name.
template <auto Getter> constexpr std::string_view getterName() {
    constexpr std::string_view text = __PRETTY_FUNCTION__;
    constexpr std::size_t at = text.find("Getter = &");
    if constexpr (at == std::string_view::npos) {
        return {};
    } else {
        constexpr std::string_view rest = text.substr(at + 10);
        constexpr std::string_view name = rest.substr(0, rest.find_first_of(";]"));
        return name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                      "0123456789_:") == std::string_view::npos
                   ? name
                   : std::string_view();
    }
}
template <typename C, typename T, typename S> struct OV_DECL_HIDDEN Write {
    S setter;
    void operator()(OvObject* object, const void* value) const {
        (static_cast<C*>(object)->*setter)(*static_cast<const T*>(value));
    }
};
template <typename C, typename R> struct OV_DECL_HIDDEN Reset {
    R resetter;
    void operator()(OvObject* object) const { (static_cast<C*>(object)->*resetter)(); }
};
} // namespace OvMetaObjectAccessor

template <typename C, typename T, typename G, typename S, typename R>
OvMetaObjectBuilder& OvMetaObjectBuilder::property(const char* name, G getter, S setter,
                                                   const char* notify, R resetter,
                                                   unsigned extraFlags) {
    OvMetaObject::PropertyData data;
    data.name = name;
    data.type = &OvMetaType::fromType<T>;
    data.flags |= extraFlags;
    data.read = OvMetaObjectAccessor::Read<C, T, G>{getter};
    if constexpr (!std::is_same_v<S, std::nullptr_t>) {
        data.flags |= OvMetaObject::Writable;
        data.write = OvMetaObjectAccessor::Write<C, T, S>{setter};
    }
    if constexpr (!std::is_same_v<R, std::nullptr_t>) {
        data.flags |= OvMetaObject::Resettable;
        data.reset = OvMetaObjectAccessor::Reset<C, R>{resetter};
    }
    if (notify) data.notifySignal = localMethodIndex(notify);
    return property(std::move(data));
}

template <typename C, typename T, auto Getter, typename S, typename R>
OvMetaObjectBuilder& OvMetaObjectBuilder::property(const char* name, S setter, const char* notify,
                                                   R resetter, unsigned extraFlags) {
    property<C, T>(name, Getter, setter, notify, resetter, extraFlags);
    constexpr std::string_view getter = OvMetaObjectAccessor::getterName<Getter>();
    m_meta.m_properties.back().directRead = &OvMetaObjectAccessor::directRead<C, T, Getter>;
    m_meta.m_properties.back().getter = getter;
    return *this;
}
