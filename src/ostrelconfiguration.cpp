#include "ostrelconfiguration.h"

#include <orva/controls/ovsornstylesettings.h>
#include <orva/core/ovenv.h>
#include <orva/core/ovglobalstatic.h>

namespace {

// The toolkit vendor's first folder of every resource path.
constexpr char vendorRootFolder[] = "orva";

OvString builtInImagePath()
{
    return OvString::fromLatin1("pak:/") + OvString::fromLatin1(vendorRootFolder) +
           OvString::fromLatin1("/imports/OrvaSorn/Controls/Ostrel/images/");
}

// Function-local, so that its release at exit is scheduled on first use.
OvString* defaultPathStorage()
{
    static OvGlobalStatic<OvString> holder;
    return holder.get(builtInImagePath);
}

bool resolved = false;

} // namespace

OvString OstrelConfiguration::defaultImagePath()
{
    // After the release at exit the built-in folder is the best remaining answer.
    OvString* path = defaultPathStorage();
    return path ? *path : builtInImagePath();
}

void OstrelConfiguration::setDefaultImagePath(const OvString& path)
{
    if (OvString* storage = defaultPathStorage()) *storage = path;
}

bool OstrelConfiguration::isResolved()
{
    return resolved;
}

void OstrelConfiguration::markResolved()
{
    resolved = true;
}

OvString OstrelConfiguration::readConfiguredPath()
{
    // The environment decides first; the settings file is not even opened then.
    OvByteArray value = ovgetenv(EnvironmentVariable);
    if (value.isNull()) {
        if (std::unique_ptr<OvSettings> settings = OvSornStylePrivate::settings(OvString(SettingsGroup))) {
            const OvVariant setting = settings->value(OvString(SettingsKey));
            value = setting.isValid() ? setting.toByteArray() : OvByteArray();
        }
    }
    return OvString::fromUtf8(value);
}

OvString OstrelConfiguration::withTrailingSlash(const OvString& path)
{
    if (path.endsWith(u'/')) return path;
    OvString slashed = path;
    slashed.append(u'/');
    return slashed;
}

OvUrl OstrelConfiguration::urlForPath(const OvString& path)
{
    const OvString slashed = withTrailingSlash(path);
    if (slashed.startsWith(OvString("pak"))) return OvUrl(slashed, OvUrl::TolerantMode);
    if (slashed.startsWith(OvString(":/"))) return OvUrl(OvString("pak") + slashed, OvUrl::TolerantMode);
    return OvUrl::fromLocalFile(slashed);
}
