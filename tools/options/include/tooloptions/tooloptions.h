#pragma once
// The command line of a tool as one table: each option with its value's name, a line of help
// and what it does with the value. Arguments are taken in the order given, so a tool can treat
// its options as a sequence of actions. `-h`/`--help` print the usage and `--version` the tool's
// name and the project's version; an unknown option or a missing value is named, with a pointer
// to `--help`. Usage errors exit with status 2, failures of the run with 1; every message on
// stderr starts with the tool's name.

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Takes an argument; returns an error message, or an empty string when it is accepted.
using ToolArgumentHandler = std::function<std::string(const std::string& value)>;

struct ToolOption {
    std::string name;      // "--dpr", "-I"
    std::string valueName; // shown in the usage ("N", "DIR"); empty for a flag (given "")
    std::string help;      // one line
    ToolArgumentHandler take;
};

struct ToolCommandLine {
    std::string tool;                  // "tevrun"
    std::vector<std::string> synopses; // what follows the tool's name on each usage line
    std::vector<ToolOption> options;
    ToolArgumentHandler positional;     // an argument that is no option; null: none are taken
    std::function<std::string()> check; // after the last argument: what is still missing
    std::string notes;                  // printed after the options

    std::string usage() const;

    std::string version() const; // "tevc 6.6.2\n"

    enum class Outcome { Run, Help, Version, Error };
    // Long options take their value as the next argument or after "="; "--" ends the options.
    Outcome parse(const std::vector<std::string>& arguments, std::string& error) const;

    // For main(): parses the arguments after argv[0]. Prints the usage for --help or the version
    // for --version (the exit status is then 0, or 1 when standard output cannot take them) or
    // the error (status 2); nothing when the tool is to run.
    std::optional<int> parseOrExit(int argc, char** argv) const;

    // Prints "<tool>: <message>" on stderr; returns 1, the status of a failed run.
    int fail(const std::string& message) const;

    // For the end of main(): flushes standard output and turns a failure to write it into a
    // failed run (status 1, with the reason on stderr); otherwise returns `status`.
    int finish(int status) const;
};
