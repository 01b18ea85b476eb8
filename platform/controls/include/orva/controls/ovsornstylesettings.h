#pragma once
// Style settings: an INI file the application names, with one group per style.

#include <orva/core/ovsettings.h>

#include <memory>

namespace OvSornStylePrivate {
// The settings file: the one set here, else the file named by ORVA_SORN_CONTROLS_CONF.
void setSettingsFileName(const OvString& fileName);
OvString settingsFileName();
// The settings with `group` begun, or null when there is no file, it cannot be read or it
// has no such group.
std::unique_ptr<OvSettings> settings(const OvString& group);
} // namespace OvSornStylePrivate
