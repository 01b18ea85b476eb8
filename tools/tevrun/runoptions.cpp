#include "runoptions.h"

#include <charconv>
#include <cmath>

namespace {
bool parseNumber(const std::string& text, double& value)
{
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    return res.ec == std::errc() && res.ptr == text.data() + text.size() && std::isfinite(value);
}
bool parseSize(const std::string& text, int& width, int& height)
{
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    auto w = std::from_chars(text.data(), text.data() + x, width);
    auto h = std::from_chars(text.data() + x + 1, text.data() + text.size(), height);
    return w.ec == std::errc() && w.ptr == text.data() + x && h.ec == std::errc() &&
           h.ptr == text.data() + text.size() && width > 0 && height > 0 && width <= 16384 && height <= 16384;
}
}

std::optional<TevRunOptions> parseTevRunOptions(const std::vector<std::string>& args, std::string& error)
{
    TevRunOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "-I") {
            const std::string* dir = value("a folder");
            if (!dir) return std::nullopt;
            options.importDirectories.push_back(*dir);
        } else if (a == "--dpr") {
            const std::string* v = value("a number");
            if (!v) return std::nullopt;
            if (!parseNumber(*v, options.devicePixelRatio) || options.devicePixelRatio <= 0) {
                error = "--dpr needs a positive number, not \"" + *v + "\"";
                return std::nullopt;
            }
        } else if (a == "--set") {
            const std::string* v = value("PATH=EXPR");
            if (!v) return std::nullopt;
            const std::size_t eq = v->find('=');
            if (eq == std::string::npos || eq == 0) {
                error = "--set needs PATH=EXPR, not \"" + *v + "\"";
                return std::nullopt;
            }
            TevRunAction action;
            action.kind = TevRunAction::Set;
            action.path = v->substr(0, eq);
            action.expression = v->substr(eq + 1);
            options.actions.push_back(action);
        } else if (a == "--advance") {
            const std::string* v = value("milliseconds");
            if (!v) return std::nullopt;
            TevRunAction action;
            action.kind = TevRunAction::Advance;
            if (!parseNumber(*v, action.milliseconds) || action.milliseconds < 0) {
                error = "--advance needs a number of milliseconds, not \"" + *v + "\"";
                return std::nullopt;
            }
            options.actions.push_back(action);
        } else if (a == "--print") {
            const std::string* v = value("an expression");
            if (!v) return std::nullopt;
            TevRunAction action;
            action.kind = TevRunAction::Print;
            action.expression = *v;
            options.actions.push_back(action);
        } else if (a == "--render") {
            const std::string* v = value("a PNG file");
            if (!v) return std::nullopt;
            TevRunAction action;
            action.kind = TevRunAction::Render;
            action.output = *v;
            options.actions.push_back(action);
        } else if (a == "--size") {
            const std::string* v = value("WxH");
            if (!v) return std::nullopt;
            if (options.actions.empty() || options.actions.back().kind != TevRunAction::Render) {
                error = "--size belongs after --render";
                return std::nullopt;
            }
            if (!parseSize(*v, options.actions.back().width, options.actions.back().height)) {
                error = "--size needs WxH, not \"" + *v + "\"";
                return std::nullopt;
            }
        } else if (!a.empty() && a[0] == '-') {
            error = "unknown option " + a;
            return std::nullopt;
        } else if (options.document.empty()) {
            options.document = a;
        } else {
            error = "only one document can be run, not also \"" + a + "\"";
            return std::nullopt;
        }
    }
    if (options.document.empty()) {
        error = "no document given";
        return std::nullopt;
    }
    return options;
}
