#pragma once
// Module descriptions (`tevdir` files) and the import directories they are found in.

#include <orva/core/ovstring.h>
#include <orva/core/ovurl.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct OvTevVersion {
    int major = -1; // -1: any
    int minor = -1; // -1: any minor of the major
    bool isAny() const { return major < 0; }
    // Parses "6", "6.0", "2.15"; "auto" and "" give any version.
    static std::optional<OvTevVersion> parse(std::string_view text);
    // True when a type published at `version` is visible to an import of this version.
    bool allows(OvTevVersion published) const;
    // "6.0", "2" for a major of any minor, "any".
    std::string text() const;
    friend bool operator==(OvTevVersion, OvTevVersion) = default;
};

struct OvTevModuleDescription {
    struct Import {
        std::string uri;
        std::string version; // "auto", a version, or empty
    };
    struct Type {
        std::string name;
        OvTevVersion version;
        std::string file;
    };

    std::string module;
    std::string linkTarget;
    std::string plugin;
    std::string className;
    std::string typeInfo;
    std::vector<Import> imports;
    std::string prefer; // a folder inside the resources (":/..."), or empty
    std::vector<Type> types;
    OvUrl location; // the folder the description was read from, ending in "/"

    // Parses the text of a description. Unknown directives are refused with a message that
    // names the line.
    static std::optional<OvTevModuleDescription> parse(std::string_view text,
                                                       std::string* error = nullptr);

    // The highest version of `type` that `import` allows, or null.
    const Type* findType(std::string_view type, OvTevVersion import) const;
    // The folder the module's files come from: `prefer` mapped into the pak: scheme when set,
    // else the folder the description was found in.
    OvUrl baseUrl() const;
    // The URL of a type's file, or an empty URL when the import does not offer the type.
    OvUrl typeUrl(std::string_view type, OvTevVersion import) const;
};

// The import directories searched for `<dir>/<Module/Path>/tevdir`, in order.
class OvTevImportPaths {
public:
    // The build's module folder (a compile-time default, overridable by the engine), then the
    // folders listed in ORVA_TEV_IMPORT_PATH (separated by ':') in front of it.
    static OvTevImportPaths fromEnvironment(const std::string& defaultDirectory);

    void prepend(const std::string& directory);
    void append(const std::string& directory);
    const std::vector<std::string>& directories() const { return m_directories; }

    // Reads the first description of `uri` found; null when there is none or it is broken
    // (then `error` says why).
    std::optional<OvTevModuleDescription> find(std::string_view uri,
                                               std::string* error = nullptr) const;

private:
    std::vector<std::string> m_directories;
};
