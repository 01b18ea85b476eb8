#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

class OvTevValue;

// An object of the engine (for the toolkit's engine an OvObject*), passed through unchanged.
struct OvTevObjectRef {
    void* object = nullptr;
    bool operator==(const OvTevObjectRef&) const = default;
};

// A type the resolver found by name (for the toolkit's engine its meta-type or meta-object).
struct OvTevTypeRef {
    const void* type = nullptr;
    bool operator==(const OvTevTypeRef&) const = default;
};

// A value of a type the language does not know (a font, an icon, a colour of the engine's
// value types). The engine derives from it.
class OvTevOpaque {
public:
    virtual ~OvTevOpaque();
    virtual std::string typeName() const = 0;
    virtual bool equals(const OvTevOpaque& other) const { return this == &other; }
    virtual std::u16string toString() const {
        const std::string name =
            typeName(); // one string: begin and end must come from the same one
        return u"[object " + std::u16string(name.begin(), name.end()) + u"]";
    }
    // A member of the value (`font.pixelSize`); false gives undefined.
    virtual bool member(std::string_view name, OvTevValue& out) const;
};

// An opaque value small enough to live inside an OvTevValue (OvTevValue::inlineOpaque), so
// that making, copying and dropping it allocates nothing.
class OvTevInlineOpaque : public OvTevOpaque {
public:
    static constexpr std::size_t capacity = 32; // bytes of the object itself, its vtable included
    // Constructs a copy of this object at `where` (capacity bytes, aligned for a pointer).
    virtual void copyTo(void* where) const = 0;
};

// Objects the interpreter provides itself.
enum class OvTevBuiltin : uint8_t { Math, Orva };

struct OvTevUrl {
    std::u16string text;
    bool operator==(const OvTevUrl&) const = default;
};

// The key of a record field. A key is made once and shared: the records an object literal
// makes share its keys and copy none.
class OvTevKey {
public:
    OvTevKey() = default;
    OvTevKey(std::u16string text)
        : m_text(std::make_shared<const std::u16string>(std::move(text))) {}
    OvTevKey(const char16_t* text) : OvTevKey(std::u16string(text)) {}

    const std::u16string& text() const { return m_text ? *m_text : empty(); }

    friend bool operator==(const OvTevKey& a, const OvTevKey& b) {
        return a.m_text == b.m_text || a.text() == b.text();
    }
    friend bool operator==(const OvTevKey& a, std::u16string_view b) {
        return std::u16string_view(a.text()) == b;
    }

private:
    static const std::u16string& empty();
    std::shared_ptr<const std::u16string> m_text;
};

class OvTevRecord;

class OvTevValue {
public:
    enum class Type : uint8_t {
        Undefined,
        Null,
        Bool,
        Number,
        String,
        Url,
        Object,
        Type,
        List,
        Record,
        Opaque,
        Builtin
    };

    using List = std::vector<OvTevValue>;
    using Record = OvTevRecord;

    OvTevValue() = default;
    static OvTevValue null() { return OvTevValue(std::nullptr_t{}); }
    OvTevValue(std::nullptr_t) : m_type(Type::Null) {}
    OvTevValue(bool b) : m_type(Type::Bool) { m_small.truth = b; }
    OvTevValue(double number) : m_type(Type::Number) { m_small.number = number; }
    OvTevValue(int number) : OvTevValue(double(number)) {}
    OvTevValue(std::u16string string) : m_type(Type::String) {
        new (&m_heavy.string) std::u16string(std::move(string));
    }
    OvTevValue(const char16_t* string) : OvTevValue(std::u16string(string)) {}
    OvTevValue(const char*) = delete; // would silently become a boolean
    OvTevValue(OvTevUrl url) : m_type(Type::Url) { new (&m_heavy.url) OvTevUrl(std::move(url)); }
    // A null object becomes the null value.
    OvTevValue(OvTevObjectRef object) : m_type(object.object ? Type::Object : Type::Null) {
        m_small.object = object;
    }
    OvTevValue(OvTevTypeRef type) : m_type(Type::Type) { m_small.typeRef = type; }
    OvTevValue(List list) : m_type(Type::List) {
        new (&m_heavy.list)
            std::shared_ptr<const List>(std::make_shared<const List>(std::move(list)));
    }
    OvTevValue(Record record);
    OvTevValue(std::shared_ptr<const OvTevOpaque> opaque);
    // An opaque value of type T made in place, without an allocation of its own.
    template <typename T, typename... Args> static OvTevValue inlineOpaque(Args&&... args) {
        static_assert(std::is_base_of_v<OvTevInlineOpaque, T>);
        static_assert(sizeof(T) <= OvTevInlineOpaque::capacity &&
                      alignof(T) <= alignof(std::shared_ptr<const OvTevOpaque>));
        OvTevValue value;
        new (value.m_heavy.inlineOpaque) T(std::forward<Args>(args)...);
        value.m_type = Type::Opaque;
        value.m_opaqueInline = true;
        return value;
    }
    // The same made in place in this value, which gives up what it held.
    template <typename T, typename... Args> T& emplaceInlineOpaque(Args&&... args) {
        static_assert(std::is_base_of_v<OvTevInlineOpaque, T>);
        static_assert(sizeof(T) <= OvTevInlineOpaque::capacity &&
                      alignof(T) <= alignof(std::shared_ptr<const OvTevOpaque>));
        if (isHeavy(m_type)) destroyHeavy();
        m_type = Type::Undefined;
        T* made = new (m_heavy.inlineOpaque) T(std::forward<Args>(args)...);
        m_type = Type::Opaque;
        m_opaqueInline = true;
        return *made;
    }
    OvTevValue(OvTevBuiltin builtin) : m_type(Type::Builtin) { m_small.builtin = builtin; }

    // Values without storage of their own (numbers, booleans, objects) copy as plain bytes.
    OvTevValue(const OvTevValue& other) : m_type(other.m_type), m_small(other.m_small) {
        if (isHeavy(m_type)) copyHeavy(other);
    }
    OvTevValue(OvTevValue&& other) noexcept : m_type(other.m_type), m_small(other.m_small) {
        if (isHeavy(m_type)) moveHeavy(std::move(other));
    }
    OvTevValue& operator=(const OvTevValue& other) {
        if (!isHeavy(m_type) && !isHeavy(other.m_type)) {
            m_type = other.m_type;
            m_small = other.m_small;
        } else if (this != &other) {
            OvTevValue copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    OvTevValue& operator=(OvTevValue&& other) noexcept {
        if (this == &other) return *this;
        if (isHeavy(m_type)) destroyHeavy();
        m_type = other.m_type;
        m_small = other.m_small;
        if (isHeavy(m_type)) moveHeavy(std::move(other));
        return *this;
    }
    ~OvTevValue() {
        if (isHeavy(m_type)) destroyHeavy();
    }

    Type type() const { return m_type; }
    bool isUndefined() const { return type() == Type::Undefined; }
    bool isNull() const { return type() == Type::Null; }
    bool isNullish() const { return type() <= Type::Null; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isObject() const { return type() == Type::Object; }
    // Whether copying the value copies storage of its own (a string, a list, ...), not bytes.
    bool ownsStorage() const { return isHeavy(m_type); }

    // Accessors for the value's own type; the caller checks type() first (another type throws
    // std::bad_variant_access).
    bool boolean() const { return expect(Type::Bool).m_small.truth != 0; }
    double number() const { return expect(Type::Number).m_small.number; }
    const std::u16string& string() const { return expect(Type::String).m_heavy.string; }
    const OvTevUrl& url() const { return expect(Type::Url).m_heavy.url; }
    OvTevObjectRef object() const { return expect(Type::Object).m_small.object; }
    OvTevTypeRef typeRef() const { return expect(Type::Type).m_small.typeRef; }
    const List& list() const { return *expect(Type::List).m_heavy.list; }
    const Record& record() const;
    const OvTevOpaque& opaque() const {
        expect(Type::Opaque);
        if (m_opaqueInline) return *inlineOpaquePointer();
        return *m_heavy.opaque;
    }
    OvTevBuiltin builtin() const { return expect(Type::Builtin).m_small.builtin; }

    // Conversions of the language.
    bool toBoolean() const {
        return m_type == Type::Bool ? m_small.truth != 0 : toBooleanOfAnyType();
    }
    double toNumber() const;
    int32_t toInt32() const;
    std::u16string toString() const;

    bool strictEquals(const OvTevValue& other) const; // ===
    bool looseEquals(const OvTevValue& other) const;  // ==

    // For messages and tests: "undefined", "number 6", "string \"x\"", ...
    std::string debugString() const;

private:
    static bool isHeavy(Type t) { return (heavyTypes >> unsigned(t)) & 1u; }
    static constexpr unsigned heavyTypes =
        1u << unsigned(Type::String) | 1u << unsigned(Type::Url) | 1u << unsigned(Type::List) |
        1u << unsigned(Type::Record) | 1u << unsigned(Type::Opaque);
    const OvTevValue& expect(Type t) const {
        if (m_type != t) [[unlikely]]
            throw std::bad_variant_access();
        return *this;
    }
    const OvTevInlineOpaque* inlineOpaquePointer() const {
        return std::launder(reinterpret_cast<const OvTevInlineOpaque*>(m_heavy.inlineOpaque));
    }
    bool toBooleanOfAnyType() const;
    void copyHeavy(const OvTevValue& other);
    void moveHeavy(OvTevValue&& other) noexcept;
    void destroyHeavy() noexcept;

    Type m_type = Type::Undefined;
    bool m_opaqueInline = false; // an opaque value lives in m_heavy.inlineOpaque
    union Small {
        // A truth value fills the whole word: copying the word just after making the value
        // then reads what one store wrote.
        std::uint64_t truth;
        double number;
        OvTevObjectRef object;
        OvTevTypeRef typeRef;
        OvTevBuiltin builtin;
    } m_small{};
    // The live member is the one of m_type, when that is a heavy type.
    union Heavy {
        Heavy() {}
        ~Heavy() {}
        std::u16string string;
        OvTevUrl url;
        std::shared_ptr<const List> list;
        std::shared_ptr<const Record> record;
        std::shared_ptr<const OvTevOpaque> opaque;
        alignas(std::shared_ptr<
                const OvTevOpaque>) unsigned char inlineOpaque[OvTevInlineOpaque::capacity];
    } m_heavy;
};

// The fields of a record in written order. A record of one field (a state list's entry, say)
// keeps it in place, so making it allocates nothing beyond the record itself.
class OvTevRecord {
public:
    using Field = std::pair<OvTevKey, OvTevValue>;

    OvTevRecord() = default;
    OvTevRecord(std::initializer_list<Field> fields);

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    void reserve(std::size_t count);
    Field& emplace_back(OvTevKey key, OvTevValue value);

    const Field* begin() const { return m_fields.empty() ? &m_first : m_fields.data(); }
    const Field* end() const { return begin() + m_size; }
    Field* begin() { return m_fields.empty() ? &m_first : m_fields.data(); }
    Field* end() { return begin() + m_size; }
    const Field& operator[](std::size_t i) const { return begin()[i]; }

private:
    Field m_first;               // the field while there is at most one and no room reserved
    std::vector<Field> m_fields; // every field otherwise
    std::size_t m_size = 0;
};

inline OvTevValue::OvTevValue(Record record) : m_type(Type::Record) {
    new (&m_heavy.record)
        std::shared_ptr<const Record>(std::make_shared<const Record>(std::move(record)));
}

inline const OvTevValue::Record& OvTevValue::record() const {
    return *expect(Type::Record).m_heavy.record;
}
