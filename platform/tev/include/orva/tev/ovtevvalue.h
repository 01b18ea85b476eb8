#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class OvTevValue;

// An object of the engine (for the toolkit's engine an OvObject*), passed through unchanged.
struct OvTevObjectRef
{
    void *object = nullptr;
    bool operator==(const OvTevObjectRef &) const = default;
};

// A type the resolver found by name (for the toolkit's engine its meta-type or meta-object).
struct OvTevTypeRef
{
    const void *type = nullptr;
    bool operator==(const OvTevTypeRef &) const = default;
};

// A value of a type the language does not know (a font, an icon, a colour of the engine's
// value types). The engine derives from it.
class OvTevOpaque
{
public:
    virtual ~OvTevOpaque();
    virtual std::string typeName() const = 0;
    virtual bool equals(const OvTevOpaque &other) const { return this == &other; }
    virtual std::u16string toString() const {
        const std::string name =
            typeName(); // one string: begin and end must come from the same one
        return u"[object " + std::u16string(name.begin(), name.end()) + u"]";
    }
    // A member of the value (`font.pixelSize`); false gives undefined.
    virtual bool member(std::string_view name, OvTevValue &out) const;
};

// Objects the interpreter provides itself.
enum class OvTevBuiltin : uint8_t { Math, Orva };

struct OvTevUrl
{
    std::u16string text;
    bool operator==(const OvTevUrl &) const = default;
};

class OvTevValue
{
public:
    enum class Type : uint8_t { Undefined, Null, Bool, Number, String, Url, Object, Type, List, Record, Opaque, Builtin };

    using List = std::vector<OvTevValue>;
    using Record = std::vector<std::pair<std::u16string, OvTevValue>>; // keys in written order

    OvTevValue() = default;
    static OvTevValue null() { return OvTevValue(std::nullptr_t{}); }
    OvTevValue(std::nullptr_t) : m_value(std::nullptr_t{}) {}
    OvTevValue(bool b) : m_value(b) {}
    OvTevValue(double number) : m_value(number) {}
    OvTevValue(int number) : m_value(double(number)) {}
    OvTevValue(std::u16string string) : m_value(std::move(string)) {}
    OvTevValue(const char16_t *string) : m_value(std::u16string(string)) {}
    OvTevValue(const char *) = delete; // would silently become a boolean
    OvTevValue(OvTevUrl url) : m_value(std::move(url)) {}
    // A null object becomes the null value.
    OvTevValue(OvTevObjectRef object);
    OvTevValue(OvTevTypeRef type) : m_value(type) {}
    OvTevValue(List list) : m_value(std::make_shared<const List>(std::move(list))) {}
    OvTevValue(Record record) : m_value(std::make_shared<const Record>(std::move(record))) {}
    OvTevValue(std::shared_ptr<const OvTevOpaque> opaque);
    OvTevValue(OvTevBuiltin builtin) : m_value(builtin) {}

    Type type() const { return Type(m_value.index()); }
    bool isUndefined() const { return type() == Type::Undefined; }
    bool isNull() const { return type() == Type::Null; }
    bool isNullish() const { return type() <= Type::Null; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isObject() const { return type() == Type::Object; }

    // Accessors for the value's own type; the caller checks type() first.
    bool boolean() const { return std::get<bool>(m_value); }
    double number() const { return std::get<double>(m_value); }
    const std::u16string &string() const { return std::get<std::u16string>(m_value); }
    const OvTevUrl &url() const { return std::get<OvTevUrl>(m_value); }
    OvTevObjectRef object() const { return std::get<OvTevObjectRef>(m_value); }
    OvTevTypeRef typeRef() const { return std::get<OvTevTypeRef>(m_value); }
    const List &list() const { return *std::get<std::shared_ptr<const List>>(m_value); }
    const Record &record() const { return *std::get<std::shared_ptr<const Record>>(m_value); }
    const OvTevOpaque &opaque() const { return *std::get<std::shared_ptr<const OvTevOpaque>>(m_value); }
    OvTevBuiltin builtin() const { return std::get<OvTevBuiltin>(m_value); }

    // Conversions of the language.
    bool toBoolean() const;
    double toNumber() const;
    int32_t toInt32() const;
    std::u16string toString() const;

    bool strictEquals(const OvTevValue &other) const; // ===
    bool looseEquals(const OvTevValue &other) const;  // ==

    // For messages and tests: "undefined", "number 6", "string \"x\"", ...
    std::string debugString() const;

private:
    std::variant<std::monostate, std::nullptr_t, bool, double, std::u16string, OvTevUrl, OvTevObjectRef, OvTevTypeRef,
                 std::shared_ptr<const List>, std::shared_ptr<const Record>, std::shared_ptr<const OvTevOpaque>, OvTevBuiltin>
        m_value;
};
