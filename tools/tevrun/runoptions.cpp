#include "runoptions.h"

#include <charconv>
#include <cmath>

namespace {

bool parseNumber(const std::string& text, double& value) {
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    return res.ec == std::errc() && res.ptr == text.data() + text.size() && std::isfinite(value);
}

// A side of `WxH`: a positive whole number, at most the renderer's limit.
enum class Side { Wrong, TooLarge, Fine };

Side parseSide(const char* begin, const char* end, int& value) {
    long long n = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, n);
    if (ptr != end || begin == end || (ec != std::errc() && ec != std::errc::result_out_of_range))
        return Side::Wrong;
    if (ec == std::errc() && n <= 0) return Side::Wrong; // from_chars takes no sign but '-'
    if (ec != std::errc() || n > tevRunMaxSide) return Side::TooLarge;
    value = int(n);
    return Side::Fine;
}

// `WxH`; an error when the text is something else or a side is past the renderer's limit.
std::string parseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    const Side w =
        x == std::string::npos ? Side::Wrong : parseSide(text.data(), text.data() + x, width);
    const Side h = x == std::string::npos
                       ? Side::Wrong
                       : parseSide(text.data() + x + 1, text.data() + text.size(), height);
    if (w == Side::Wrong || h == Side::Wrong) return "--size needs WxH, not \"" + text + "\"";
    if (w == Side::TooLarge || h == Side::TooLarge)
        return "--size " + text + " is past the limit of " + std::to_string(tevRunMaxSide) +
               " on a side";
    return {};
}

// An expression given as an empty or blank text.
bool isBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Splits at the first comma, so `10,20,30` fails on the leftover `,30`. Negative and fractional
// coordinates are accepted.
bool parsePoint(const std::string& text, double& x, double& y) {
    const std::size_t comma = text.find(',');
    return comma != std::string::npos && parseNumber(text.substr(0, comma), x) &&
           parseNumber(text.substr(comma + 1), y);
}

TevRunAction action(TevRunAction::Kind kind) {
    TevRunAction a;
    a.kind = kind;
    return a;
}

} // namespace

ToolCommandLine tevRunCommandLine(TevRunOptions& options) {
    ToolCommandLine line;
    line.tool = "tevrun";
    line.synopses = {
        "[-I DIR]... FILE.tev [--dpr N] [--set PATH=EXPR | --advance MS | --print EXPR |\n"
        "              --press X,Y | --move X,Y | --release X,Y | --render OUT.png [--size "
        "WxH]]..."};
    line.notes =
        "Makes the document's objects and lets their bindings settle, then carries out --set, "
        "--advance,\n"
        "--print and --render in the order given.\n"
        "--set and --print take expressions of the language, so a string needs its quotes inside "
        "the\n"
        "shell's: --set 'label.text=\"Hello\"'. PATH is a property of the root or ID.PROPERTY.\n"
        "--press, --move and --release drive the pointer at a point of the window; a --move "
        "without\n"
        "a press hovers.\n"
        "--render writes a PNG of --size (default: the root item's size) times --dpr pixels.\n";
    auto number = [](const char* option, const char* what, double& into, bool positiveOnly) {
        return [=, &into](const std::string& v) -> std::string {
            if (parseNumber(v, into) && (positiveOnly ? into > 0 : into >= 0)) return {};
            return std::string(option) + " needs " + what + ", not \"" + v + "\"";
        };
    };
    auto pointer = [&](const char* option, TevRunAction::Kind kind) {
        return [=, &options](const std::string& v) -> std::string {
            TevRunAction step = action(kind);
            if (!parsePoint(v, step.x, step.y))
                return std::string(option) + " needs X,Y, not \"" + v + "\"";
            options.actions.push_back(step);
            return {};
        };
    };
    line.options = {
        {"-I", "DIR", "look for modules in DIR first (may repeat)",
         [&](const std::string& dir) {
             options.importDirectories.push_back(dir);
             return std::string();
         }},
        {"--dpr", "N", "the display's device pixel ratio (default 1)",
         number("--dpr", "a positive number", options.devicePixelRatio, true)},
        {"--set", "PATH=EXPR", "assign the expression's value to a property",
         [&](const std::string& v) -> std::string {
             const std::size_t eq = v.find('=');
             if (eq == std::string::npos || eq == 0 || isBlank(v.substr(eq + 1)))
                 return "--set needs PATH=EXPR, not \"" + v + "\"";
             TevRunAction set = action(TevRunAction::Set);
             set.path = v.substr(0, eq);
             set.expression = v.substr(eq + 1);
             options.actions.push_back(set);
             return {};
         }},
        {"--advance", "MS", "step the animation clock by MS milliseconds",
         // `number` by value: the table outlives this function.
         [&options, number](const std::string& v) -> std::string {
             TevRunAction advance = action(TevRunAction::Advance);
             options.actions.push_back(advance);
             return number("--advance", "a number of milliseconds",
                           options.actions.back().milliseconds, false)(v);
         }},
        {"--print", "EXPR", "print the expression's value",
         [&](const std::string& v) -> std::string {
             if (isBlank(v)) return "--print needs EXPR, not \"" + v + "\"";
             TevRunAction print = action(TevRunAction::Print);
             print.expression = v;
             options.actions.push_back(print);
             return {};
         }},
        {"--press", "X,Y", "press the pointer at a point of the window",
         pointer("--press", TevRunAction::Press)},
        {"--move", "X,Y", "move the pointer (pressed or hovering) to a point",
         pointer("--move", TevRunAction::Move)},
        {"--release", "X,Y", "release the pointer at a point",
         pointer("--release", TevRunAction::Release)},
        {"--render", "OUT.png", "draw the scene into a PNG file",
         [&](const std::string& v) {
             TevRunAction render = action(TevRunAction::Render);
             render.output = v;
             options.actions.push_back(render);
             return std::string();
         }},
        {"--size", "WxH", "the logical size of the --render before it",
         [&](const std::string& v) -> std::string {
             if (options.actions.empty() || options.actions.back().kind != TevRunAction::Render)
                 return "--size belongs after --render";
             return parseSize(v, options.actions.back().width, options.actions.back().height);
         }},
    };
    line.positional = [&](const std::string& file) -> std::string {
        if (!options.document.empty())
            return "only one document can be run, not also \"" + file + "\"";
        options.document = file;
        return {};
    };
    line.check = [&] {
        return options.document.empty() ? std::string("no document given") : std::string();
    };
    return line;
}
