#pragma once
// Where the style's images come from: the built-in folder in the library's resources, or the
// folder the environment or the style settings name, and the URL of a folder path.

#include <orva/core/ovstring.h>
#include <orva/core/ovurl.h>

#include <string>

namespace OstrelConfiguration {

inline constexpr char EnvironmentVariable[] = "ORVA_SORN_CONTROLS_OSTREL_PATH";
inline constexpr char SettingsGroup[] = "Ostrel";
inline constexpr char SettingsKey[] = "Path";

// The path every new style object starts with; built on first use.
OvString defaultImagePath();
void setDefaultImagePath(const OvString& path);

// Set once the configuration has been read (by the first style object).
bool isResolved();
void markResolved();
// The configured folder, read now: the environment variable if it is set at all, else the
// settings key. Null or empty when neither names one. `origin`, when given, says where the
// value was found ("ORVA_SORN_CONTROLS_OSTREL_PATH=...", "Path=... in [Ostrel] of FILE").
OvString readConfiguredPath(std::string* origin = nullptr);

// Warns once per folder when the folder of a path cannot be used (it does not exist or cannot
// be read), naming it by its absolute path (a resource folder by its URL) and by where it was
// set: "image folder /home/me/purple/ does not exist (set by ...)".
void warnIfUnusable(const OvString& path, const std::string& origin);

// The text with one "/" appended unless it already ends with one.
OvString withTrailingSlash(const OvString& path);
// The folder URL of a path: "pak..." parsed as a URL, ":/..." as a pak URL, anything else as
// a local file; always ending in "/".
OvUrl urlForPath(const OvString& path);

} // namespace OstrelConfiguration
