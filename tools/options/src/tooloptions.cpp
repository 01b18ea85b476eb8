#include <tooloptions/toolfiles.h>
#include <tooloptions/tooloptions.h>

#include <algorithm>
#include <cstdio>

namespace {

std::string optionColumn(const ToolOption& option) {
    std::string column = option.name;
    if (!option.valueName.empty()) column += " " + option.valueName;
    return column;
}

} // namespace

std::string ToolCommandLine::usage() const {
    std::string text;
    for (std::size_t i = 0; i < synopses.size(); ++i)
        text += (i == 0 ? "usage: " : "       ") + tool + " " + synopses[i] + "\n";
    std::size_t width = std::string("-h, --help").size();
    for (const ToolOption& option : options)
        width = std::max(width, optionColumn(option).size());
    text += "\noptions:\n";
    auto line = [&](const std::string& column, const std::string& help) {
        text += "  " + column + std::string(width - column.size() + 2, ' ') + help + "\n";
    };
    for (const ToolOption& option : options)
        line(optionColumn(option), option.help);
    line("-h, --help", "print this help and exit");
    line("--version", "print the version and exit");
    if (!notes.empty()) text += "\n" + notes;
    return text;
}

std::string ToolCommandLine::version() const {
    return tool + " " OSTREL_VERSION "\n";
}

ToolCommandLine::Outcome ToolCommandLine::parse(const std::vector<std::string>& arguments,
                                                std::string& error) const {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool looksLikeOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (!looksLikeOption) {
            if (!positional) {
                error = "unexpected argument \"" + argument + "\"";
                return Outcome::Error;
            }
            if (error = positional(argument); !error.empty()) return Outcome::Error;
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "-h" || argument == "--help") return Outcome::Help;
        if (argument == "--version") return Outcome::Version;

        const std::size_t equals =
            argument.starts_with("--") ? argument.find('=') : std::string::npos;
        const std::string name = argument.substr(0, equals);
        auto option = std::find_if(options.begin(), options.end(),
                                   [&](const ToolOption& o) { return o.name == name; });
        if (option == options.end()) {
            error = "unknown option " + name;
            return Outcome::Error;
        }
        std::string value;
        if (option->valueName.empty()) {
            if (equals != std::string::npos) {
                error = name + " takes no value";
                return Outcome::Error;
            }
        } else if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            error = name + " needs " + option->valueName;
            return Outcome::Error;
        }
        if (error = option->take(value); !error.empty()) return Outcome::Error;
    }
    if (check) error = check();
    return error.empty() ? Outcome::Run : Outcome::Error;
}

std::optional<int> ToolCommandLine::parseOrExit(int argc, char** argv) const {
    std::string error;
    switch (parse(std::vector<std::string>(argv + std::min(argc, 1), argv + argc), error)) {
    case Outcome::Run:
        return std::nullopt;
    case Outcome::Help:
        std::fputs(usage().c_str(), stdout);
        return finish(0);
    case Outcome::Version:
        std::fputs(version().c_str(), stdout);
        return finish(0);
    case Outcome::Error:
        break;
    }
    std::fprintf(stderr, "%s: %s (see %s --help)\n", tool.c_str(), error.c_str(), tool.c_str());
    return 2;
}

int ToolCommandLine::fail(const std::string& message) const {
    std::fprintf(stderr, "%s: %s\n", tool.c_str(), message.c_str());
    return 1;
}

int ToolCommandLine::finish(int status) const {
    std::string error;
    if (toolFlushStandardOutput(error)) return status;
    return fail(error);
}
