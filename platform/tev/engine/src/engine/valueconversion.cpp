#include "valueconversion.h"

#include <orva/core/ovobject.h>
#include <orva/tev/ovtevengine.h>
#include <orva/tev/ovtevlistproperty.h>
#include <orva/tev/ovtevobjectlist.h>
#include <orva/tev/ovtevvaluetypes.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>
#include <typeinfo>
#include <vector>

namespace {

std::u16string units(const OvString& s) {
    return std::u16string(s.view());
}

// A value of a registered type as the value types' support shows it, wherever it is kept.
std::string heldTypeName(OvMetaType type) {
    return type.name() ? type.name() : "unknown";
}

std::u16string heldToString(const OvVariant& value, const OvTevOpaque& self) {
    if (auto* s = OvTevValueTypes::support(value.metaType()); s && s->toString)
        return units(s->toString(value));
    return self.OvTevOpaque::toString();
}

bool heldMember(const OvVariant& value, std::string_view name, OvTevValue& out) {
    auto* s = OvTevValueTypes::support(value.metaType());
    if (!s || !s->readMember) return false;
    OvVariant v = s->readMember(value, name);
    if (!v.isValid()) return false;
    out = OvTevConversion::toValue(v);
    return true;
}

// A registered value type carried through the language unchanged.
class VariantOpaque : public OvTevOpaque {
public:
    explicit VariantOpaque(OvVariant value) : m_value(std::move(value)) {}
    const OvVariant& value() const { return m_value; }
    std::string typeName() const override { return heldTypeName(m_value.metaType()); }
    bool equals(const OvTevOpaque& other) const override;
    std::u16string toString() const override { return heldToString(m_value, *this); }
    bool member(std::string_view name, OvTevValue& out) const override {
        return heldMember(m_value, name, out);
    }

private:
    OvVariant m_value;
};

// A small registered value (a colour, say) kept inside the language's value itself.
class InlineOpaque final : public OvTevInlineOpaque {
public:
    static constexpr std::size_t room = 16;
    static bool fits(OvMetaType type) {
        return type.sizeOf() <= room && type.alignOf() <= alignof(std::max_align_t) &&
               type.alignOf() <= 8;
    }
    // A copy of `from`, or the type's default value when it is null.
    InlineOpaque(OvMetaType type, const void* from) : m_type(type) {
        m_type.construct(m_data, from);
    }
    InlineOpaque(const InlineOpaque& other) : InlineOpaque(other.m_type, other.m_data) {}
    InlineOpaque& operator=(const InlineOpaque&) = delete;
    ~InlineOpaque() override { m_type.destruct(m_data); }

    OvMetaType type() const { return m_type; }
    const void* data() const { return m_data; }
    void* data() { return m_data; }
    OvVariant variant() const { return OvVariant(m_type, m_data); }

    void copyTo(void* where) const override { new (where) InlineOpaque(*this); }
    std::string typeName() const override { return heldTypeName(m_type); }
    bool equals(const OvTevOpaque& other) const override;
    std::u16string toString() const override { return heldToString(variant(), *this); }
    bool member(std::string_view name, OvTevValue& out) const override {
        return heldMember(variant(), name, out);
    }

private:
    OvMetaType m_type;
    alignas(8) unsigned char m_data[room];
};

// The registered value an opaque value of this file carries (null data for any other).
struct Held {
    OvMetaType type;
    const void* data = nullptr;
};

Held held(const OvTevOpaque& opaque) {
    if (typeid(opaque) == typeid(InlineOpaque)) {
        const auto& o = static_cast<const InlineOpaque&>(opaque);
        return {o.type(), o.data()};
    }
    if (auto* o = dynamic_cast<const VariantOpaque*>(&opaque))
        return {o->value().metaType(), o->value().constData()};
    return {};
}

bool sameHeld(const OvTevOpaque& a, const OvTevOpaque& b) {
    const Held x = held(a), y = held(b);
    return x.data && y.data && x.type == y.type && x.type.equals(x.data, y.data);
}

bool VariantOpaque::equals(const OvTevOpaque& other) const {
    return sameHeld(*this, other);
}
bool InlineOpaque::equals(const OvTevOpaque& other) const {
    return sameHeld(*this, other);
}

} // namespace

namespace {

// The language's value of `v`; a value carried unchanged takes `owned` over when given (`v`
// itself, no longer needed by the caller).
OvTevValue convert(const OvVariant& v, OvVariant* owned) {
    using OvTevConversion::objectRef;
    using OvTevConversion::toValue;
    if (!v.isValid()) return OvTevValue();
    const OvMetaType type = v.metaType();
    if (auto p = v.get<bool>()) return OvTevValue(*p);
    if (auto p = v.get<double>()) return OvTevValue(*p);
    if (auto p = v.get<int>()) return OvTevValue(*p);
    if (auto p = v.get<OvString>()) return OvTevValue(units(*p));
    if (auto p = v.get<OvUrl>()) return OvTevValue(OvTevUrl{units(p->toString())});
    if (auto p = v.get<OvVariant>()) return toValue(*p);
    if (auto p = v.get<OvByteArray>()) return OvTevValue(units(OvString::fromUtf8(*p)));
    if (type.flags() & OvMetaTypeInterface::PointerToOvObject) {
        OvObject* o = v.toObject();
        return o ? OvTevValue(objectRef(o)) : OvTevValue::null();
    }
    if (type.flags() & OvMetaTypeInterface::IsEnumeration) return OvTevValue(v.toDouble());
    if (auto p = v.get<OvList<OvVariant>>()) {
        OvTevValue::List list;
        for (const OvVariant& e : *p)
            list.push_back(toValue(e));
        return OvTevValue(std::move(list));
    }
    if (auto p = v.get<OvTevObjectList>()) {
        OvTevValue::List list;
        for (OvObject* o : *p)
            list.push_back(o ? OvTevValue(objectRef(o)) : OvTevValue::null());
        return OvTevValue(std::move(list));
    }
    if (auto p = v.get<OvVariantMap>()) {
        OvTevValue::Record record;
        for (const auto& [k, e] : *p)
            record.emplace_back(units(k), toValue(e));
        return OvTevValue(std::move(record));
    }
    if (OvTevConversion::keptInline(type))
        return OvTevValue::inlineOpaque<InlineOpaque>(type, v.constData());
    return OvTevValue(std::shared_ptr<const OvTevOpaque>(
        std::make_shared<VariantOpaque>(owned ? std::move(*owned) : v)));
}

} // namespace

bool OvTevConversion::keptInline(OvMetaType type) {
    // The types convert() gives a value of the language of their own stay out.
    if (!type.isValid() || !InlineOpaque::fits(type) ||
        (type.flags() & (OvMetaTypeInterface::PointerToOvObject |
                         OvMetaTypeInterface::IsEnumeration | OvMetaTypeInterface::IsList)))
        return false;
    for (OvMetaType own :
         {OvMetaType::fromType<bool>(), OvMetaType::fromType<double>(), OvMetaType::fromType<int>(),
          OvMetaType::fromType<OvString>(), OvMetaType::fromType<OvUrl>(),
          OvMetaType::fromType<OvVariant>(), OvMetaType::fromType<OvByteArray>(),
          OvMetaType::fromType<OvList<OvVariant>>(), OvMetaType::fromType<OvTevObjectList>(),
          OvMetaType::fromType<OvVariantMap>()})
        if (type == own) return false;
    return true;
}

void* OvTevConversion::defaultInline(OvTevValue& out, OvMetaType type) {
    return out.emplaceInlineOpaque<InlineOpaque>(type, nullptr).data();
}

OvTevValue OvTevConversion::toValue(const OvVariant& v) {
    return convert(v, nullptr);
}

OvTevValue OvTevConversion::toValue(OvVariant&& v) {
    return convert(v, &v);
}

OvVariant OvTevConversion::toPlainVariant(const OvTevValue& value) {
    using T = OvTevValue::Type;
    switch (value.type()) {
    case T::Undefined:
        return OvVariant();
    case T::Null:
        return OvVariant(static_cast<OvObject*>(nullptr));
    case T::Bool:
        return OvVariant(value.boolean());
    case T::Number:
        return OvVariant(value.number());
    case T::String:
        return OvVariant(OvString(value.string()));
    case T::Url:
        return OvVariant(OvUrl(OvString(value.url().text)));
    case T::Object:
        return OvVariant(object(value));
    // Lists and maps are filled where the variant holds them, not copied in.
    case T::List: {
        OvVariant out(OvMetaType::fromType<OvList<OvVariant>>());
        auto& list = *static_cast<OvList<OvVariant>*>(out.data());
        list.reserve(value.list().size());
        for (const OvTevValue& e : value.list())
            list.push_back(toPlainVariant(e));
        return out;
    }
    case T::Record: {
        OvVariant out(OvMetaType::fromType<OvVariantMap>());
        auto& map = *static_cast<OvVariantMap*>(out.data());
        for (const auto& [k, e] : value.record())
            map.insert_or_assign(OvString(k.text()), toPlainVariant(e));
        return out;
    }
    case T::Opaque:
        if (const Held h = held(value.opaque()); h.data) return OvVariant(h.type, h.data);
        return OvVariant();
    case T::Type:
    case T::Builtin:
        return OvVariant();
    }
    return OvVariant();
}

namespace {

template <typename T> T* held(OvVariant& v) {
    return v.metaType() == OvMetaType::fromType<T>() ? static_cast<T*>(v.data()) : nullptr;
}

// Updates the map's values in place when its keys are exactly the record's (each once).
bool assignRecord(OvVariantMap& map, const OvTevValue::Record& record) {
    constexpr std::size_t most = 64; // past this a map is made anew
    if (map.size() != record.size() || record.size() > most) return false;
    OvVariant* slots[most];
    for (std::size_t i = 0; i < record.size(); ++i) {
        auto it = std::find_if(map.begin(), map.end(),
                               [&](const auto& e) { return e.first.view() == record[i].first; });
        if (it == map.end()) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (slots[j] == &it->second) return false; // a key written twice
        slots[i] = &it->second;
    }
    for (std::size_t i = 0; i < record.size(); ++i)
        OvTevConversion::assignPlainVariant(*slots[i], record[i].second);
    return true;
}

} // namespace

void OvTevConversion::assignPlainVariant(OvVariant& out, const OvTevValue& value) {
    using T = OvTevValue::Type;
    switch (value.type()) {
    case T::Bool:
        if (bool* b = held<bool>(out)) return void(*b = value.boolean());
        break;
    case T::Number:
        if (double* d = held<double>(out)) return void(*d = value.number());
        break;
    case T::List:
        if (auto* list = held<OvList<OvVariant>>(out)) {
            const OvTevValue::List& from = value.list();
            list->resize(from.size());
            for (std::size_t i = 0; i < from.size(); ++i)
                assignPlainVariant((*list)[i], from[i]);
            return;
        }
        break;
    case T::Record:
        if (auto* map = held<OvVariantMap>(out); map && assignRecord(*map, value.record())) return;
        break;
    default:
        break;
    }
    out = toPlainVariant(value);
}

bool OvTevConversion::toVariant(const OvTevValue& value, OvMetaType type, const OvUrl& baseUrl,
                                OvVariant& out, std::string& error) {
    using T = OvTevValue::Type;
    auto refuse = [&] {
        error = std::string("TypeError: Cannot assign ") + value.debugString() + " to " +
                (type.name() ? type.name() : "?");
        return false;
    };
    if (!type.isValid() || type == OvMetaType::fromType<OvVariant>()) {
        out = type.isValid() ? OvVariant::fromValue(toPlainVariant(value)) : toPlainVariant(value);
        return true;
    }
    if (value.type() == T::Opaque) {
        if (const Held h = held(value.opaque()); h.data && h.type == type) {
            out = OvVariant(h.type, h.data);
            return true;
        }
        // A value type becomes its text where a string is wanted (a colour as "#rrggbb").
        if (type != OvMetaType::fromType<OvString>()) return refuse();
    }
    if (type == OvMetaType::fromType<double>()) {
        if (value.isUndefined() || value.type() == T::Object) return refuse();
        out = OvVariant(value.toNumber());
        return true;
    }
    if (type == OvMetaType::fromType<int>()) {
        if (value.isUndefined() || value.type() == T::Object) return refuse();
        out = OvVariant(static_cast<int>(value.toInt32()));
        return true;
    }
    if (type == OvMetaType::fromType<bool>()) {
        out = OvVariant(value.toBoolean());
        return true;
    }
    if (type == OvMetaType::fromType<OvString>()) {
        if (value.isUndefined() || value.type() == T::List || value.type() == T::Record)
            return refuse();
        out = OvVariant(OvString(value.toString()));
        return true;
    }
    if (type == OvMetaType::fromType<OvUrl>()) {
        if (value.type() != T::String && value.type() != T::Url && !value.isNull()) return refuse();
        if (value.isNull()) {
            out = OvVariant(OvUrl());
            return true;
        }
        OvUrl url(OvString(value.type() == T::Url ? value.url().text : value.string()));
        if (url.isRelative() && !url.isEmpty() && baseUrl.isValid()) url = baseUrl.resolved(url);
        out = OvVariant(url);
        return true;
    }
    if (type.flags() & OvMetaTypeInterface::PointerToOvObject) {
        if (value.isNull()) {
            OvObject* none = nullptr;
            out = OvVariant(type, &none);
            return true;
        }
        OvObject* o = object(value);
        if (!o || !o->metaObject()->inherits(type.metaObject())) return refuse();
        out = OvVariant(type, &o);
        return true;
    }
    if (type.flags() & OvMetaTypeInterface::IsEnumeration) {
        if (value.type() != T::Number) return refuse();
        out = OvVariant(type);
        const int number = value.toInt32();
        std::memcpy(out.data(), &number, std::min(sizeof number, type.sizeOf()));
        return true;
    }
    if (type == OvMetaType::fromType<OvList<OvVariant>>()) {
        if (value.type() == T::List) {
            out = toPlainVariant(value);
            return true;
        }
        OvList<OvVariant> one;
        if (!value.isNullish()) one.push_back(toPlainVariant(value));
        out = OvVariant(one);
        return true;
    }
    if (type == OvMetaType::fromType<OvTevObjectList>()) {
        // A list of objects (null entries stay), one object, or nothing.
        OvTevObjectList objects;
        if (value.type() == T::List) {
            for (const OvTevValue& e : value.list()) {
                if (!e.isObject() && !e.isNull()) return refuse();
                objects.push_back(object(e));
            }
        } else if (value.isObject()) {
            objects.push_back(object(value));
        } else if (!value.isNullish()) {
            return refuse();
        }
        out = OvVariant(type, &objects);
        return true;
    }
    if (type == OvMetaType::fromType<OvVariantMap>()) {
        if (value.type() != T::Record) return refuse();
        out = toPlainVariant(value);
        return true;
    }
    if (value.type() == T::Record) {
        // An object literal fills a value type member by member ({x: 0, y: 0, width: 4, height:
        // 2}).
        if (auto* s = OvTevValueTypes::support(type); s && s->writeMember) {
            OvVariant filled(type);
            for (const auto& [key, member] : value.record()) {
                if (!s->writeMember(filled, OvString(key.text()).toStdString(),
                                    toPlainVariant(member)))
                    return refuse();
            }
            out = std::move(filled);
            return true;
        }
    }
    if (value.type() == T::String) {
        if (auto* s = OvTevValueTypes::support(type); s && s->fromString) {
            if (auto v = s->fromString(OvString(value.string()))) {
                out = std::move(*v);
                return true;
            }
        }
    }
    if (value.isUndefined()) return refuse();
    return refuse();
}

namespace {

std::string displayList(const std::vector<std::string>& items) {
    std::string text = "[";
    for (const std::string& item : items)
        text += (text.size() > 1 ? ", " : "") + item;
    return text + "]";
}

// The objects of a list property (`data`, `transitions`, a default property), or nothing when
// the value is not one.
std::optional<std::vector<std::string>> listPropertyItems(const OvTevOpaque& opaque) {
    const Held h = held(opaque);
    if (!h.data || h.type != OvMetaType::fromType<OvTevListProperty<OvObject>>())
        return std::nullopt;
    OvTevListProperty<OvObject> handle = *static_cast<const OvTevListProperty<OvObject>*>(h.data);
    std::vector<std::string> items;
    const ovsizetype count = handle.count && handle.at ? handle.count(&handle) : 0;
    for (ovsizetype i = 0; i < count; ++i)
        items.push_back(
            OvTevConversion::display(OvTevConversion::toValue(OvVariant(handle.at(&handle, i)))));
    return items;
}

} // namespace

std::string OvTevConversion::display(const OvTevValue& value) {
    using T = OvTevValue::Type;
    switch (value.type()) {
    case T::Undefined:
        return "undefined";
    case T::Null:
        return "null";
    case T::Bool:
        return value.boolean() ? "true" : "false";
    case T::List: {
        std::vector<std::string> items;
        for (const OvTevValue& item : value.list())
            items.push_back(display(item));
        return displayList(items);
    }
    case T::Number:
    case T::Record:
        return OvString(value.toString()).toStdString();
    case T::String:
        return "\"" + OvString(value.string()).toStdString() + "\"";
    case T::Url:
        return OvString(value.url().text).toStdString();
    case T::Object: {
        OvObject* o = object(value);
        return o ? o->metaObject()->className() : "null";
    }
    case T::Opaque:
        if (auto items = listPropertyItems(value.opaque())) return displayList(*items);
        return OvString(value.opaque().toString()).toStdString();
    case T::Type:
        return "[type]";
    case T::Builtin:
        return value.builtin() == OvTevBuiltin::Math ? "[object Math]" : "[object Orva]";
    }
    return "undefined";
}

std::string ovTevDisplayValue(const OvTevValue& value) {
    return OvTevConversion::display(value);
}
