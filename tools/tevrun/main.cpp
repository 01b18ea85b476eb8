// tevrun: makes a document's objects, lets its bindings settle, then carries out the actions of
// the command line in order: assignments, clock steps, printed expressions, pointer steps and
// renderings.

#include "runoptions.h"

#include <orva/gui/ovdisplay.h>
#include <orva/gui/ovimagewriter.h>
#include <orva/sorn/ovsornanimationclock.h>
#include <orva/sorn/ovsornitem.h>
#include <orva/sorn/ovsornsoftwarerenderer.h>
#include <orva/sorn/ovsornwindow.h>
#include <orva/tev/ovtevengine.h>
#include <tooloptions/toolfiles.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

static_assert(tevRunMaxSide == OvSornSoftwareRenderer::maxSide);

namespace {

// Every message on stderr starts with the tool's name.
[[gnu::format(printf, 1, 2)]] void report(const char* format, ...) {
    std::fputs("tevrun: ", stderr);
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
}

bool isIdentifierStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

bool isIdentifier(const std::string& name) {
    return !name.empty() && isIdentifierStart(name[0]) &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
           });
}

// `id.property` sets a property of the object with that id; anything else is a root property.
bool runSet(OvTevEngine& engine, OvObject* root, const TevRunAction& action) {
    OvObject* object = root;
    std::string path = action.path;
    std::string error;
    if (std::size_t dot = path.find('.'); dot != std::string::npos) {
        const std::string head = path.substr(0, dot);
        OvVariant ignored;
        if (OvObject* byId = engine.objectById(root, head)) {
            object = byId;
            path = path.substr(dot + 1);
        } else if (isIdentifier(head) && std::islower(static_cast<unsigned char>(head[0])) &&
                   !ovTevReadProperty(root, head, ignored)) {
            // Neither an id nor a group of the root's properties (`font.pixelSize`).
            error = "no object has the id \"" + head +
                    "\", and the root object has no property \"" + head + "\"";
        }
    }
    OvTevValue value;
    if (!error.empty() || !engine.evaluate(root, action.expression, value, error) ||
        !engine.setProperty(object, path, value, error)) {
        report("--set %s=%s: %s\n", action.path.c_str(), action.expression.c_str(), error.c_str());
        return false;
    }
    return true;
}

// An expression `a.b.name` whose value is undefined because `a.b` has no property `name`.
void warnOfMissingProperty(OvTevEngine& engine, OvObject* root, const std::string& expression) {
    const std::size_t dot = expression.rfind('.');
    const std::string owner = dot == std::string::npos ? std::string() : expression.substr(0, dot);
    const std::string name = expression.substr(dot == std::string::npos ? 0 : dot + 1);
    // A bare `undefined` is the value itself, not a property.
    if (!isIdentifier(name) || (owner.empty() && name == "undefined")) return;
    OvObject* object = root;
    if (!owner.empty()) {
        OvTevValue value;
        std::string error;
        if (!engine.evaluate(root, owner, value, error) || !value.isObject()) return;
        object = static_cast<OvObject*>(value.object().object);
    }
    OvVariant ignored;
    if (object && !ovTevReadProperty(object, name, ignored))
        report("--print %s: %s has no property \"%s\"\n", expression.c_str(),
               owner.empty() ? "the root object" : owner.c_str(), name.c_str());
}

// A printed line, all of it, with control characters other than tabs and line breaks (a
// string's "\u0000") written as escapes.
std::string printable(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 0x20 && byte != 0x7f) || c == '\t' || c == '\n') {
            out += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        }
    }
    return out;
}

// A root item is shown by a window (a root window shows itself), sized by the first --size
// or else by the item, so that what items read of their window is real.
OvSornWindow* showInWindow(OvObject* root, const TevRunOptions& options,
                           std::unique_ptr<OvSornWindow>& made) {
    // For a root that is not an item the result is null. Rendering and pointer steps then fail,
    // while assignments, clock steps and prints still work.
    auto* item = ovobject_cast<OvSornItem*>(root);
    if (!item) return nullptr;
    auto* window = ovobject_cast<OvSornWindow*>(item);
    if (!window) {
        // `made` owns the new window and the caller gets a plain pointer. When the root is itself
        // a window, `made` stays empty.
        made = std::make_unique<OvSornWindow>();
        window = made.get();
        window->setWidth(item->width());
        window->setHeight(item->height());
        item->setParentItem(window->contentItem());
    }
    for (const TevRunAction& action : options.actions) {
        // Testing the width is enough, because --size accepts only a pair of positive numbers. The
        // loop stops at the first match, so later sizes affect just their own rendering and leave
        // the window as it is.
        if (action.kind == TevRunAction::Render && action.width > 0) {
            window->setWidth(action.width);
            window->setHeight(action.height);
            break;
        }
    }
    window->setActive(true);
    return window;
}

// Draws the window that shows the root item: the item and what lies in the window's overlay.
bool runRender(OvObject* root, const OvSornWindow* window, const TevRunAction& action, double dpr) {
    auto* item = ovobject_cast<OvSornItem*>(root);
    if (!item || !window) {
        report("--render: the document's root is not an item\n");
        return false;
    }
    const double width = action.width > 0 ? action.width : item->width();
    const double height = action.height > 0 ? action.height : item->height();
    if (!std::isfinite(width) || !std::isfinite(height)) {
        report("--render: the root item's size %gx%g is not a finite number (give one with --size "
               "WxH)\n",
               width, height);
        return false;
    }
    if (width <= 0 || height <= 0) {
        report("--render: the root item has no size; give one with --size WxH\n");
        return false;
    }
    // The renderer's rounding: a side of the picture in device pixels.
    auto pixels = [dpr](double side) { return std::ceil(side * dpr - 1e-9); };
    auto shown = [](double pixels) {
        char text[32];
        std::snprintf(text, sizeof text, pixels < 1e15 ? "%.0f" : "%g", pixels);
        return std::string(text);
    };
    if (pixels(width) > tevRunMaxSide || pixels(height) > tevRunMaxSide) {
        report("--render: a picture of %sx%s pixels (the size times --dpr) is past the limit of "
               "%d on a side\n",
               shown(pixels(width)).c_str(), shown(pixels(height)).c_str(), tevRunMaxSide);
        return false;
    }
    const std::string png = OvImageWriter::encodePng(
        OvSornSoftwareRenderer::render(window, width, height, dpr, 0xFFFFFFFFu));
    std::string error;
    if (png.empty()) {
        report("--render: cannot draw a picture of %sx%s pixels\n", shown(pixels(width)).c_str(),
               shown(pixels(height)).c_str());
        return false;
    }
    if (!toolWriteFile(action.output, png, error)) {
        report("--render: %s\n", error.c_str());
        return false;
    }
    return true;
}

bool runPointer(OvSornWindow* window, const TevRunAction& action) {
    if (!window) {
        report("--press, --move, --release: the document's root is not an item\n");
        return false;
    }
    if (action.kind == TevRunAction::Press)
        window->pointerPress(action.x, action.y);
    else if (action.kind == TevRunAction::Move)
        window->pointerMove(action.x, action.y);
    else
        window->pointerRelease(action.x, action.y);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    TevRunOptions options;
    const ToolCommandLine line = tevRunCommandLine(options);
    if (std::optional<int> exitStatus = line.parseOrExit(argc, argv)) return *exitStatus;
    std::string error = toolCheckInputFile(options.document);
    if (!error.empty()) return line.fail(error);

    OvDisplay::instance()->setDevicePixelRatio(options.devicePixelRatio);
    OvTevEngine engine;
    engine.importPaths().append(OSTREL_BUILD_IMPORT_DIR);
    for (auto it = options.importDirectories.rbegin(); it != options.importDirectories.rend(); ++it)
        engine.importPaths().prepend(*it);

    std::error_code ec;
    const std::filesystem::path file = std::filesystem::absolute(options.document, ec);
    std::unique_ptr<OvObject> root(
        engine.create(OvUrl::fromLocalFile(OvString::fromUtf8(file.string())), error));
    if (!root) return line.fail(error);

    std::unique_ptr<OvSornWindow> madeWindow;
    OvSornWindow* window = showInWindow(root.get(), options, madeWindow);

    int status = 0;
    for (const TevRunAction& action : options.actions) {
        switch (action.kind) {
        case TevRunAction::Set:
            if (!runSet(engine, root.get(), action)) status = 1;
            break;
        case TevRunAction::Advance:
            OvSornAnimationClock::instance()->advance(action.milliseconds);
            break;
        case TevRunAction::Print: {
            OvTevValue value;
            if (engine.evaluate(root.get(), action.expression, value, error)) {
                if (value.isUndefined())
                    warnOfMissingProperty(engine, root.get(), action.expression);
                const std::string text =
                    printable(action.expression + " = " + ovTevDisplayValue(value));
                std::fwrite(text.data(), 1, text.size(), stdout);
                std::fputc('\n', stdout);
            } else {
                report("--print %s: %s\n", action.expression.c_str(), error.c_str());
                status = 1;
            }
            break;
        }
        case TevRunAction::Render:
            if (!runRender(root.get(), window, action, options.devicePixelRatio)) status = 1;
            break;
        case TevRunAction::Press:
        case TevRunAction::Move:
        case TevRunAction::Release:
            if (!runPointer(window, action)) status = 1;
            break;
        }
    }
    return line.finish(status);
}
