#include "ostrelconfiguration.h"

#include <orva/controls/ovsornstylesettings.h>
#include <orva/core/ovenv.h>
#include <orva/core/ovglobalstatic.h>
#include <orva/core/ovresource.h>
#include <orva/core/ovwarning.h>

#include <filesystem>

namespace {

// The toolkit vendor's first folder of every resource path.
constexpr char vendorRootFolder[] = "orva";

OvString builtInImagePath() {
    return OvString::fromLatin1("pak:/") + OvString::fromLatin1(vendorRootFolder) +
           OvString::fromLatin1("/imports/OrvaSorn/Controls/Ostrel/images/");
}

// Function-local, so that its release at exit is scheduled on first use.
OvString* defaultPathStorage() {
    static OvGlobalStatic<OvString> holder;
    return holder.get(builtInImagePath);
}

bool resolved = false;

} // namespace

OvString OstrelConfiguration::defaultImagePath() {
    // After the release at exit the built-in folder is the best remaining answer.
    OvString* path = defaultPathStorage();
    return path ? *path : builtInImagePath();
}

void OstrelConfiguration::setDefaultImagePath(const OvString& path) {
    if (OvString* storage = defaultPathStorage()) *storage = path;
}

bool OstrelConfiguration::isResolved() {
    return resolved;
}

void OstrelConfiguration::markResolved() {
    resolved = true;
}

OvString OstrelConfiguration::readConfiguredPath(std::string* origin) {
    // The environment decides first; the settings file is not even opened then.
    OvByteArray value = ovgetenv(EnvironmentVariable);
    std::string where = std::string(EnvironmentVariable) + "=";
    if (value.isNull()) {
        if (std::unique_ptr<OvSettings> settings =
                OvSornStylePrivate::settings(OvString(SettingsGroup))) {
            const OvVariant setting = settings->value(OvString(SettingsKey));
            value = setting.isValid() ? setting.toByteArray() : OvByteArray();
            where = std::string(SettingsKey) + "=";
            if (origin) {
                std::error_code error;
                const std::filesystem::path file = settings->fileName().toStdString();
                const std::filesystem::path absolute = std::filesystem::absolute(file, error);
                *origin = " in [" + std::string(SettingsGroup) + "] of " +
                          (error ? file : absolute.lexically_normal()).string();
            }
        }
    }
    const OvString path = OvString::fromUtf8(value);
    if (origin) *origin = where + path.toStdString() + *origin;
    return path;
}

void OstrelConfiguration::warnIfUnusable(const OvString& path, const std::string& origin) {
    namespace fs = std::filesystem;
    const std::string folder = urlForPath(path).toString().toStdString();
    std::string shown, problem;
    if (folder.starts_with("pak:")) {
        shown = folder;
        if (!OvResource::list(std::string_view(folder))) problem = "does not exist";
    } else {
        // The names the image folders' cache gives: absolute, ending in "/".
        const std::string local = withTrailingSlash(path).toStdString();
        std::error_code error;
        shown = fs::absolute(local, error).lexically_normal().string();
        if (error) shown = local;
        if (!shown.ends_with('/')) shown += '/';
        fs::directory_iterator listing(local, error);
        if (error) {
            std::error_code statusError;
            const fs::file_status status = fs::status(fs::path(local).parent_path(), statusError);
            problem = status.type() == fs::file_type::not_found ? "does not exist"
                      : fs::exists(status) && !fs::is_directory(status)
                          ? "is not a folder"
                          : "cannot be read: " + error.message();
        }
    }
    // Keyed as the image folders' cache keys its own warning about the folder, which this one
    // comes before.
    if (!problem.empty())
        ovWarningOnce("folder:" + shown,
                      "image folder " + shown + " " + problem + " (set by " + origin + ")");
}

OvString OstrelConfiguration::withTrailingSlash(const OvString& path) {
    if (path.endsWith(u'/')) return path;
    OvString slashed = path;
    slashed.append(u'/');
    return slashed;
}

OvUrl OstrelConfiguration::urlForPath(const OvString& path) {
    const OvString slashed = withTrailingSlash(path);
    if (slashed.startsWith(OvString("pak"))) return OvUrl(slashed, OvUrl::TolerantMode);
    if (slashed.startsWith(OvString(":/")))
        return OvUrl(OvString("pak") + slashed, OvUrl::TolerantMode);
    return OvUrl::fromLocalFile(slashed);
}
