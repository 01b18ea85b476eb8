#pragma once
// Process-wide registry of value types, by id and by registered name.

#include <orva/core/ovbytearray.h>

#include <atomic>
#include <cstring>
#include <string>
#include <type_traits>

class OvMetaObject;
class OvObject;
class OvString;
class OvUrl;
class OvVariant;
template <typename T> class OvList;
class OvVariantMap;

// What the registry knows of one type. Ids are handed out on registration; 0 means "not yet".
// A record is constant data: the built-in types' records are set up at compile time and never
// destroyed; a library's own types are held by an OvMetaTypeRecord, which leaves the registry
// when the library is unloaded.
struct OvMetaTypeInterface {
    enum Flag : unsigned {
        PointerToOvObject = 0x1,
        IsEnumeration = 0x2,
        IsList = 0x4,
    };
    constexpr OvMetaTypeInterface(int id, const char* typeName, std::size_t typeSize,
                                  std::size_t typeAlignment, unsigned typeFlags,
                                  const OvMetaObject* typeMetaObject, void (*construct)(void*),
                                  void (*copy)(void*, const void*), void (*destroy)(void*),
                                  bool (*equal)(const void*, const void*))
        : typeId(id), name(typeName), size(typeSize), alignment(typeAlignment), flags(typeFlags),
          metaObject(typeMetaObject), defaultConstruct(construct), copyConstruct(copy),
          destruct(destroy), equals(equal) {}
    OvMetaTypeInterface(const OvMetaTypeInterface& other)
        : OvMetaTypeInterface(other.typeId.load(), other.name, other.size, other.alignment,
                              other.flags, other.metaObject, other.defaultConstruct,
                              other.copyConstruct, other.destruct, other.equals) {}

    mutable std::atomic<int> typeId;
    const char* name; // static storage, or the holding record's
    std::size_t size;
    std::size_t alignment;
    unsigned flags;
    const OvMetaObject* metaObject; // for pointers to objects: the pointee's class
    void (*defaultConstruct)(void* where);
    void (*copyConstruct)(void* where, const void* from);
    void (*destruct)(void* where);
    bool (*equals)(const void* a, const void* b);
};

namespace OvMetaTypePrivate {
// Takes a record out of the registry (if it is there under its name or id).
OV_DECL_EXPORT void unregisterType(const OvMetaTypeInterface* iface);
} // namespace OvMetaTypePrivate

// A record a library holds for a type of its own, with the record's name: registered on first
// use, it leaves the registry when it goes away (its library is unloaded).
class OvMetaTypeRecord {
public:
    OvMetaTypeRecord(std::string typeName, const OvMetaTypeInterface& shape)
        : m_name(std::move(typeName)), m_iface(shape) {
        m_iface.name = m_name.c_str();
    }
    ~OvMetaTypeRecord() { OvMetaTypePrivate::unregisterType(&m_iface); }
    OvMetaTypeRecord(const OvMetaTypeRecord&) = delete;
    OvMetaTypeRecord& operator=(const OvMetaTypeRecord&) = delete;

    const OvMetaTypeInterface* iface() const { return &m_iface; }

private:
    std::string m_name;
    OvMetaTypeInterface m_iface;
};

class OvMetaType {
public:
    enum Type : int {
        UnknownType = 0,
        Bool = 1,
        Int = 2,
        Double = 6,
        OvVariantMapType = 8,
        OvVariantList = 9,
        OvStringType = 10,
        OvByteArrayType = 12,
        OvUrlType = 17,
        OvObjectStar = 39,
        OvVariantType = 41,
        Void = 43,
        FirstUserType = 65536,
    };

    constexpr OvMetaType() = default;
    explicit constexpr OvMetaType(const OvMetaTypeInterface* iface) : d(iface) {}
    // The registered type with this id, or an invalid type.
    explicit OvMetaType(int id);

    template <typename T> static OvMetaType fromType();
    // The registered type of this name (length = the view's size); unknown names are invalid.
    static OvMetaType fromName(OvByteArrayView name);
    // Adds the type to the registry (if it is not there yet) and returns its id.
    static int registerType(const OvMetaTypeInterface* iface);
    // Registers "<Class>*" for a class of the meta-object system and returns its type.
    static OvMetaType registerObjectPointer(const OvMetaObject* metaObject);

    bool isValid() const { return d != nullptr; }
    bool isRegistered() const { return d && d->typeId.load(std::memory_order_acquire) != 0; }
    // The type's id, registering the type first if needed; 0 for an invalid type.
    int id() const;
    const char* name() const { return d ? d->name : nullptr; }
    std::size_t sizeOf() const { return d ? d->size : 0; }
    std::size_t alignOf() const { return d ? d->alignment : 0; }
    unsigned flags() const { return d ? d->flags : 0; }
    const OvMetaObject* metaObject() const { return d ? d->metaObject : nullptr; }
    const OvMetaTypeInterface* iface() const { return d; }

    void construct(void* where, const void* copy = nullptr) const {
        if (!d) return;
        if (copy)
            d->copyConstruct(where, copy);
        else
            d->defaultConstruct(where);
    }
    void destruct(void* where) const {
        if (d) d->destruct(where);
    }
    bool equals(const void* a, const void* b) const { return d && d->equals(a, b); }

    // Two handles of one registered type compare equal even when libraries hold copies of its
    // record (types of the same name share one id).
    friend bool operator==(OvMetaType a, OvMetaType b) {
        if (a.d == b.d) return true;
        if (!a.d || !b.d || std::strcmp(a.d->name, b.d->name) != 0) return false;
        return a.id() == b.id();
    }

private:
    const OvMetaTypeInterface* d = nullptr;
};

namespace OvMetaTypePrivate {

template <typename T> struct Name; // specialised by OV_DECLARE_METATYPE

template <typename T> struct IsObjectPointer : std::false_type {};
template <typename T>
struct IsObjectPointer<T*> : std::bool_constant<std::is_base_of_v<OvObject, T>> {};

// The built-in types' records, in this order: constant, never destroyed, reached through a
// pointer the loader sets once per library. A table of handles to them is then filled by one
// store per entry at load, not by one symbol relocation per entry (which costs the loader more).
enum BuiltinSlot : int {
    VoidSlot,
    BoolSlot,
    IntSlot,
    DoubleSlot,
    StringSlot,
    ByteArraySlot,
    UrlSlot,
    VariantSlot,
    ObjectSlot,
    VariantListSlot,
    VariantMapSlot,
    BuiltinCount
};
OV_DECL_EXPORT extern const OvMetaTypeInterface* const builtinTypes;
OV_DECL_EXPORT std::string objectPointerName(const OvMetaObject* metaObject);

template <typename T> bool equalValues(const void* a, const void* b) {
    if constexpr (requires(const T& x, const T& y) { bool(x == y); })
        return *static_cast<const T*>(a) == *static_cast<const T*>(b);
    else
        return false;
}

template <typename T>
constexpr OvMetaTypeInterface makeInterface(const char* name, unsigned flags,
                                            const OvMetaObject* metaObject, int id = 0) {
    return OvMetaTypeInterface{
        id,
        name,
        sizeof(T),
        alignof(T),
        flags,
        metaObject,
        [](void* where) { new (where) T(); },
        [](void* where, const void* from) { new (where) T(*static_cast<const T*>(from)); },
        [](void* where) { static_cast<T*>(where)->~T(); },
        &equalValues<T>,
    };
}

// A library's own type: its record is made on first use.
template <typename T> const OvMetaTypeInterface* recordFor() {
    if constexpr (IsObjectPointer<T>::value) {
        using Class = std::remove_pointer_t<T>;
        static const OvMetaTypeRecord record(
            objectPointerName(&Class::staticMetaObject),
            makeInterface<T>(nullptr, OvMetaTypeInterface::PointerToOvObject,
                             &Class::staticMetaObject));
        return record.iface();
    } else {
        static const OvMetaTypeRecord record(
            Name<T>::value(),
            makeInterface<T>(nullptr,
                             std::is_enum_v<T> ? unsigned(OvMetaTypeInterface::IsEnumeration) : 0u,
                             nullptr));
        return record.iface();
    }
}

template <typename T> const OvMetaTypeInterface* interfaceFor() {
    if constexpr (std::is_same_v<T, void>)
        return builtinTypes + VoidSlot;
    else if constexpr (std::is_same_v<T, bool>)
        return builtinTypes + BoolSlot;
    else if constexpr (std::is_same_v<T, int>)
        return builtinTypes + IntSlot;
    else if constexpr (std::is_same_v<T, double>)
        return builtinTypes + DoubleSlot;
    else if constexpr (std::is_same_v<T, OvString>)
        return builtinTypes + StringSlot;
    else if constexpr (std::is_same_v<T, OvByteArray>)
        return builtinTypes + ByteArraySlot;
    else if constexpr (std::is_same_v<T, OvUrl>)
        return builtinTypes + UrlSlot;
    else if constexpr (std::is_same_v<T, OvVariant>)
        return builtinTypes + VariantSlot;
    else if constexpr (std::is_same_v<T, OvObject*>)
        return builtinTypes + ObjectSlot;
    else if constexpr (std::is_same_v<T, OvList<OvVariant>>)
        return builtinTypes + VariantListSlot;
    else if constexpr (std::is_same_v<T, OvVariantMap>)
        return builtinTypes + VariantMapSlot;
    else
        return recordFor<T>();
}

} // namespace OvMetaTypePrivate

template <typename T> OvMetaType OvMetaType::fromType() {
    return OvMetaType(OvMetaTypePrivate::interfaceFor<std::remove_cv_t<T>>());
}

// Names a non-object type for the registry: OV_DECLARE_METATYPE(OvList<OvString>,
// "OvList<OvString>")
#define OV_DECLARE_METATYPE(TYPE, NAME)                                                            \
    template <> struct OvMetaTypePrivate::Name<TYPE> {                                             \
        static std::string value() { return NAME; }                                                \
    };
