#include <orva/tev/ovtevnumbers.h>
#include <orva/tev/ovtevtext.h>
#include <orva/tev/ovtevvalue.h>

#include <cmath>
#include <limits>

OvTevOpaque::~OvTevOpaque() = default;

const std::u16string& OvTevKey::empty() {
    static const std::u16string none;
    return none;
}

OvTevRecord::OvTevRecord(std::initializer_list<Field> fields) {
    reserve(fields.size());
    for (const Field& f : fields)
        emplace_back(f.first, f.second);
}

void OvTevRecord::reserve(std::size_t count) {
    if (count <= 1 || count <= m_fields.capacity()) return;
    if (m_fields.empty() && m_size == 1) {
        m_fields.reserve(count);
        m_fields.push_back(std::move(m_first));
        m_first = Field();
        return;
    }
    m_fields.reserve(count);
}

OvTevRecord::Field& OvTevRecord::emplace_back(OvTevKey key, OvTevValue value) {
    if (m_fields.empty()) {
        if (m_size == 0 && m_fields.capacity() == 0) {
            m_first = Field(std::move(key), std::move(value));
            m_size = 1;
            return m_first;
        }
        if (m_size == 1) {
            m_fields.reserve(2);
            m_fields.push_back(std::move(m_first));
            m_first = Field();
        }
    }
    m_fields.emplace_back(std::move(key), std::move(value));
    m_size = m_fields.size();
    return m_fields.back();
}

bool OvTevOpaque::member(std::string_view, OvTevValue&) const {
    return false;
}

OvTevValue::OvTevValue(std::shared_ptr<const OvTevOpaque> opaque) {
    if (opaque) {
        m_type = Type::Opaque;
        new (&m_heavy.opaque) std::shared_ptr<const OvTevOpaque>(std::move(opaque));
    } else {
        m_type = Type::Null;
    }
}

void OvTevValue::copyHeavy(const OvTevValue& other) {
    switch (m_type) {
    case Type::String:
        new (&m_heavy.string) std::u16string(other.m_heavy.string);
        break;
    case Type::Url:
        new (&m_heavy.url) OvTevUrl(other.m_heavy.url);
        break;
    case Type::List:
        new (&m_heavy.list) std::shared_ptr<const List>(other.m_heavy.list);
        break;
    case Type::Record:
        new (&m_heavy.record) std::shared_ptr<const Record>(other.m_heavy.record);
        break;
    case Type::Opaque:
        if (other.m_opaqueInline) {
            other.inlineOpaquePointer()->copyTo(m_heavy.inlineOpaque);
            m_opaqueInline = true;
        } else {
            new (&m_heavy.opaque) std::shared_ptr<const OvTevOpaque>(other.m_heavy.opaque);
        }
        break;
    default:
        break;
    }
}

void OvTevValue::moveHeavy(OvTevValue&& other) noexcept {
    switch (m_type) {
    case Type::String:
        new (&m_heavy.string) std::u16string(std::move(other.m_heavy.string));
        break;
    case Type::Url:
        new (&m_heavy.url) OvTevUrl(std::move(other.m_heavy.url));
        break;
    case Type::List:
        new (&m_heavy.list) std::shared_ptr<const List>(std::move(other.m_heavy.list));
        break;
    case Type::Record:
        new (&m_heavy.record) std::shared_ptr<const Record>(std::move(other.m_heavy.record));
        break;
    case Type::Opaque:
        if (other.m_opaqueInline) {
            // A small value copies as cheaply as it moves; the source keeps its copy.
            other.inlineOpaquePointer()->copyTo(m_heavy.inlineOpaque);
            m_opaqueInline = true;
        } else {
            new (&m_heavy.opaque)
                std::shared_ptr<const OvTevOpaque>(std::move(other.m_heavy.opaque));
        }
        break;
    default:
        break;
    }
}

void OvTevValue::destroyHeavy() noexcept {
    using String = std::u16string;
    using ListPointer = std::shared_ptr<const List>;
    using RecordPointer = std::shared_ptr<const Record>;
    using OpaquePointer = std::shared_ptr<const OvTevOpaque>;
    switch (m_type) {
    case Type::String:
        m_heavy.string.~String();
        break;
    case Type::Url:
        m_heavy.url.~OvTevUrl();
        break;
    case Type::List:
        m_heavy.list.~ListPointer();
        break;
    case Type::Record:
        m_heavy.record.~RecordPointer();
        break;
    case Type::Opaque:
        if (m_opaqueInline)
            inlineOpaquePointer()->~OvTevInlineOpaque();
        else
            m_heavy.opaque.~OpaquePointer();
        m_opaqueInline = false;
        break;
    default:
        break;
    }
    m_type = Type::Undefined;
}

bool OvTevValue::toBooleanOfAnyType() const {
    switch (type()) {
    case Type::Undefined:
    case Type::Null:
        return false;
    case Type::Bool:
        return boolean();
    case Type::Number:
        return number() != 0 && !std::isnan(number());
    case Type::String:
        return !string().empty();
    default:
        return true; // objects, URLs, lists, records and the engine's values
    }
}

double OvTevValue::toNumber() const {
    switch (type()) {
    case Type::Undefined:
        return std::numeric_limits<double>::quiet_NaN();
    case Type::Null:
        return 0;
    case Type::Bool:
        return boolean() ? 1 : 0;
    case Type::Number:
        return number();
    case Type::String:
        return ovTevStringToNumber(string());
    case Type::Url:
        return ovTevStringToNumber(url().text);
    case Type::List:
    case Type::Opaque:
        return ovTevStringToNumber(toString());
    default:
        return std::numeric_limits<double>::quiet_NaN();
    }
}

int32_t OvTevValue::toInt32() const {
    return ovTevToInt32(toNumber());
}

std::u16string OvTevValue::toString() const {
    switch (type()) {
    case Type::Undefined:
        return u"undefined";
    case Type::Null:
        return u"null";
    case Type::Bool:
        return boolean() ? u"true" : u"false";
    case Type::Number:
        return ovTevNumberToString(number());
    case Type::String:
        return string();
    case Type::Url:
        return url().text;
    case Type::List: {
        std::u16string out;
        const List& items = list();
        for (size_t i = 0; i < items.size(); ++i) {
            if (i) out += u',';
            if (!items[i].isNullish()) out += items[i].toString();
        }
        return out;
    }
    case Type::Opaque:
        return opaque().toString();
    case Type::Builtin:
        return builtin() == OvTevBuiltin::Math ? u"[object Math]" : u"[object Orva]";
    default:
        return u"[object Object]";
    }
}

bool OvTevValue::strictEquals(const OvTevValue& other) const {
    if (type() != other.type()) return false;
    switch (type()) {
    case Type::Undefined:
    case Type::Null:
        return true;
    case Type::Bool:
        return boolean() == other.boolean();
    case Type::Number:
        return number() == other.number(); // NaN is unequal, +0 equals -0
    case Type::String:
        return string() == other.string();
    case Type::Url:
        return url() == other.url();
    case Type::Object:
        return object() == other.object();
    case Type::Type:
        return typeRef() == other.typeRef();
    case Type::List:
        return &list() == &other.list();
    case Type::Record:
        return &record() == &other.record();
    case Type::Opaque:
        return opaque().equals(other.opaque());
    case Type::Builtin:
        return builtin() == other.builtin();
    }
    return false;
}

namespace {

// Values the language treats as objects, which compare with primitives by their text.
bool isObjectLike(OvTevValue::Type t) {
    using T = OvTevValue::Type;
    return t == T::Url || t == T::Object || t == T::Type || t == T::List || t == T::Record ||
           t == T::Opaque || t == T::Builtin;
}

} // namespace

bool OvTevValue::looseEquals(const OvTevValue& other) const {
    const Type a = type(), b = other.type();
    if (a == b) return strictEquals(other);
    if (isNullish() && other.isNullish()) return true;
    if (isNullish() || other.isNullish()) return false;
    if (a == Type::Number && b == Type::String) return number() == other.toNumber();
    if (a == Type::String && b == Type::Number) return toNumber() == other.number();
    if (a == Type::Bool) return OvTevValue(toNumber()).looseEquals(other);
    if (b == Type::Bool) return looseEquals(OvTevValue(other.toNumber()));
    const bool objectA = isObjectLike(a), objectB = isObjectLike(b);
    if (objectA && objectB) {
        // A URL equals a URL of the same text; other objects only themselves.
        if (a == Type::Opaque && b == Type::Opaque) return opaque().equals(other.opaque());
        return false;
    }
    if (objectA) return OvTevValue(toString()).looseEquals(other);
    if (objectB) return looseEquals(OvTevValue(other.toString()));
    return false;
}

std::string OvTevValue::debugString() const {
    switch (type()) {
    case Type::Undefined:
        return "undefined";
    case Type::Null:
        return "null";
    case Type::Bool:
        return boolean() ? "true" : "false";
    case Type::Number:
        return "number " + ovTevUtf8(toString());
    case Type::String:
        return "string \"" + ovTevUtf8(string()) + "\"";
    case Type::Url:
        return "url \"" + ovTevUtf8(url().text) + "\"";
    case Type::Object:
        return "object";
    case Type::Type:
        return "type";
    case Type::List: {
        std::string out = "[";
        for (size_t i = 0; i < list().size(); ++i)
            out += (i ? ", " : "") + list()[i].debugString();
        return out + "]";
    }
    case Type::Record: {
        std::string out = "{";
        for (size_t i = 0; i < record().size(); ++i)
            out += (i ? ", " : "") + ovTevUtf8(record()[i].first.text()) + ": " +
                   record()[i].second.debugString();
        return out + "}";
    }
    case Type::Opaque:
        return opaque().typeName();
    case Type::Builtin:
        return ovTevUtf8(toString());
    }
    return "?";
}
