#pragma once
// Warnings for the people who set the style up (designers, users): one line each on stderr.

#include <string_view>

// Prints "warning: <message>" (or hands the message to the installed handler).
void ovWarning(std::string_view message);

// Where warnings go instead of stderr (null: stderr again); returns the previous handler.
using OvWarningHandler = void (*)(std::string_view message);
OvWarningHandler ovSetWarningHandler(OvWarningHandler handler);

// Prints the warning only the first time `key` (a file or folder, say) is warned about in
// this process; returns whether it printed.
bool ovWarningOnce(std::string_view key, std::string_view message);
