// tevtypes: writes what the native code generator of tevc needs to know about the types that
// Tev documents use, read from the meta-objects of the libraries that register them.
//
//   tevtypes OUT.types FILE.tev...
//
// For every type name a document writes (objects and declared properties) it resolves the name
// through the document's imports as the engine does (later imports first) and describes the
// class behind it, its base classes and the classes its object-valued properties point to:
//
//   type <document> <name as written> <class>
//   class <class> <base class or -> <registered pointer type name>
//   property <class> <name> <value kind> <type name> [<class pointed to>]
//   enum <class> <enumeration> <key>
//
// Value kinds: double, int, bool, string, url, object, enum, variant (a type without a native
// form in generated code), invalid (a property without a registered type).

#include <orva/core/ovmetaobject.h>
#include <orva/core/ovmetatype.h>
#include <orva/tev/ovtevast.h>
#include <orva/tev/ovtevparser.h>
#include <orva/tev/ovtevregistration.h>
#include <orva/tev/ovtevtyperegistry.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const OvMetaObject* findNative(const std::string& uri, const std::string& name)
{
    if (const OvTevNativeType* native = OvTevTypeRegistry::find(uri, name, OvTevVersion{})) return native->metaObject;
    // A plugin's types are registered when its registration runs.
    if (!OvTevTypeRegistry::types(uri).empty() || !OvTevPrivate::runModuleRegistration(uri)) return nullptr;
    const OvTevNativeType* native = OvTevTypeRegistry::find(uri, name, OvTevVersion{});
    return native ? native->metaObject : nullptr;
}

const OvMetaObject* resolve(const OvTevAst::Document& document, const std::string& written)
{
    std::string space, local = written;
    if (auto dot = written.rfind('.'); dot != std::string::npos) {
        space = written.substr(0, dot);
        local = written.substr(dot + 1);
    }
    for (auto it = document.imports.rbegin(); it != document.imports.rend(); ++it) {
        if (it->alias != space) continue;
        if (const OvMetaObject* mo = findNative(it->uri, local)) return mo;
    }
    return nullptr;
}

std::string kindOf(OvMetaType type)
{
    if (!type.isValid()) return "invalid";
    if (type == OvMetaType::fromType<double>()) return "double";
    if (type == OvMetaType::fromType<int>()) return "int";
    if (type == OvMetaType::fromType<bool>()) return "bool";
    if (type == OvMetaType::fromType<OvString>()) return "string";
    if (type == OvMetaType::fromType<OvUrl>()) return "url";
    if (type.flags() & OvMetaTypeInterface::PointerToOvObject) return "object";
    if (type.flags() & OvMetaTypeInterface::IsEnumeration) return "enum";
    return "variant";
}

class Describer {
public:
    void describe(const OvMetaObject* mo)
    {
        if (!mo || !m_done.insert(mo).second) return;
        const OvMetaObject* base = mo->superClass();
        // Enumeration owners without instances register the class itself; others its pointer.
        const OvMetaType own = OvMetaType::fromName(OvByteArrayView(mo->className()));
        const std::string registered = own.isValid() && own.metaObject() == mo && !(own.flags() & OvMetaTypeInterface::PointerToOvObject)
                                           ? std::string(mo->className())
                                           : OvMetaTypePrivate::objectPointerName(mo);
        m_out << "class " << mo->className() << ' ' << (base ? base->className() : "-") << ' ' << registered << '\n';
        std::vector<const OvMetaObject*> more;
        if (base) more.push_back(base);
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
            const OvMetaObject::PropertyData* p = mo->property(i);
            const OvMetaType type = mo->propertyType(i);
            const std::string kind = kindOf(type);
            m_out << "property " << mo->className() << ' ' << p->name << ' ' << kind << ' '
                  << (type.name() ? type.name() : "-");
            if (kind == "object" && type.metaObject()) {
                m_out << ' ' << type.metaObject()->className();
                more.push_back(type.metaObject());
            }
            m_out << '\n';
        }
        for (int i = mo->enumeratorOffset(); i < mo->enumeratorCount(); ++i) {
            const OvMetaObject::EnumData* e = mo->enumerator(i);
            for (const auto& key : e->keys) m_out << "enum " << mo->className() << ' ' << e->name << ' ' << key.first << '\n';
        }
        for (const OvMetaObject* m : more) describe(m);
    }
    std::ostringstream& out() { return m_out; }

private:
    std::set<const OvMetaObject*> m_done;
    std::ostringstream m_out;
};

// Names written with a capital: types as enumeration owners (`Text.ElideRight`).
void collect(const OvTevAst::Expr& expr, std::set<std::string>& names)
{
    if (expr.kind == OvTevAst::ExprKind::Name && !expr.text.empty() && std::isupper(static_cast<unsigned char>(expr.text[0])))
        names.insert(expr.text);
    for (const auto& operand : expr.operands) collect(*operand, names);
}

void collect(const OvTevAst::Object& object, std::set<std::string>& names)
{
    names.insert(object.typeName);
    for (const OvTevAst::Member& member : object.members) {
        if (member.expression) collect(*member.expression, names);
        if (member.kind == OvTevAst::MemberKind::Property && !member.typeName.empty()) names.insert(member.typeName);
        if (member.object) collect(*member.object, names);
        for (const auto& o : member.objects) collect(*o, names);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: tevtypes OUT.types FILE.tev...\n";
        return 2;
    }
    Describer describer;
    std::ostringstream types;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        if (!in) {
            std::cerr << "tevtypes: cannot read " << argv[i] << "\n";
            return 1;
        }
        const std::string source = buffer.str();
        auto parsed = ovTevParse(source, argv[i]);
        if (!parsed.document) {
            std::cerr << parsed.error->toString() << "\n";
            return 1;
        }
        const std::string stem = std::filesystem::path(argv[i]).stem().string();
        std::set<std::string> names;
        collect(*parsed.document->root, names);
        for (const std::string& name : names) {
            const OvMetaObject* mo = resolve(*parsed.document, name);
            if (!mo) continue; // a basic type of the language, or one without native code
            types << "type " << stem << ' ' << name << ' ' << mo->className() << '\n';
            describer.describe(mo);
        }
    }
    // The global namespace of enumeration keys (`Orva.AlignLeft`).
    describer.describe(OvMetaType::fromName("Orva").metaObject());
    std::ofstream out(argv[1], std::ios::trunc);
    out << types.str() << describer.out().str();
    if (!out) {
        std::cerr << "tevtypes: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
