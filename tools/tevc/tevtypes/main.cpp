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
//   attached <document> <name as written> <class of its attached objects>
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

// A native type: its class and the class of the objects it attaches (null when none).
struct NativeClasses {
    const OvMetaObject* metaObject = nullptr;
    const OvMetaObject* attached = nullptr;
};

NativeClasses findNative(const std::string& uri, const std::string& name) {
    if (const OvTevNativeType* native = OvTevTypeRegistry::find(uri, name, OvTevVersion{}))
        return {native->metaObject, native->attachedMetaObject};
    // A plugin's types are registered when its registration runs.
    if (!OvTevTypeRegistry::types(uri).empty() || !OvTevPrivate::runModuleRegistration(uri))
        return {};
    const OvTevNativeType* native = OvTevTypeRegistry::find(uri, name, OvTevVersion{});
    return native ? NativeClasses{native->metaObject, native->attachedMetaObject} : NativeClasses{};
}

// The documents given on the command line, by file stem: the module's own types.
using Documents = std::map<std::string, const OvTevAst::Document*>;

NativeClasses resolve(const OvTevAst::Document& document, const std::string& written,
                      const Documents& documents, int depth = 0) {
    std::string space, local = written;
    if (auto dot = written.rfind('.'); dot != std::string::npos) {
        space = written.substr(0, dot);
        local = written.substr(dot + 1);
    }
    for (auto it = document.imports.rbegin(); it != document.imports.rend(); ++it) {
        if (it->alias != space) continue;
        const NativeClasses found = findNative(it->uri, local);
        if (found.metaObject) return found;
    }
    // A type of the module's own folder stands for the class of its document's root.
    auto own = documents.find(written);
    if (space.empty() && own != documents.end() && depth < 16) {
        const OvTevAst::Document& other = *own->second;
        NativeClasses root = resolve(other, other.root->typeName, documents, depth + 1);
        return root;
    }
    return {};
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

bool startsUpper(const std::string& name) {
    return !name.empty() && std::isupper(static_cast<unsigned char>(name[0]));
}

// Names written with a capital: types as enumeration owners (`Text.ElideRight`), attached types
// (`ListView.view`), also through an import namespace (`T.ScrollBar.AlwaysOn`,
// `control.T.ScrollBar.vertical`).
void collect(const OvTevAst::Expr& expr, const std::set<std::string>& namespaces,
             std::set<std::string>& names) {
    if (expr.kind == OvTevAst::ExprKind::Name && startsUpper(expr.text) &&
        !namespaces.count(expr.text))
        names.insert(expr.text);
    if (expr.kind == OvTevAst::ExprKind::Member && startsUpper(expr.text)) {
        const OvTevAst::Expr& object = *expr.operands[0];
        if ((object.kind == OvTevAst::ExprKind::Name ||
             object.kind == OvTevAst::ExprKind::Member) &&
            namespaces.count(object.text))
            names.insert(object.text + "." + expr.text);
        else if (!namespaces.count(expr.text))
            names.insert(expr.text); // an attached type of an object in hand (`control.Window`)
    }
    if (expr.kind == OvTevAst::ExprKind::As) names.insert(expr.text);
    for (const auto& operand : expr.operands)
        collect(*operand, namespaces, names);
}

void collect(const OvTevAst::Object& object, const std::set<std::string>& namespaces,
             std::set<std::string>& names) {
    names.insert(object.typeName);
    for (const OvTevAst::Member& member : object.members) {
        if (member.expression) collect(*member.expression, namespaces, names);
        if (member.kind == OvTevAst::MemberKind::Property && !member.typeName.empty()) names.insert(member.typeName);
        // An attached property set on an object (`T.ScrollIndicator.vertical: ...`) names its type.
        if (const auto dot = member.name.rfind('.');
            dot != std::string::npos && startsUpper(member.name))
            names.insert(member.name.substr(0, dot));
        if (member.object) collect(*member.object, namespaces, names);
        for (const auto& o : member.objects)
            collect(*o, namespaces, names);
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
    std::vector<std::pair<std::string, OvTevAst::Document>> parsedDocuments;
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
        parsedDocuments.emplace_back(std::filesystem::path(argv[i]).stem().string(),
                                     std::move(*parsed.document));
    }
    Documents documents;
    for (const auto& [stem, document] : parsedDocuments)
        documents.emplace(stem, &document);
    for (const auto& [stem, document] : parsedDocuments) {
        std::set<std::string> namespaces;
        for (const OvTevAst::Import& import : document.imports)
            if (!import.alias.empty()) namespaces.insert(import.alias);
        std::set<std::string> names;
        collect(*document.root, namespaces, names);
        for (const std::string& name : names) {
            const NativeClasses found = resolve(document, name, documents);
            if (!found.metaObject)
                continue; // a basic type of the language, or one without native code
            types << "type " << stem << ' ' << name << ' ' << found.metaObject->className() << '\n';
            describer.describe(found.metaObject);
            if (found.attached) {
                types << "attached " << stem << ' ' << name << ' ' << found.attached->className()
                      << '\n';
                describer.describe(found.attached);
            }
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
