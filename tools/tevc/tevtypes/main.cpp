// tevtypes: writes what the native code generator of tevc needs to know about the types that
// Tev documents use, read from the meta-objects of the libraries that register them.
//
//   tevtypes OUT.types [--include DIR]... FILE.tev...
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
//   getter <class> <property> <getter as Class::member or Class::member(arguments)> [unnotified]
//   header <class> <header that defines it>
//
// A getter line is written for a property whose direct read calls a public getter defined in
// its class's header under one of the include folders: generated code may make that call itself.
// `unnotified`: the property has no notify signal, so that reading it records nothing.
// Value kinds: double, int, bool, string, url, object, enum, variant (a type without a native
// form in generated code), invalid (a property without a registered type).

#include <orva/core/ovmetaobject.h>
#include <orva/core/ovmetatype.h>
#include <orva/tev/ovtevast.h>
#include <orva/tev/ovtevparser.h>
#include <orva/tev/ovtevregistration.h>
#include <orva/tev/ovtevtyperegistry.h>
#include <tooloptions/toolfiles.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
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

std::string kindOf(OvMetaType type) {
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

// The classes the headers under some include folders define: the header's path as included, and
// the public const members defined in the class body.
class Headers {
public:
    void scan(const std::filesystem::path& root) {
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(root, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
            if (it->is_regular_file() && it->path().extension() == ".h")
                scanFile(it->path(), it->path().lexically_relative(root).generic_string());
    }
    const std::string* header(const std::string& cls) const {
        auto it = m_classes.find(cls);
        return it == m_classes.end() ? nullptr : &it->second.header;
    }
    bool inlineMember(const std::string& cls, const std::string& member) const {
        auto it = m_classes.find(cls);
        return it != m_classes.end() && it->second.inlineMembers.count(member);
    }

private:
    struct Class {
        std::string header;
        std::set<std::string> inlineMembers;
    };

    // ` return <expression>; }` of data members (`m_...`), their `.data()`, an index by a
    // parameter or member, `!`, `?:`, `&&` and `||`.
    static bool readsMembers(std::string_view body) {
        auto skipSpaces = [&body](std::size_t at) {
            while (at < body.size() && body[at] == ' ')
                ++at;
            return at;
        };
        std::size_t at = skipSpaces(0);
        if (body.substr(at, 7) != "return ") return false;
        at += 7;
        const std::size_t end = body.find(';', at);
        if (end == std::string_view::npos) return false;
        const std::string_view expression = body.substr(at, end - at);
        if (expression.find_first_of("{}") != std::string_view::npos) return false;
        at = skipSpaces(end + 1);
        if (at == body.size() || body[at] != '}' || skipSpaces(at + 1) != body.size()) return false;
        for (std::size_t i = 0; i < expression.size();) {
            const std::string_view rest = expression.substr(i);
            if (rest[0] == ' ' || rest[0] == '!' || rest[0] == '?' || rest[0] == ':') {
                ++i;
            } else if (rest.starts_with("&&") || rest.starts_with("||")) {
                i += 2;
            } else if (rest.starts_with(".data()")) {
                i += 7;
            } else if (rest.starts_with("m_") && rest.size() > 2 && identifierChar(rest[2])) {
                i += 2;
                while (i < expression.size() && identifierChar(expression[i]))
                    ++i;
            } else if (rest[0] == '[' && rest.size() > 1 &&
                       std::islower(static_cast<unsigned char>(rest[1]))) {
                std::size_t close = 2;
                while (close < rest.size() && identifierChar(rest[close]))
                    ++close;
                if (close == rest.size() || rest[close] != ']') return false;
                i += close + 1;
            } else {
                return false;
            }
        }
        return true;
    }

    static bool identifierChar(char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    }

    void scanFile(const std::filesystem::path& path, const std::string& include) {
        std::ifstream in(path);
        std::string line;
        Class* current = nullptr;
        bool isPublic = false;
        while (std::getline(in, line)) {
            if (!current) {
                // A class defined at the top level: `class Name ...` not ending in ';'.
                if (line.rfind("class ", 0) != 0 || line.find(';') != std::string::npos) continue;
                std::size_t end = 6;
                while (end < line.size() && identifierChar(line[end]))
                    ++end;
                const std::string name = line.substr(6, end - 6);
                if (name.empty() || m_classes.count(name)) continue;
                current = &m_classes[name];
                current->header = include;
                isPublic = false;
                continue;
            }
            if (line.rfind("};", 0) == 0) {
                current = nullptr;
                continue;
            }
            const std::size_t first = line.find_first_not_of(' ');
            if (first == std::string::npos) continue;
            const std::string_view text = std::string_view(line).substr(first);
            if (text.rfind("public:", 0) == 0) isPublic = true;
            if (text.rfind("private:", 0) == 0 || text.rfind("protected:", 0) == 0)
                isPublic = false;
            // `name(parameters) const { return m_value; }`: a const member defined in the class
            // body that only reads a data member, so that calling it needs nothing the header
            // does not define.
            const std::size_t open = line.find('(');
            const std::size_t close = line.find(") const {");
            if (!isPublic || open == std::string::npos || close == std::string::npos ||
                close < open || !readsMembers(line.substr(close + 9)))
                continue;
            std::size_t begin = open;
            while (begin > 0 && identifierChar(line[begin - 1]))
                --begin;
            if (begin < open) current->inlineMembers.insert(line.substr(begin, open - begin));
        }
    }

    std::map<std::string, Class> m_classes;
};

class Describer {
public:
    explicit Describer(const Headers& headers) : m_headers(headers) {}

    void describe(const OvMetaObject* mo) {
        if (!mo || !m_done.insert(mo).second) return;
        const OvMetaObject* base = mo->superClass();
        // Enumeration owners without instances register the class itself; others its pointer.
        const OvMetaType own = OvMetaType::fromName(OvByteArrayView(mo->className()));
        const std::string registered =
            own.isValid() && own.metaObject() == mo &&
                    !(own.flags() & OvMetaTypeInterface::PointerToOvObject)
                ? std::string(mo->className())
                : OvMetaTypePrivate::objectPointerName(mo);
        m_out << "class " << mo->className() << ' ' << (base ? base->className() : "-") << ' '
              << registered << '\n';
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
            if (kind == "object" && type.metaObject()) header(type.metaObject()->className());
            getter(mo->className(), *p);
        }
        for (int i = mo->enumeratorOffset(); i < mo->enumeratorCount(); ++i) {
            const OvMetaObject::EnumData* e = mo->enumerator(i);
            for (const auto& key : e->keys)
                m_out << "enum " << mo->className() << ' ' << e->name << ' ' << key.first << '\n';
        }
        for (const OvMetaObject* m : more)
            describe(m);
    }
    std::ostringstream& out() { return m_out; }

private:
    // `Class::member` or `Class::member(arguments)`, when the member is one the header defines.
    void getter(const std::string& cls, const OvMetaObject::PropertyData& p) {
        const std::string text(p.getter);
        const std::size_t open = std::min(text.find('('), text.size());
        const std::size_t split = text.rfind("::", open);
        if (split == std::string::npos || split == 0) return;
        const std::string owner = text.substr(0, split);
        const std::string member = text.substr(split + 2, open - split - 2);
        if (!m_headers.inlineMember(owner, member)) return;
        m_out << "getter " << cls << ' ' << p.name << ' ' << text
              << (p.notifySignal < 0 ? " unnotified" : "") << '\n';
        header(owner);
    }

    void header(const std::string& cls) {
        const std::string* path = m_headers.header(cls);
        if (path && m_headerDone.insert(cls).second)
            m_out << "header " << cls << ' ' << *path << '\n';
    }

    const Headers& m_headers;
    std::set<std::string> m_headerDone;
    std::set<const OvMetaObject*> m_done;
    std::ostringstream m_out;
};

bool startsUpper(const std::string& name) {
    return !name.empty() && std::isupper(static_cast<unsigned char>(name[0]));
}

// Names written with a capital: types as enumeration owners (`Text.ElideRight`), attached types
// (`ListView.view`), also through an import namespace (`T.ScrollBar.AlwaysOn`,
// `control.T.ScrollBar.vertical`). Those of one node are found out of line, so that the recursion
// of collect() over the levels of an expression's tree keeps small frames.
[[gnu::noinline]] void collectNode(const OvTevAst::Expr& expr,
                                   const std::set<std::string>& namespaces,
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
}

void collect(const OvTevAst::Expr& expr, const std::set<std::string>& namespaces,
             std::set<std::string>& names) {
    collectNode(expr, namespaces, names);
    for (const auto& operand : expr.operands)
        collect(*operand, namespaces, names);
}

void collect(const OvTevAst::Object& object, const std::set<std::string>& namespaces,
             std::set<std::string>& names) {
    names.insert(object.typeName);
    for (const OvTevAst::Member& member : object.members) {
        if (member.expression) collect(*member.expression, namespaces, names);
        if (member.kind == OvTevAst::MemberKind::Property && !member.typeName.empty())
            names.insert(member.typeName);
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

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: tevtypes OUT.types [--include DIR]... FILE.tev...\n";
        return 2;
    }
    Headers headers;
    int first = 2;
    for (; first + 1 < argc && std::string_view(argv[first]) == "--include"; first += 2)
        headers.scan(argv[first + 1]);
    Describer describer(headers);
    std::ostringstream types;
    std::vector<std::pair<std::string, OvTevAst::Document>> parsedDocuments;
    std::string error;
    for (int i = first; i < argc; ++i) {
        std::string source;
        if (!toolReadFile(argv[i], source, error)) {
            std::cerr << "tevtypes: " << error << "\n";
            return 1;
        }
        auto parsed = ovTevParse(source, argv[i]);
        if (!parsed.document) {
            std::cerr << "tevtypes: " << parsed.error->toString() << "\n";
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
    // Written only when it changes, so that editing one control source recompiles only the
    // controls whose types changed.
    if (!toolWriteIfChanged(argv[1], types.str() + describer.out().str(), error)) {
        std::cerr << "tevtypes: " << error << "\n";
        return 1;
    }
    return 0;
}
