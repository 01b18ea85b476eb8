#pragma once
// Warnings for the people who set the style up (designers, users): one line each on stderr.

#include <string_view>

// Prints "warning: <message>".
void ovWarning(std::string_view message);

// Prints the warning only the first time `key` (a file or folder, say) is warned about in
// this process; returns whether it printed.
bool ovWarningOnce(std::string_view key, std::string_view message);
