#include "typedescription.h"

#include <tooloptions/toolfiles.h>

#include <sstream>

std::optional<TevcTypeDescription> TevcTypeDescription::read(const std::string& path,
                                                             std::string& error) {
    std::string text;
    if (!toolReadFile(path, text, error)) return std::nullopt;
    return parse(text, path, error);
}

std::optional<TevcTypeDescription>
TevcTypeDescription::parse(const std::string& text, const std::string& path, std::string& error) {
    std::istringstream in(text);
    TevcTypeDescription d;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string kind, a, b, c, e;
        words >> kind >> a >> b >> c;
        const bool complete = !c.empty() || kind == "type";
        if (kind == "type" && !c.empty()) {
            d.types[a][b] = c;
        } else if (kind == "attached" && complete) {
            d.attached[a][b] = c;
        } else if (kind == "class" && complete) {
            Class& cls = d.classes[a];
            cls.base = b == "-" ? std::string() : b;
            cls.pointerName = c;
        } else if (kind == "property" && complete) {
            std::string typeName;
            words >> typeName >> e;
            d.classes[a].properties[b] = Property{c, typeName, e, {}, {}, false};
        } else if (kind == "getter" && complete) {
            // `Class::member` or `Class::member(arguments)`.
            const std::size_t split = c.rfind("::", c.find('('));
            if (split == std::string::npos || split == 0) {
                error = path + ":" + std::to_string(number) + ": malformed getter";
                return std::nullopt;
            }
            std::string flag;
            words >> flag;
            Property& p = d.classes[a].properties[b];
            p.getterClass = c.substr(0, split);
            p.getter = c.substr(split + 2);
            p.unnotified = flag == "unnotified";
        } else if (kind == "header" && !b.empty()) {
            d.headers[a] = b;
        } else if (kind == "enum" && complete) {
            d.classes[a].enumOfKey.emplace(c, b);
        } else if (!kind.empty()) {
            error = path + ":" + std::to_string(number) + ": malformed line";
            return std::nullopt;
        }
    }
    // The lookups walk up the bases: a chain must end, within as many steps as there are classes.
    for (const auto& [name, cls] : d.classes) {
        std::size_t steps = 0;
        for (const Class* c = &cls; c && !c->base.empty(); c = d.findClass(c->base)) {
            if (++steps > d.classes.size()) {
                error = path + ": the base classes of " + name + " form a cycle";
                return std::nullopt;
            }
        }
    }
    return d;
}

// The pointer leads into `classes`, so it is valid only while this description keeps the entry.
const TevcTypeDescription::Class* TevcTypeDescription::findClass(const std::string& name) const {
    auto it = classes.find(name);
    return it == classes.end() ? nullptr : &it->second;
}

const TevcTypeDescription::Property*
TevcTypeDescription::findProperty(const std::string& className, const std::string& name) const {
    // The nearest class wins, so a redeclared property hides the one in its base. A base with no
    // entry of its own ends the search.
    for (const Class* c = findClass(className); c;
         c = c->base.empty() ? nullptr : findClass(c->base)) {
        auto it = c->properties.find(name);
        if (it != c->properties.end()) return &it->second;
    }
    return nullptr;
}

std::optional<std::pair<std::string, std::string>>
TevcTypeDescription::findEnumKey(const std::string& className, const std::string& key) const {
    std::string name = className;
    // `name` must change before `c` does, because it reads the base from the old `c`. It stays in
    // step with `c` and so names the declaring class on return.
    for (const Class* c = findClass(name); c;
         name = c->base, c = c->base.empty() ? nullptr : findClass(c->base)) {
        auto it = c->enumOfKey.find(key);
        if (it != c->enumOfKey.end()) return std::make_pair(it->second, name);
    }
    return std::nullopt;
}

std::string TevcTypeDescription::classOf(const std::string& document,
                                         const std::string& typeName) const {
    auto doc = types.find(document);
    if (doc == types.end()) return {};
    auto it = doc->second.find(typeName);
    return it == doc->second.end() ? std::string() : it->second;
}

std::string TevcTypeDescription::attachedClassOf(const std::string& document,
                                                 const std::string& typeName) const {
    auto doc = attached.find(document);
    if (doc == attached.end()) return {};
    auto it = doc->second.find(typeName);
    return it == doc->second.end() ? std::string() : it->second;
}
