#include <orva/tev/ovtevmoduledescription.h>

#include <orva/core/ovenv.h>
#include <orva/core/ovregularfile.h>

#include <charconv>

namespace {

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r')
            ++j;
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

bool parseInt(std::string_view text, int& value) {
    if (text.empty()) return false;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    return res.ec == std::errc() && res.ptr == text.data() + text.size() && value >= 0;
}

} // namespace

std::optional<OvTevVersion> OvTevVersion::parse(std::string_view text) {
    OvTevVersion v;
    if (text.empty() || text == "auto") return v;
    std::size_t dot = text.find('.');
    if (!parseInt(text.substr(0, dot), v.major)) return std::nullopt;
    if (dot != std::string_view::npos && !parseInt(text.substr(dot + 1), v.minor))
        return std::nullopt;
    return v;
}

bool OvTevVersion::allows(OvTevVersion published) const {
    if (isAny()) return true;
    if (published.major != major) return false;
    return minor < 0 || published.minor <= minor;
}

std::string OvTevVersion::text() const {
    if (isAny()) return "any";
    return std::to_string(major) + (minor < 0 ? std::string() : "." + std::to_string(minor));
}

std::optional<OvTevModuleDescription> OvTevModuleDescription::parse(std::string_view text,
                                                                    std::string* error) {
    OvTevModuleDescription d;
    int lineNumber = 0;
    auto fail = [&](const std::string& why) -> std::optional<OvTevModuleDescription> {
        if (error) *error = "line " + std::to_string(lineNumber) + ": " + why;
        return std::nullopt;
    };
    while (!text.empty()) {
        ++lineNumber;
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        auto w = words(line);
        if (w.empty()) continue;
        const std::string_view key = w[0];
        auto one = [&](std::string& field) -> bool {
            if (w.size() != 2) return false;
            field = std::string(w[1]);
            return true;
        };
        if (key == "module") {
            if (!one(d.module)) return fail("module takes one name");
        } else if (key == "linktarget") {
            if (!one(d.linkTarget)) return fail("linktarget takes one name");
        } else if (key == "plugin" || key == "optional") {
            if (key == "optional") {
                if (w.size() < 2 || w[1] != "plugin") return fail("unknown directive \"optional\"");
                w.erase(w.begin());
            }
            if (w.size() < 2 || w.size() > 3)
                return fail("plugin takes a name and an optional path");
            d.plugin = std::string(w[1]);
        } else if (key == "classname") {
            if (!one(d.className)) return fail("classname takes one name");
        } else if (key == "typeinfo") {
            if (!one(d.typeInfo)) return fail("typeinfo takes one file name");
        } else if (key == "import" || key == "depends") {
            if (w.size() < 2 || w.size() > 3)
                return fail("import takes a module and an optional version");
            if (w.size() == 3 && !OvTevVersion::parse(w[2]))
                return fail("bad version \"" + std::string(w[2]) + "\"");
            if (key == "import")
                d.imports.push_back(
                    {std::string(w[1]), w.size() == 3 ? std::string(w[2]) : std::string()});
        } else if (key == "prefer") {
            if (!one(d.prefer)) return fail("prefer takes one folder");
        } else if (key == "designersupported" || key == "system") {
            // accepted, no effect here
        } else {
            // <Type> <version> <file>
            if (w.size() != 3) return fail("unknown directive \"" + std::string(key) + "\"");
            auto version = OvTevVersion::parse(w[1]);
            if (!version || version->isAny() || version->minor < 0)
                return fail("bad version \"" + std::string(w[1]) + "\"");
            d.types.push_back({std::string(key), *version, std::string(w[2])});
        }
    }
    if (d.module.empty()) return fail("no module line");
    return d;
}

const OvTevModuleDescription::Type* OvTevModuleDescription::findType(std::string_view type,
                                                                     OvTevVersion import) const {
    const Type* best = nullptr;
    for (const Type& t : types) {
        if (t.name != type || !import.allows(t.version)) continue;
        if (!best || t.version.major > best->version.major ||
            (t.version.major == best->version.major && t.version.minor > best->version.minor))
            best = &t;
    }
    return best;
}

OvUrl OvTevModuleDescription::baseUrl() const {
    if (!prefer.empty()) {
        std::string folder = prefer;
        if (folder.back() != '/') folder.push_back('/');
        if (folder.starts_with(":/")) folder = "pak" + folder;
        return OvUrl(OvString::fromUtf8(folder));
    }
    return location;
}

OvUrl OvTevModuleDescription::typeUrl(std::string_view type, OvTevVersion import) const {
    const Type* t = findType(type, import);
    if (!t) return OvUrl();
    return baseUrl().resolved(OvUrl(OvString::fromUtf8(t->file)));
}

OvTevImportPaths OvTevImportPaths::fromEnvironment(const std::string& defaultDirectory) {
    OvTevImportPaths paths;
    if (!defaultDirectory.empty()) paths.append(defaultDirectory);
    OvByteArray extra = ovgetenv("ORVA_TEV_IMPORT_PATH");
    if (!extra.isNull()) {
        std::vector<std::string> dirs;
        std::string_view rest = extra.view();
        while (true) {
            std::size_t colon = rest.find(':');
            std::string_view dir = rest.substr(0, colon);
            if (!dir.empty()) dirs.emplace_back(dir);
            if (colon == std::string_view::npos) break;
            rest = rest.substr(colon + 1);
        }
        for (auto it = dirs.rbegin(); it != dirs.rend(); ++it)
            paths.prepend(*it);
    }
    return paths;
}

void OvTevImportPaths::prepend(const std::string& directory) {
    m_directories.insert(m_directories.begin(), directory);
}

void OvTevImportPaths::append(const std::string& directory) {
    m_directories.push_back(directory);
}

std::optional<OvTevModuleDescription> OvTevImportPaths::find(std::string_view uri,
                                                             std::string* error) const {
    std::string relative(uri);
    for (char& c : relative)
        if (c == '.') c = '/';
    for (const std::string& dir : m_directories) {
        std::string folder = dir;
        if (folder.empty() || folder.back() != '/') folder.push_back('/');
        folder += relative + "/";
        OvRegularFile file(folder + "tevdir");
        if (file.error() == OvRegularFile::Missing) continue;
        if (!file.isOpen()) {
            if (error) *error = folder + "tevdir " + file.why();
            return std::nullopt;
        }
        std::string why;
        auto description = OvTevModuleDescription::parse(file.readAll(), &why);
        if (!description) {
            if (error) *error = folder + "tevdir: " + why;
            return std::nullopt;
        }
        if (description->module != uri) {
            if (error)
                *error = folder + "tevdir: describes module \"" + description->module +
                         "\", not \"" + std::string(uri) + "\"";
            return std::nullopt;
        }
        description->location = OvUrl::fromLocalFile(OvString::fromUtf8(folder));
        return description;
    }
    if (error) *error = "module \"" + std::string(uri) + "\" is not installed";
    return std::nullopt;
}
