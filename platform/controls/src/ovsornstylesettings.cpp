#include <orva/controls/ovsornstylesettings.h>

#include <orva/core/ovenv.h>

namespace {
OvString& configuredFileName() {
    static OvString name;
    return name;
}
} // namespace

void OvSornStylePrivate::setSettingsFileName(const OvString& fileName) {
    configuredFileName() = fileName;
}

OvString OvSornStylePrivate::settingsFileName() {
    if (!configuredFileName().isEmpty()) return configuredFileName();
    return OvString::fromUtf8(ovgetenv("ORVA_SORN_CONTROLS_CONF"));
}

std::unique_ptr<OvSettings> OvSornStylePrivate::settings(const OvString& group) {
    const OvString fileName = settingsFileName();
    if (fileName.isEmpty()) return nullptr;
    auto settings = std::make_unique<OvSettings>(fileName);
    if (!settings->isLoaded() || !settings->containsGroup(group)) return nullptr;
    settings->beginGroup(group);
    return settings;
}
