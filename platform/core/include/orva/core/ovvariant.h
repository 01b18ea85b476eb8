#pragma once
// A value of any registered type.

#include <orva/core/ovlist.h>
#include <orva/core/ovmetatype.h>
#include <orva/core/ovstring.h>
#include <orva/core/ovurl.h>

#include <map>

class OvObject;
template <typename T> T ovobject_cast(OvObject* object);

class OvVariant;

// String-keyed values, as object literals of the declarative language produce them.
class OvVariantMap : public std::map<OvString, OvVariant> {
public:
    using std::map<OvString, OvVariant>::map;
};

class OvVariant {
public:
    OvVariant() = default;
    // A value of the given type, copied from `copy` or default-constructed when null.
    OvVariant(OvMetaType type, const void* copy = nullptr);
    OvVariant(bool value) : OvVariant(OvMetaType::fromType<bool>(), &value) {}
    OvVariant(int value) : OvVariant(OvMetaType::fromType<int>(), &value) {}
    OvVariant(double value) : OvVariant(OvMetaType::fromType<double>(), &value) {}
    OvVariant(const OvString& value) : OvVariant(OvMetaType::fromType<OvString>(), &value) {}
    OvVariant(const char* utf8) : OvVariant(OvString(utf8)) {}
    OvVariant(const OvByteArray& value) : OvVariant(OvMetaType::fromType<OvByteArray>(), &value) {}
    OvVariant(const OvUrl& value) : OvVariant(OvMetaType::fromType<OvUrl>(), &value) {}
    OvVariant(OvObject* value) : OvVariant(OvMetaType::fromType<OvObject*>(), &value) {}
    OvVariant(const OvList<OvVariant>& value)
        : OvVariant(OvMetaType::fromType<OvList<OvVariant>>(), &value) {}
    OvVariant(const OvVariantMap& value);

    template <typename T> static OvVariant fromValue(const T& value) {
        return OvVariant(OvMetaType::fromType<T>(), &value);
    }

    OvVariant(const OvVariant& other);
    OvVariant(OvVariant&& other) noexcept : m_type(other.m_type), m_data(other.m_data) {
        other.m_type = OvMetaType();
        other.m_data = nullptr;
    }
    OvVariant& operator=(const OvVariant& other);
    OvVariant& operator=(OvVariant&& other) noexcept {
        if (this != &other) {
            if (m_data) clear();
            m_type = other.m_type;
            m_data = other.m_data;
            other.m_type = OvMetaType();
            other.m_data = nullptr;
        }
        return *this;
    }
    // An empty variant (the usual temporary) has nothing to release.
    ~OvVariant() {
        if (m_data) clear();
    }

    bool isValid() const { return m_type.isValid(); }
    OvMetaType metaType() const { return m_type; }
    int typeId() const { return m_type.id(); }
    const char* typeName() const { return m_type.name(); }
    const void* constData() const { return m_data; }
    const void* data() const { return m_data; }
    void* data() { return m_data; }

    // The stored value when the variant holds exactly T, else null.
    template <typename T> const T* get() const {
        return m_type == OvMetaType::fromType<T>() ? static_cast<const T*>(m_data) : nullptr;
    }
    // The stored value converted to T (a default T when it cannot be converted).
    template <typename T> T value() const;

    // Conversions of the declarative language: ToNumber, ToString and ToBoolean.
    double toDouble(bool* ok = nullptr) const;
    int toInt(bool* ok = nullptr) const;
    bool toBool() const;
    OvString toString() const;
    OvByteArray toByteArray() const;
    OvUrl toUrl() const;
    OvObject* toObject() const; // any pointer to an object, else null
    OvList<OvVariant> toList() const;
    OvVariantMap toMap() const;

    friend bool operator==(const OvVariant& a, const OvVariant& b);

private:
    void clear();
    OvMetaType m_type;
    void* m_data = nullptr;
};

namespace OvVariantPrivate {
// ECMAScript ToNumber of a string: trims white space; "" gives 0, bad text NaN.
double stringToNumber(std::u16string_view text);
// ECMAScript Number::toString.
OvString numberToString(double value);
} // namespace OvVariantPrivate

template <typename T> T OvVariant::value() const {
    if (const T* p = get<T>()) return *p;
    if constexpr (std::is_same_v<T, double>)
        return toDouble();
    else if constexpr (std::is_same_v<T, int>)
        return toInt();
    else if constexpr (std::is_same_v<T, bool>)
        return toBool();
    else if constexpr (std::is_same_v<T, OvString>)
        return toString();
    else if constexpr (std::is_same_v<T, OvByteArray>)
        return toByteArray();
    else if constexpr (std::is_same_v<T, OvUrl>)
        return toUrl();
    else if constexpr (std::is_same_v<T, OvObject*>)
        return toObject();
    else if constexpr (std::is_same_v<T, OvList<OvVariant>>)
        return toList();
    else if constexpr (std::is_same_v<T, OvVariantMap>)
        return toMap();
    else if constexpr (OvMetaTypePrivate::IsObjectPointer<T>::value) {
        return ovobject_cast<T>(toObject());
    } else
        return T();
}
