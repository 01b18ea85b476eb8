#include "aotgenerator.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <utility>

using namespace OvTevAst;

namespace {

struct SType {
    enum Kind {
        None,
        Double,
        Int,
        Bool,
        String,
        Url,
        Object,
        Variant,
        Attached,
        TypeOwner,
        OrvaGlobal,
        MathGlobal,
        ObjectList,  // a list of objects (`[a, b]`)
        VariantList, // the empty list (`[]`) for a list-valued property
        Color,
    };
    SType(Kind k = None, std::string c = {}, const OvTevAst::Object* d = nullptr)
        : kind(k), cls(std::move(c)), decl(d) {}
    Kind kind;
    std::string cls; // Object, TypeOwner, Attached: the class (may be empty for Attached)
    const OvTevAst::Object* decl; // Object of this document: its declared properties
};

struct Value {
    Value(SType t = {}, std::string v = {}, std::string m = {})
        : type(std::move(t)), var(std::move(v)), metaObject(std::move(m)) {}
    SType type;
    std::string var;
    std::string metaObject; // Object: a variable holding the object's meta-object, if any
};

const char* cppType(SType::Kind kind) {
    switch (kind) {
    case SType::Double:
        return "double";
    case SType::Int:
        return "int";
    case SType::Bool:
        return "bool";
    case SType::String:
        return "OvString";
    case SType::Url:
        return "OvUrl";
    case SType::Variant:
        return "OvVariant";
    case SType::Object:
    case SType::Attached:
        return "OvObject*";
    case SType::ObjectList:
        return "OvList<OvObject*>";
    case SType::VariantList:
        return "OvList<OvVariant>";
    case SType::Color:
        return "OvColor";
    default:
        return nullptr;
    }
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c < 0x20 || c >= 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

std::string numberLiteral(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a", v);
    return buf;
}

class Generator {
public:
    Generator(const OvTevUnit& unit, const TevcTypeDescription& types, const std::string& document,
              const std::map<std::string, const OvTevAst::Object*>& ids,
              const std::map<const OvTevAst::Object*, const OvTevAst::Object*>& components,
              bool bound)
        : m_unit(unit), m_types(types), m_document(document), m_ids(ids), m_components(components),
          m_bound(bound) {}

    // Compiles the binding of `member` on `object`; false with the reason when it has no native
    // form.
    bool compile(uint32_t function, const OvTevAst::Object& object, const Member& member,
                 TevcNativeEntry& entry, std::string& why) {
        m_scope = &object;
        m_scopeClass = classOf(object);
        if (m_scopeClass.empty())
            return fail("the type " + object.typeName + " is not known"), why = m_why, false;
        // The generator recurses through large frames once per level of the expression's tree:
        // taller expressions, far beyond what bindings are written with, stay bytecode.
        if (member.expression->depth > maxHeight)
            return why = "the expression is more than " + std::to_string(maxHeight) +
                         " operations deep",
                   false;
        Value v = value(*member.expression, true);
        if (!m_ok) return why = m_why, false;
        // The target's own type decides between a number and an integer.
        SType::Kind target = targetKind(object, member.name);
        if (v.type.kind == SType::VariantList &&
            targetTypeName(object, member.name) != "OvList<OvVariant>")
            return why = "an empty list for a property that holds no list", false;
        if (isVar(object, member.name)) v = wrapInVariant(v);
        // A colour is handed back in a variant, as every value without a type of its own in the
        // table, which an error leaves invalid.
        if (v.type.kind == SType::Color)
            v = {SType{SType::Variant}, "OvVariant::fromValue(" + v.var + ")"};
        if (target == SType::Int && v.type.kind == SType::Double) {
            v = Value{SType{SType::Int}, "OvTevPrivate::AOT::toInt32(" + v.var + ")"};
        } else if (target == SType::Bool && v.type.kind != SType::Bool) {
            v = Value{SType{SType::Bool}, truth(v)};
        } else if (target == SType::Double && v.type.kind == SType::Int) {
            v = Value{SType{SType::Double}, "double(" + v.var + ")"};
        }
        const char* type = cppType(v.type.kind);
        if (!type || v.type.kind == SType::Attached)
            return why = "its value has no native type", false;
        entry.function = function;
        entry.resultType = type;
        if (v.type.kind == SType::Object && v.type.cls == componentClass) {
            // A component value is handed on as the component it is.
            entry.resultType = "OvTevComponent*";
            v.var = "static_cast<OvTevComponent*>(" + v.var + ")";
            m_needsEngine = true;
        }
        const bool chain = isChain(*member.expression);
        const bool managed = v.type.kind == SType::Variant || v.type.kind == SType::Url ||
                             v.type.kind == SType::ObjectList || v.type.kind == SType::VariantList;
        entry.twoFunctions =
            managed || ((v.type.kind == SType::Double || v.type.kind == SType::Int) && !chain);
        entry.needsEngine = m_needsEngine;
        entry.needsColor = m_needsColor;
        entry.headers = m_headers;
        entry.code = emit(function, entry.resultType, v, entry.twoFunctions);
        return true;
    }

private:
    static constexpr const char* componentClass = "OvTevComponent";
    static constexpr int maxHeight = 64;

    std::string classOf(const OvTevAst::Object& object) const {
        if (object.typeName == "Component") return componentClass;
        return m_types.classOf(m_document, object.typeName);
    }

    // The registered type name of the target property, or empty.
    std::string targetTypeName(const OvTevAst::Object& object, const std::string& name) const {
        for (const Member& m : object.members)
            if (m.kind == MemberKind::Property && m.name == name)
                return m.typeName == "var" ? "OvVariant" : std::string();
        if (const auto* p = m_types.findProperty(m_scopeClass, name)) return p->typeName;
        return {};
    }

    bool isVar(const OvTevAst::Object& object, const std::string& name) const {
        return targetTypeName(object, name) == "OvVariant";
    }

    // A typed value for a `var` property: the variant the language's value becomes there.
    Value wrapInVariant(const Value& v) {
        switch (v.type.kind) {
        case SType::Double:
        case SType::Int:
            return assign({SType{SType::Variant}, "OvVariant(double(" + v.var + "))"});
        case SType::Bool:
            return assign({SType{SType::Variant}, "OvVariant(" + v.var + ")"});
        case SType::String:
            return assign({SType{SType::Variant}, "OvVariant(std::move(" + v.var + "))"});
        case SType::Object:
            return assign(
                {SType{SType::Variant}, "OvVariant(static_cast<OvObject*>(" + v.var + "))"});
        case SType::Color:
            return assign({SType{SType::Variant}, "OvVariant::fromValue(" + v.var + ")"});
        default:
            return v;
        }
    }

    SType::Kind kindOf(const std::string& kind) const {
        if (kind == "double" || kind == "real") return SType::Double;
        if (kind == "int" || kind == "enum") return SType::Int;
        if (kind == "bool") return SType::Bool;
        if (kind == "string") return SType::String;
        if (kind == "url") return SType::Url;
        if (kind == "object") return SType::Object;
        return SType::Variant;
    }

    SType::Kind targetKind(const OvTevAst::Object& object, const std::string& name) const {
        for (const Member& m : object.members)
            if (m.kind == MemberKind::Property && m.name == name) return declaredType(m).kind;
        if (const auto* p = m_types.findProperty(m_scopeClass, name)) return kindOf(p->kind);
        return SType::None;
    }

    SType declaredType(const Member& m) const {
        const std::string& t = m.typeName;
        if (t == "real" || t == "double") return {SType::Double};
        if (t == "int") return {SType::Int};
        if (t == "bool") return {SType::Bool};
        if (t == "string") return {SType::String};
        if (t == "url") return {SType::Url};
        if (t == "Component") return {SType::Object, componentClass};
        const std::string cls = m_types.classOf(m_document, t);
        if (!cls.empty()) return {SType::Object, cls};
        return {SType::Variant};
    }

    // A property of an object of this type: its static type and the registered type name the
    // preparation asks for (objects only).
    bool member(const SType& owner, const std::string& name, SType& out, std::string& typeName,
                const TevcTypeDescription::Property** described = nullptr) const {
        if (described) *described = nullptr;
        if (owner.decl)
            for (const Member& m : owner.decl->members)
                if (m.kind == MemberKind::Property && m.name == name) {
                    out = declaredType(m);
                    if (out.kind == SType::Variant && m.typeName != "var") return false;
                    if (out.kind == SType::Object) {
                        const TevcTypeDescription::Class* cls = m_types.findClass(out.cls);
                        typeName = cls ? cls->pointerName : out.cls + "*";
                    }
                    return true;
                }
        const TevcTypeDescription::Property* p = m_types.findProperty(owner.cls, name);
        if (!p) return false;
        out = SType{kindOf(p->kind), p->pointee};
        typeName = p->typeName;
        if (described) *described = p;
        // Colours are held as they are rather than in variants.
        if (out.kind == SType::Variant && typeName == "OvColor") {
            out.kind = SType::Color;
            m_needsColor = true;
        }
        return true;
    }

    void fail(const std::string& why) {
        if (m_ok) m_why = why;
        m_ok = false;
    }

    std::string temp(SType::Kind kind) {
        std::string name = "t" + std::to_string(m_temps++);
        const char* type = cppType(kind);
        m_decls +=
            std::string("    ") + (type ? type : "double") + " " + name +
            (kind == SType::Object || kind == SType::Attached                        ? " = nullptr"
             : kind == SType::String || kind == SType::Url || kind == SType::Variant ? ""
                                                                                     : " = {}") +
            ";\n";
        return name;
    }

    std::string offset(int32_t lookup) const {
        return std::to_string(m_unit.lookups[size_t(lookup)].codeOffset);
    }

    std::string typeArgument(SType::Kind kind, int32_t lookup, const std::string& typeName) {
        if (kind == SType::Object) return typeCache(lookup, typeName);
        return std::string("OvMetaType::fromType<") + cppType(kind) + ">()";
    }

    // A cache of its own for this access site: the type found once by its registered name.
    std::string typeCache(int32_t lookup, const std::string& typeName) {
        const std::string name = "tevc_type_" + std::to_string(lookup);
        m_caches +=
            "OvMetaType " + name +
            "()\n{\n    static const OvMetaType type = OvMetaType::fromName(OvByteArrayView(" +
            quoted(typeName) + ", " + std::to_string(typeName.size()) +
            "));\n    return type;\n}\n\n";
        return name + "()";
    }

    void retryLoop(const std::string& load, const std::string& init, int32_t lookup) {
        m_body += m_indent + "while (!" + load + ") {\n";
        m_body += m_indent + "    c->setInstructionPointer(" + offset(lookup) + ");\n";
        m_body += m_indent + "    " + init + ";\n";
        m_body += m_indent + "    if (c->engine->hasError()) goto fail;\n";
        m_body += m_indent + "}\n";
    }

    // A property read: of the scope object (owner empty) or of an object in hand.
    // The class and call of a getter the generated code may make itself for a read of `type`:
    // one whose value the read's variable takes as it is, from a header it can include.
    std::pair<std::string, std::string> directGetter(const TevcTypeDescription::Property* p,
                                                     const SType& type,
                                                     const std::string& typeName) {
        if (!p || p->getter.empty()) return {};
        const bool plain = type.kind == SType::Double || type.kind == SType::Bool ||
                           type.kind == SType::Color ||
                           (type.kind == SType::Int && typeName == "int");
        auto header = m_types.headers.find(p->getterClass);
        if (header == m_types.headers.end()) return {};
        std::string pointee;
        if (type.kind == SType::Object) {
            auto it = m_types.headers.find(type.cls);
            if (it == m_types.headers.end()) return {};
            pointee = it->second;
        } else if (!plain) {
            return {};
        }
        m_headers.insert(header->second);
        if (!pointee.empty()) m_headers.insert(pointee);
        return {p->getterClass, p->getter};
    }

    // The call of a getter, `member` or `member(arguments)`.
    static std::string callOf(const std::string& getter) {
        return getter.find('(') == std::string::npos ? getter + "()" : getter;
    }

    Value read(int32_t lookup, const std::string& owner, const SType& type,
               const std::string& typeName, bool result, const std::string& ownerMeta = {},
               const TevcTypeDescription::Property* described = nullptr) {
        const std::string L = std::to_string(lookup);
        const std::string ownerArg = owner.empty() ? "" : owner + ", ";
        const std::string load =
            owner.empty() ? "c->loadScopeObjectPropertyLookup(" : "c->getObjectLookup(";
        const std::string init =
            owner.empty() ? "c->initLoadScopeObjectPropertyLookup(" : "c->initGetObjectLookup(";
        if (type.kind == SType::Variant) {
            if (!result) {
                fail("a value without a native type is used in an expression");
                return {};
            }
            const std::string v = temp(SType::Variant);
            m_body += m_indent + v + " = OvVariant(c->lookupResultMetaType(" + L + "));\n";
            m_body += m_indent + "while (!" + load + L + ", " + ownerArg + v + ".data())) {\n";
            m_body += m_indent + "    c->setInstructionPointer(" + offset(lookup) + ");\n";
            m_body += m_indent + "    " + init + L + ", " + ownerArg + v + ".metaType());\n";
            m_body += m_indent + "    if (c->engine->hasError()) goto fail;\n";
            m_body += m_indent + "    " + v + " = OvVariant(c->lookupResultMetaType(" + L + "));\n";
            m_body += m_indent + "}\n";
            // A property of variant type (a declared `var`, a native model) holds a variant:
            // its value is the one inside.
            m_body += m_indent + "if (const OvVariant* inner = " + v + ".get<OvVariant>()) " + v +
                      " = OvVariant(*inner);\n";
            m_body +=
                m_indent + "if (!" + v + ".metaType().isValid()) c->setReturnValueUndefined();\n";
            return {type, v};
        }
        // A property of the scope object or of an id read again where an earlier read of it
        // always ran: nothing changes while a binding runs, and the read is recorded already.
        const bool kept = type.kind == SType::Double || type.kind == SType::Int ||
                          type.kind == SType::Bool || type.kind == SType::Object ||
                          type.kind == SType::Color;
        const std::string readKey = owner + "." +
                                    m_unit.string(m_unit.lookups[size_t(lookup)].name) + ":" +
                                    std::to_string(int(type.kind));
        const bool stable = owner.empty() || !ownerMeta.empty();
        if (kept && stable) {
            auto done = m_known.reads.find(readKey);
            if (done != m_known.reads.end()) return {type, done->second};
        }
        const std::string v = temp(type.kind);
        // Read on some path before: taken from there when that path ran.
        const std::string wrapIndent = m_indent;
        bool reused = false;
        if (kept && stable) {
            if (auto maybe = m_maybeRead.find(readKey); maybe != m_maybeRead.end()) {
                m_body += m_indent + "if (" + maybe->second.flag + ") {\n";
                m_body += m_indent + "    " + v + " = " + maybe->second.var + ";\n";
                m_body += m_indent + "} else {\n";
                m_indent += "    ";
                reused = true;
            }
            m_known.reads.emplace(readKey, v);
        }
        // A lookup prepared for the owner's class is read inline; any other goes through the
        // engine, which prepares it.
        const std::string object = owner.empty() ? scopeObject() : owner;
        const std::string meta = owner.empty() ? scopeMetaObject()
                                 : !ownerMeta.empty()
                                     ? ownerMeta
                                     : "(" + owner + " ? " + owner + "->metaObject() : nullptr)";
        // A getter the code names is called on an object of the class the lookup was prepared
        // for with that getter.
        const auto [getterClass, getter] = directGetter(described, type, typeName);
        if (!getter.empty()) {
            // A lookup prepared for a class has a non-null owner, so the test excludes an
            // absent object.
            m_body += m_indent + "if (const auto& p = " + lookups() + "[" + L +
                      "]; p.directOwner && p.directOwner == " + meta + ") [[likely]] {\n";
            m_body += m_indent + "    " + v + " = static_cast<const " + getterClass + "*>(" +
                      object + ")->" + callOf(getter) + ";\n";
            // The getter's property has no notify signal: there is nothing to record.
            if (!described->unnotified)
                m_body += m_indent + "    c->record(" + object + ", p.notifySignal);\n";
            m_body += m_indent + "} else if (p.read && p.owner == " + meta + ") {\n";
        } else {
            m_body += m_indent + "if (const auto& p = " + lookups() + "[" + L +
                      "]; p.read && p.owner == " + meta + ") [[likely]] {\n";
        }
        m_body += m_indent + "    p.read(p.readData, " + object + ", &" + v + ");\n";
        m_body += m_indent + "    c->record(" + object + ", p.notifySignal);\n";
        m_body += m_indent + "} else {\n";
        const std::string outer = m_indent;
        m_indent += "    ";
        const std::string getterArgument =
            getter.empty() ? ""
                           : ", " + quoted(getterClass + "::" + getter +
                                           (described->unnotified ? " unnotified" : ""));
        retryLoop(load + L + ", " + ownerArg + "&" + v + ")",
                  init + L + ", " + ownerArg + typeArgument(type.kind, lookup, typeName) +
                      getterArgument + ")",
                  lookup);
        m_indent = outer;
        m_body += m_indent + "}\n";
        if (reused) {
            m_indent = wrapIndent;
            m_body += m_indent + "}\n";
        } else if (kept && stable && !m_knownAround.empty()) {
            // A read on some paths only: later reads of it take its value when it ran.
            const std::string flag = "read" + std::to_string(m_maybeRead.size());
            m_decls += "    [[maybe_unused]] bool " + flag + " = false;\n";
            m_body += m_indent + flag + " = true;\n";
            m_maybeRead.emplace(readKey, MaybeRead{v, flag});
        }
        return {type, v};
    }

    // The attached object of the type `typeName` (as the document writes it) of `owner`.
    Value attached(int32_t lookup, const std::string& owner, const std::string& typeName) {
        const std::string L = std::to_string(lookup);
        const std::string v = temp(SType::Attached);
        retryLoop("c->loadAttachedLookup(" + L + ", " + owner + ", &" + v + ")",
                  "c->initLoadAttachedLookup(" + L +
                      ", OvTevPrivate::AOTCompiledContext::NoImportNamespace, " + owner + ")",
                  lookup);
        return {SType{SType::Attached, m_types.attachedClassOf(m_document, typeName)}, v};
    }

    const OvTevAst::Object* componentOf(const OvTevAst::Object* object) const {
        auto it = m_components.find(object);
        return it == m_components.end() ? nullptr : it->second;
    }

    Value enumKey(const Expr& e, const SType& owner) {
        std::string ownerName = owner.kind == SType::OrvaGlobal ? "Orva" : owner.cls;
        auto found = m_types.findEnumKey(ownerName, e.text);
        if (!found) {
            fail("the key " + e.text + " is not known");
            return {};
        }
        // The enumeration is looked up on the class that declares it, which may be a base of
        // the type the document names.
        const TevcTypeDescription::Class* cls = m_types.findClass(found->second);
        const std::string registered = owner.kind == SType::OrvaGlobal ? "Orva" : cls->pointerName;
        const std::string v = temp(SType::Int);
        const std::string L = std::to_string(e.lookup);
        const std::string cache = typeCache(e.lookup, registered);
        retryLoop("c->getEnumLookup(" + L + ", &" + v + ")",
                  "c->initGetEnumLookup(" + L + ", " + cache + ".metaObject(), " +
                      quoted(found->first) + ", " + quoted(e.text) + ")",
                  e.lookup);
        return {SType{SType::Int}, v};
    }

    static bool isNumber(const Value& v) {
        return v.type.kind == SType::Double || v.type.kind == SType::Int;
    }

    Value integer(const Value& v) {
        if (v.type.kind == SType::Int) return v;
        if (v.type.kind == SType::Double)
            return {SType{SType::Int}, "OvTevPrivate::AOT::toInt32(" + v.var + ")"};
        if (m_ok) fail("an operand is not a number");
        return {};
    }

    Value number(const Value& v) {
        if (v.type.kind == SType::Double) return v;
        if (v.type.kind == SType::Int) return {SType{SType::Double}, "double(" + v.var + ")"};
        fail("an operand is not a number");
        return {};
    }

    // The value's truth as a bool expression.
    std::string truth(const Value& v) {
        switch (v.type.kind) {
        case SType::Bool:
            return v.var;
        case SType::Double:
            return "OvTevPrivate::AOT::truthy(" + v.var + ")";
        case SType::Int:
            return "(" + v.var + " != 0)";
        case SType::String:
            return "!" + v.var + ".isEmpty()";
        case SType::Object:
        case SType::Attached:
            return "(" + v.var + " != nullptr)";
        default:
            fail("the truth of this value is not known");
            return "false";
        }
    }

    // A condition, short-circuited as the language does.
    std::string condition(const Expr& e) {
        if (e.kind == ExprKind::Unary && e.op == Op::Not)
            return "!(" + condition(*e.operands[0]) + ")";
        if (e.kind == ExprKind::Logical && (e.op == Op::And || e.op == Op::Or)) {
            const std::string t = temp(SType::Bool);
            m_body += m_indent + t + " = " + condition(*e.operands[0]) + ";\n";
            m_body += m_indent + "if (" + (e.op == Op::And ? "" : "!") + t + ") {\n";
            indent(+1);
            m_body += m_indent + t + " = " + condition(*e.operands[1]) + ";\n";
            indent(-1);
            m_body += m_indent + "}\n";
            return t;
        }
        const Value v = value(e, false);
        if (!m_ok) return "false";
        const std::string t = truth(v);
        if (v.type.kind == SType::Bool) return t;
        const std::string b = temp(SType::Bool);
        m_body += m_indent + b + " = " + t + ";\n";
        return b;
    }

    // A block that runs only on some paths opens with indent(+1) and closes with indent(-1):
    // what it loads and reads is not known to be there after it.
    void indent(int by) {
        m_indent = std::string(m_indent.size() + size_t(4 * by), ' ');
        if (by > 0) {
            m_knownAround.push_back(m_known);
        } else {
            m_known = std::move(m_knownAround.back());
            m_knownAround.pop_back();
        }
    }

    struct IdVariables {
        std::string object, metaObject, loaded;
    };
    // The variables that hold an id's object for the whole function.
    const IdVariables& idVariables(const std::string& name) {
        auto it = m_idVariables.find(name);
        if (it != m_idVariables.end()) return it->second;
        const std::string n = std::to_string(m_idVariables.size());
        IdVariables id{"id" + n, "idMeta" + n, "idLoaded" + n};
        m_decls += "    OvObject* " + id.object +
                   " = nullptr;\n    [[maybe_unused]] const OvMetaObject* " + id.metaObject +
                   " = nullptr;\n    bool " + id.loaded + " = false;\n";
        return m_idVariables.emplace(name, id).first->second;
    }

    // The scope object's meta-object, found once at the start of the function.
    std::string scopeMetaObject() {
        m_scopeMeta = true;
        return "scopeMeta";
    }

    // The scope object and the inline lookups, held for the whole function.
    std::string scopeObject() {
        m_scopeObject = true;
        return "scope";
    }
    std::string lookups() {
        m_lookups = true;
        return "lookups";
    }

    Value assign(const Value& v) {
        const std::string t = temp(v.type.kind);
        m_body += m_indent + t + " = " + v.var + ";\n";
        return {v.type, t};
    }

    Value value(const Expr& e, bool result) {
        if (!m_ok) return {};
        switch (e.kind) {
        case ExprKind::Number:
            return {SType{SType::Double}, numberLiteral(e.number)};
        case ExprKind::True:
            return {SType{SType::Bool}, "true"};
        case ExprKind::False:
            return {SType{SType::Bool}, "false"};
        case ExprKind::Name:
            return name(e, result);
        case ExprKind::Member:
            return memberOf(e, result);
        case ExprKind::Unary: {
            if (e.op == Op::Not)
                return assign({SType{SType::Bool}, "!(" + condition(*e.operands[0]) + ")"});
            if (e.op == Op::Negate) {
                const Value v = number(value(*e.operands[0], false));
                return assign({SType{SType::Double}, "-" + v.var});
            }
            break;
        }
        case ExprKind::Binary:
            return binary(e);
        case ExprKind::Logical: {
            if (e.op == Op::Coalesce) break;
            const Value a = value(*e.operands[0], false);
            if (m_ok && isNumber(a)) return numericLogical(e, a);
            if (!m_ok || a.type.kind != SType::Bool) break;
            const std::string t = assign(a).var;
            m_body += m_indent + "if (" + (e.op == Op::And ? "" : "!") + t + ") {\n";
            indent(+1);
            const Value b = value(*e.operands[1], false);
            if (m_ok && b.type.kind != SType::Bool)
                fail("&& and || of values other than truth values");
            m_body += m_indent + t + " = " + b.var + ";\n";
            indent(-1);
            m_body += m_indent + "}\n";
            return {SType{SType::Bool}, t};
        }
        case ExprKind::Conditional: {
            const std::string test = condition(*e.operands[0]);
            if (!m_ok) return {};
            const size_t declAt = m_decls.size();
            const std::string t = "t" + std::to_string(m_temps++);
            m_body += m_indent + "if (" + test + ") {\n";
            indent(+1);
            Value a = value(*e.operands[1], result);
            const size_t thenAt = m_body.size();
            indent(-1);
            m_body += m_indent + "} else {\n";
            indent(+1);
            Value b = value(*e.operands[2], result);
            if (!m_ok) return {};
            SType::Kind kind = a.type.kind;
            // A colour meeting a variant goes into one.
            if (a.type.kind == SType::Color && b.type.kind == SType::Variant)
                a = {SType{SType::Variant}, "OvVariant::fromValue(" + a.var + ")"};
            if (b.type.kind == SType::Color && a.type.kind == SType::Variant)
                b = {SType{SType::Variant}, "OvVariant::fromValue(" + b.var + ")"};
            kind = a.type.kind;
            if (a.type.kind != b.type.kind) {
                if ((a.type.kind == SType::Double || a.type.kind == SType::Int) &&
                    (b.type.kind == SType::Double || b.type.kind == SType::Int)) {
                    kind = SType::Double;
                    a = number(a);
                    b = number(b);
                } else {
                    fail("the branches have different types");
                    return {};
                }
            }
            const bool move = kind == SType::Variant || kind == SType::String || kind == SType::Url;
            auto store = [&](const Value& v) {
                return m_indent + t + " = " + (move ? "std::move(" + v.var + ")" : v.var) + ";\n";
            };
            m_body.insert(thenAt, std::string(m_indent) + t + " = " +
                                      (move ? "std::move(" + a.var + ")" : a.var) + ";\n");
            m_body += store(b);
            indent(-1);
            m_body += m_indent + "}\n";
            const char* type = cppType(kind);
            if (!type) {
                fail("the branches have no native type");
                return {};
            }
            m_decls.insert(declAt, std::string("    ") + type + " " + t +
                                       (kind == SType::Object ? " = nullptr"
                                        : move                ? ""
                                                              : " = {}") +
                                       ";\n");
            SType st = a.type;
            st.kind = kind;
            return {st, t};
        }
        case ExprKind::Call:
            return call(e);
        case ExprKind::Array:
            return list(e);
        default:
            break;
        }
        fail("the expression has no native form");
        return {};
    }

    // `a || b` and `a && b` on numbers: a when its truth decides, else b; a number either way.
    Value numericLogical(const Expr& e, const Value& a) {
        const Value t = assign(number(a));
        m_body += m_indent + "if (" + (e.op == Op::And ? "" : "!") + "OvTevPrivate::AOT::truthy(" +
                  t.var + ")) {\n";
        indent(+1);
        const Value b = value(*e.operands[1], false);
        if (m_ok && !isNumber(b)) fail("&& and || of a number and a value that is not one");
        if (!m_ok) return {};
        m_body += m_indent + t.var + " = " + number(b).var + ";\n";
        indent(-1);
        m_body += m_indent + "}\n";
        return t;
    }

    Value name(const Expr& e, bool result) {
        switch (e.lookupKind) {
        case OvTevLookupKind::Id: {
            auto it = m_ids.find(e.text);
            if (it == m_ids.end()) break;
            // Without the pragma, ids of the document are not known to be visible inside a
            // component.
            if (!m_bound && componentOf(it->second) != componentOf(m_scope)) {
                fail("the id " + e.text +
                     " is read across a component boundary without ComponentBehavior: Bound");
                return {};
            }
            const IdVariables& id = idVariables(e.text);
            if (!m_known.ids.count(e.text)) {
                // An id names the same object throughout one evaluation: it is loaded once.
                const std::string L = std::to_string(e.lookup);
                m_body += m_indent + "if (!" + id.loaded + ") {\n";
                const std::string outer = m_indent;
                m_indent += "    ";
                m_body += m_indent + "if (const auto& p = " + lookups() + "[" + L +
                          "]; p.idSlot < c->ids->size() && (*c->ids)[p.idSlot]) [[likely]] {\n";
                m_body += m_indent + "    " + id.object + " = (*c->ids)[p.idSlot]->data();\n";
                m_body += m_indent + "} else {\n";
                m_indent += "    ";
                retryLoop("c->loadContextIdLookup(" + L + ", &" + id.object + ")",
                          "c->initLoadContextIdLookup(" + L + ")", e.lookup);
                m_indent = outer + "    ";
                m_body += m_indent + "}\n";
                m_body += m_indent + id.metaObject + " = " + id.object + " ? " + id.object +
                          "->metaObject() : nullptr;\n";
                m_body += m_indent + id.loaded + " = true;\n";
                m_indent = outer;
                m_body += m_indent + "}\n";
                m_known.ids.insert(e.text);
            }
            return {SType{SType::Object, classOf(*it->second), it->second}, id.object,
                    id.metaObject};
        }
        case OvTevLookupKind::Name: {
            SType type;
            std::string typeName;
            const TevcTypeDescription::Property* described = nullptr;
            if (!member(SType{SType::Object, m_scopeClass, m_scope}, e.text, type, typeName,
                        &described))
                break;
            return read(e.lookup, "", type, typeName, result, {}, described);
        }
        case OvTevLookupKind::Attached:
            return attached(e.lookup, "c->scopeObject", e.text);
        case OvTevLookupKind::Global:
            if (e.text == "Orva") return {SType{SType::OrvaGlobal}, ""};
            if (e.text == "Math") return {SType{SType::MathGlobal}, ""};
            break;
        case OvTevLookupKind::Type: {
            const std::string cls = m_types.classOf(m_document, e.text);
            if (cls.empty()) break;
            return {SType{SType::TypeOwner, cls}, ""};
        }
        default:
            break;
        }
        fail("the name " + e.text + " has no known type");
        return {};
    }

    Value memberOf(const Expr& e, bool result) {
        if (e.optional) {
            fail("optional chaining");
            return {};
        }
        // Types named through an import namespace: `T.ScrollBar` as an enumeration owner,
        // `T.Overlay` attached to the scope object, `control.T.ScrollBar` attached to an object.
        if (e.lookup >= 0 && e.lookupKind == OvTevLookupKind::Type) {
            const std::string cls = m_types.classOf(m_document, e.lookupName);
            if (cls.empty()) {
                fail("the type " + e.lookupName + " is not known");
                return {};
            }
            return {SType{SType::TypeOwner, cls}, ""};
        }
        if (e.lookup >= 0 && e.lookupKind == OvTevLookupKind::Attached)
            return attached(e.lookup, "c->scopeObject", e.lookupName);
        if (e.lookupKind == OvTevLookupKind::MemberAttached &&
            e.lookupName.find('.') != std::string::npos) {
            const Value owner = value(*e.operands[0]->operands[0], false);
            if (!m_ok) return {};
            if (owner.type.kind != SType::Object) {
                fail("an attached object of a value that is not an object");
                return {};
            }
            return attached(e.lookup, owner.var, e.lookupName);
        }
        const Value owner = value(*e.operands[0], false);
        if (!m_ok) return {};
        if (e.lookupKind == OvTevLookupKind::Enum &&
            (owner.type.kind == SType::TypeOwner || owner.type.kind == SType::OrvaGlobal))
            return enumKey(e, owner.type);
        if (e.lookupKind == OvTevLookupKind::MemberAttached && owner.type.kind == SType::Object)
            return attached(e.lookup, owner.var, e.text);
        const bool knownAttached = owner.type.kind == SType::Attached && !owner.type.cls.empty();
        if (e.lookupKind == OvTevLookupKind::Member &&
            (owner.type.kind == SType::Object || knownAttached)) {
            SType type;
            std::string typeName;
            const TevcTypeDescription::Property* described = nullptr;
            if (member(owner.type, e.text, type, typeName, &described))
                return read(e.lookup, owner.var, type, typeName, result, owner.metaObject,
                            described);
        }
        fail("the member " + e.text + " has no known type");
        return {};
    }

    Value binary(const Expr& e) {
        const Expr& left = *e.operands[0];
        const Expr& right = *e.operands[1];
        // The image source: the style object's URL as text with a base name appended.
        if (e.op == Op::Add && right.kind == ExprKind::String && left.kind == ExprKind::Member &&
            left.lookupKind == OvTevLookupKind::Member) {
            const Value owner = value(*left.operands[0], false);
            if (!m_ok) return {};
            if (owner.type.kind != SType::Attached) {
                fail("only the URL or path of a style object is joined with text");
                return {};
            }
            // The URL's text, or a string property (`Ostrel.path`) as it is; a member of an
            // attached object whose class is not described is read as a string.
            SType memberType{left.text == "url" ? SType::Url : SType::String};
            std::string memberTypeName;
            if (left.text != "url" && !owner.type.cls.empty() &&
                (!member(owner.type, left.text, memberType, memberTypeName) ||
                 (memberType.kind != SType::String && memberType.kind != SType::Url))) {
                fail("only a URL or a string of a style object is joined with text");
                return {};
            }
            const Value base = read(left.lookup, owner.var, memberType, "", false);
            const std::string t = temp(SType::String);
            if (memberType.kind == SType::Url)
                m_body += m_indent + t + " = " + base.var + ".toString();\n";
            else
                m_body += m_indent + t + " = std::move(" + base.var + ");\n";
            m_body += m_indent + t + ".append(OvString(" + quoted(right.text) + "));\n";
            return {SType{SType::Url}, "OvUrl(" + t + ", OvUrl::ParsingMode(0))"};
        }
        if (e.op == Op::StrictEqual || e.op == Op::StrictNotEqual) {
            Value a = value(left, false);
            Value b = value(right, false);
            if (!m_ok) return {};
            if (a.type.kind != b.type.kind && isNumber(a) && isNumber(b)) {
                // An integer against a number: both as numbers (NaN equals nothing, -0 equals +0).
                a = number(a);
                b = number(b);
            }
            if (a.type.kind != b.type.kind ||
                (a.type.kind != SType::Int && a.type.kind != SType::Bool &&
                 a.type.kind != SType::Double)) {
                fail("=== of values other than numbers and truth values");
                return {};
            }
            return assign(
                {SType{SType::Bool},
                 "(" + a.var + (e.op == Op::StrictEqual ? " == " : " != ") + b.var + ")"});
        }
        if (e.op == Op::Less || e.op == Op::Greater || e.op == Op::LessEqual ||
            e.op == Op::GreaterEqual) {
            // Numbers only: a NaN makes every comparison false, as in C++.
            const Value a = assign(number(value(left, false)));
            const Value b = number(value(right, false));
            if (!m_ok) return {};
            const char* cmp = e.op == Op::Less        ? " < "
                              : e.op == Op::Greater   ? " > "
                              : e.op == Op::LessEqual ? " <= "
                                                      : " >= ";
            return assign({SType{SType::Bool}, "(" + a.var + cmp + b.var + ")"});
        }
        if (e.op == Op::BitOr || e.op == Op::BitAnd || e.op == Op::BitXor) {
            // Flags of enumerations: integers, a number converted by ToInt32.
            const Value a = assign(integer(value(left, false)));
            const Value b = integer(value(right, false));
            if (!m_ok) return {};
            const char* op = e.op == Op::BitOr ? " | " : e.op == Op::BitAnd ? " & " : " ^ ";
            return assign({SType{SType::Int}, "(" + a.var + op + b.var + ")"});
        }
        const char* op = nullptr;
        switch (e.op) {
        case Op::Add:
            op = " + ";
            break;
        case Op::Subtract:
            op = " - ";
            break;
        case Op::Multiply:
            op = " * ";
            break;
        case Op::Divide:
            op = " / ";
            break;
        default:
            fail("the operator has no native form");
            return {};
        }
        // Doubling and halving.
        if (e.op == Op::Multiply && left.kind == ExprKind::Number && left.number == 2) {
            const Value x = assign(number(value(right, false)));
            return assign({SType{SType::Double}, x.var + " + " + x.var});
        }
        const Value a = assign(number(value(left, false)));
        if (e.op == Op::Divide && right.kind == ExprKind::Number && right.number == 2)
            return assign({SType{SType::Double}, a.var + " * 0.5"});
        const Value b = number(value(right, false));
        if (!m_ok) return {};
        return assign({SType{SType::Double}, a.var + op + b.var});
    }

    // A list of objects, or the empty list.
    Value list(const Expr& e) {
        if (e.operands.empty()) return {SType{SType::VariantList}, temp(SType::VariantList)};
        const std::string t = temp(SType::ObjectList);
        for (const auto& element : e.operands) {
            const Value v = value(*element, false);
            if (!m_ok) return {};
            if (v.type.kind != SType::Object) {
                fail("a list of values other than objects");
                return {};
            }
            m_body += m_indent + t + ".push_back(" + v.var + ");\n";
        }
        return {SType{SType::ObjectList}, t};
    }

    static bool isMathCall(const Expr& callee, const char* name) {
        return callee.kind == ExprKind::Member && callee.operands[0]->kind == ExprKind::Name &&
               callee.operands[0]->text == "Math" &&
               callee.operands[0]->lookupKind == OvTevLookupKind::Global && callee.text == name;
    }

    Value call(const Expr& e) {
        const Expr& callee = *e.operands[0];
        if (isMathCall(callee, "round") && e.operands.size() == 2) {
            const Value x = assign(number(value(*e.operands[1], false)));
            if (!m_ok) return {};
            return assign({SType{SType::Double}, "OvTevPrivate::AOT::round(" + x.var + ")"});
        }
        if (callee.kind != ExprKind::Member || callee.operands[0]->kind != ExprKind::Name ||
            callee.operands[0]->text != "Math" ||
            callee.operands[0]->lookupKind != OvTevLookupKind::Global ||
            (callee.text != "max" && callee.text != "min") || e.operands.size() < 3) {
            fail("calls other than Math.max, Math.min and Math.round");
            return {};
        }
        const std::string fn = "OvTevPrivate::AOT::" + callee.text;
        Value acc = assign(number(value(*e.operands[1], false)));
        std::vector<Value> args{acc};
        for (size_t i = 2; i < e.operands.size() && m_ok; ++i)
            args.push_back(assign(number(value(*e.operands[i], false))));
        if (!m_ok) return {};
        std::string expr = args[0].var;
        for (size_t i = 1; i < args.size(); ++i)
            expr = fn + "(" + expr + ", " + args[i].var + ")";
        return assign({SType{SType::Double}, expr});
    }

    // A single read: a name, or one member of a name.
    static bool isChain(const Expr& e) {
        if (e.kind == ExprKind::Name) return true;
        return e.kind == ExprKind::Member && e.operands[0]->kind == ExprKind::Name;
    }

    std::string emit(uint32_t function, const std::string& type, const Value& v, bool two) {
        const std::string f = std::to_string(function);
        std::string out = m_caches;
        out += "// " + m_unit.string(m_unit.functions[function].name) + "\n";
        if (m_body.empty()) m_body = "    (void)c; // a value without accesses\n";
        if (m_lookups)
            m_decls += "    const OvTevPrivate::AOTInlineLookup* const lookups = c->lookups;\n";
        if (m_scopeObject || m_scopeMeta)
            m_decls += "    OvObject* const scope = c->scopeObject;\n";
        if (m_scopeMeta)
            m_decls += "    const OvMetaObject* const scopeMeta = scope ? scope->metaObject() : "
                       "nullptr;\n";
        const bool direct = v.type.kind == SType::Double || v.type.kind == SType::Int ||
                            v.type.kind == SType::Bool || v.type.kind == SType::Object;
        // Named values are moved into place; a temporary already is one.
        const bool named = !v.var.empty() && std::all_of(v.var.begin(), v.var.end(), [](char ch) {
            return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_';
        });
        const bool move = !direct && named;
        const std::string fallback = v.type.kind == SType::Object   ? "nullptr"
                                     : v.type.kind == SType::Double ? "0.0"
                                     : direct                       ? type + "()"
                                                                    : type + "()";
        // Destroys the temporary of a value without a result location.
        const std::string destroy =
            type == "OvUrl" || type == "OvVariant"
                ? "std::launder(reinterpret_cast<" + type + "*>(temporary))->~" + type + "();\n"
                : "std::destroy_at(std::launder(reinterpret_cast<" + type + "*>(temporary)));\n";
        if (two && direct) {
            out += type + " tevc_evaluate_" + f +
                   "(const OvTevPrivate::AOTCompiledContext* c)\n{\n" + m_decls + m_body +
                   "    return " + v.var + ";\nfail:\n    return " + fallback + ";\n}\n\n";
            out += "void tevc_native_" + f +
                   "(const OvTevPrivate::AOTCompiledContext* c, void* result, void**)\n{\n"
                   "    const " +
                   type + " value = tevc_evaluate_" + f +
                   "(c);\n"
                   "    if (result) *static_cast<" +
                   type + "*>(result) = value;\n}\n\n";
        } else if (two) {
            out += "void tevc_evaluate_" + f +
                   "(const OvTevPrivate::AOTCompiledContext* c, void* storage)\n{\n" + m_decls +
                   m_body + "    new (storage) " + type + "(" +
                   (move ? "std::move(" + v.var + ")" : v.var) +
                   ");\n    return;\nfail:\n"
                   "    new (storage) " +
                   type + "();\n}\n\n";
            out += "void tevc_native_" + f +
                   "(const OvTevPrivate::AOTCompiledContext* c, void* result, void**)\n{\n"
                   "    if (result) {\n        tevc_evaluate_" +
                   f +
                   "(c, result);\n        return;\n    }\n"
                   "    alignas(" +
                   type + ") unsigned char temporary[sizeof(" + type +
                   ")];\n"
                   "    tevc_evaluate_" +
                   f +
                   "(c, temporary);\n"
                   "    " +
                   destroy + "}\n\n";
        } else {
            out += "void tevc_native_" + f +
                   "(const OvTevPrivate::AOTCompiledContext* c, void* result, void**)\n{\n" +
                   m_decls + m_body + "    if (result) new (result) " + type + "(" +
                   (move ? "std::move(" + v.var + ")" : v.var) +
                   ");\n    return;\nfail:\n    if (result) new (result) " + type + "(" +
                   (direct ? fallback : "") + ");\n}\n\n";
        }
        return out;
    }

    const OvTevUnit& m_unit;
    const TevcTypeDescription& m_types;
    std::string m_document;
    const std::map<std::string, const OvTevAst::Object*>& m_ids;
    const std::map<const OvTevAst::Object*, const OvTevAst::Object*>& m_components;
    bool m_bound;
    bool m_needsEngine = false;
    mutable bool m_needsColor = false; // set by member(), which only looks types up
    std::set<std::string> m_headers;
    const OvTevAst::Object* m_scope = nullptr;
    std::string m_scopeClass;
    std::string m_decls, m_body, m_caches;
    std::string m_indent = "    ";
    std::map<std::string, IdVariables> m_idVariables;
    // What every path to the code being emitted has loaded: ids, and reads by owner and name.
    struct Known {
        std::set<std::string> ids;
        std::map<std::string, std::string> reads; // the variable holding the value
    };
    Known m_known;
    std::vector<Known> m_knownAround;
    // Reads made on some paths only, by owner and name: the variable and the flag set when it
    // ran.
    struct MaybeRead {
        std::string var, flag;
    };
    std::map<std::string, MaybeRead> m_maybeRead;
    bool m_scopeMeta = false;
    bool m_scopeObject = false;
    bool m_lookups = false;
    int m_temps = 0;
    bool m_ok = true;
    std::string m_why;
};

void walk(const OvTevAst::Object& object,
          const std::function<void(const OvTevAst::Object&)>& visit) {
    visit(object);
    for (const Member& m : object.members) {
        if (m.object) walk(*m.object, visit);
        for (const auto& o : m.objects)
            walk(*o, visit);
    }
}

// Whether `member` of `holder` assigns to a property that holds a component.
bool componentProperty(const OvTevAst::Object& holder, const Member& member,
                       const TevcTypeDescription& types, const std::string& document) {
    for (const Member& m : holder.members)
        if (m.kind == MemberKind::Property && m.name == member.name)
            return m.typeName == "Component";
    const auto* p = types.findProperty(types.classOf(document, holder.typeName), member.name);
    return p && p->typeName == "OvTevComponent*";
}

// Records for every object the root of the component it belongs to (null: the document's own).
// An object inside `Component { }` or assigned to a component-valued property starts one.
void markComponents(const OvTevAst::Object& object, const OvTevAst::Object* component,
                    const TevcTypeDescription& types, const std::string& document,
                    std::map<const OvTevAst::Object*, const OvTevAst::Object*>& out) {
    out[&object] = component;
    for (const Member& m : object.members) {
        const bool starts = componentProperty(object, m, types, document);
        auto visit = [&](const OvTevAst::Object& child) {
            const OvTevAst::Object* inner = object.typeName == "Component" ? &object
                                            : starts                       ? &child
                                                                           : component;
            markComponents(child, inner, types, document, out);
        };
        if (m.object) visit(*m.object);
        for (const auto& o : m.objects)
            visit(*o);
    }
}

} // namespace

TevcNativeTable tevcNativeTable(const OvTevAst::Document& document, const OvTevUnit& unit,
                                const TevcTypeDescription& types, const std::string& documentName) {
    std::map<std::string, const OvTevAst::Object*> ids;
    std::map<uint32_t, std::pair<const OvTevAst::Object*, const Member*>> functions;
    walk(*document.root, [&](const OvTevAst::Object& o) {
        if (!o.id.empty()) ids[o.id] = &o;
        for (const Member& m : o.members)
            if (m.function >= 0 && m.expression) functions[uint32_t(m.function)] = {&o, &m};
    });
    std::map<const OvTevAst::Object*, const OvTevAst::Object*> components;
    markComponents(*document.root, nullptr, types, documentName, components);
    bool bound = false;
    for (const OvTevAst::Pragma& pragma : document.pragmas)
        bound = bound || (pragma.name == "ComponentBehavior" && pragma.value == "Bound");
    TevcNativeTable table;
    for (uint32_t f = 0; f < unit.functions.size(); ++f) {
        auto it = functions.find(f);
        if (it == functions.end()) {
            table.bytecode.emplace_back(f, "no binding expression");
            continue;
        }
        Generator generator(unit, types, documentName, ids, components, bound);
        TevcNativeEntry entry;
        std::string why;
        if (generator.compile(f, *it->second.first, *it->second.second, entry, why))
            table.entries.push_back(std::move(entry));
        else
            table.bytecode.emplace_back(f, why);
    }
    return table;
}

std::string tevcNativeSource(const TevcNativeTable& table, const std::string& symbol,
                             const std::string& sourceName) {
    bool engine = false, color = false;
    std::set<std::string> headers;
    for (const TevcNativeEntry& e : table.entries) {
        engine = engine || e.needsEngine;
        color = color || e.needsColor;
        headers.insert(e.headers.begin(), e.headers.end());
    }
    std::string classes;
    for (const std::string& header : headers)
        classes += "#include <" + header + ">\n";
    std::string out =
        "// Native binding functions of " + sourceName +
        ", generated by tevc. Do not edit.\n"
        "#include <orva/core/ovbytearray.h>\n#include <orva/core/ovstring.h>\n#include "
        "<orva/core/ovurl.h>\n"
        "#include <orva/core/ovobject.h>\n#include <orva/core/ovvariant.h>\n"
        "#include <orva/tev/ovtevaotcontext.h>\n" +
        std::string(engine ? "#include <orva/tev/ovtevengine.h>\n" : "") +
        std::string(color ? "#include <orva/gui/ovcolor.h>\n" : "") + classes +
        "\n#include <memory>\n#include <new>\n#include <utility>\n\n"
        "#if defined(__GNUC__)\n#pragma GCC diagnostic ignored \"-Wunused-label\"\n#endif\n\n"
        "namespace {\n\n";
    for (const TevcNativeEntry& e : table.entries)
        out += e.code;
    out += "} // namespace\n\nextern const OvTevPrivate::AOTCompiledFunction " + symbol + "[];\n";
    out += "const OvTevPrivate::AOTCompiledFunction " + symbol + "[] = {\n";
    for (const TevcNativeEntry& e : table.entries)
        out += "    {" + std::to_string(e.function) + ", OvMetaType::fromType<" + e.resultType +
               ">(), {}, &tevc_native_" + std::to_string(e.function) + "},\n";
    out += "    {0, OvMetaType::fromType<void>(), {}, nullptr},\n};\n";
    return out;
}

std::string tevcNativeDump(const TevcNativeTable& table, const OvTevUnit& unit) {
    std::string out = "native entries: " + std::to_string(table.entries.size()) + "\n";
    for (size_t i = 0; i < table.entries.size(); ++i) {
        const TevcNativeEntry& e = table.entries[i];
        char line[256];
        std::snprintf(line, sizeof line, "  entry %2zu  function %2u  %-10s %-13s %s\n", i,
                      e.function, e.resultType.c_str(),
                      e.twoFunctions ? "two functions" : "one function",
                      unit.string(unit.functions[e.function].name).c_str());
        out += line;
    }
    for (const auto& [f, why] : table.bytecode) {
        char line[256];
        std::snprintf(line, sizeof line, "  bytecode  function %2u  %s: %s\n", f,
                      unit.string(unit.functions[f].name).c_str(), why.c_str());
        out += line;
    }
    return out;
}
