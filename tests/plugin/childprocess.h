#pragma once
// Runs a program in a fresh process and collects its output.

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ChildResult {
    int exitCode = -1;  // -1 when the child did not exit normally
    std::string output; // stdout and stderr together
};

// Environment changes for the child: a value sets the variable, nullopt removes it.
using EnvironmentChanges = std::vector<std::pair<std::string, std::optional<std::string>>>;

ChildResult runChild(const std::vector<std::string>& argv, const EnvironmentChanges& environment);
// This test binary, to be run again with a filter.
std::string selfExecutable();
// The lines of a text, without their line feeds.
std::vector<std::string> lines(const std::string& text);
