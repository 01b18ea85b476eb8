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

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

namespace {

// `id.property` sets a property of the object with that id; anything else is a root property.
bool runSet(OvTevEngine& engine, OvObject* root, const TevRunAction& action)
{
    OvObject* object = root;
    std::string path = action.path;
    if (std::size_t dot = path.find('.'); dot != std::string::npos) {
        // With an object called `label`, `label.text` sets `text` on it. If no object has that id,
        // the path stays whole and goes to the root, dots included.
        if (OvObject* byId = engine.objectById(root, path.substr(0, dot))) {
            object = byId;
            path = path.substr(dot + 1);
        }
    }
    OvTevValue value;
    std::string error;
    // The expression is evaluated against the root even when the target is another object. A
    // failed evaluation skips the assignment, so `error` comes from the step that failed.
    if (!engine.evaluate(root, action.expression, value, error) || !engine.setProperty(object, path, value, error)) {
        std::fprintf(stderr, "--set %s=%s: %s\n", action.path.c_str(), action.expression.c_str(), error.c_str());
        return false;
    }
    return true;
}

// An expression `a.b.name` whose value is undefined because `a.b` has no property `name`.
void warnOfMissingProperty(OvTevEngine& engine, OvObject* root, const std::string& expression) {
    // The last dot splits the expression: `a.b.name` gives the owner `a.b` and the name `name`.
    // Without a dot the owner stays empty and the root is asked.
    const std::size_t dot = expression.rfind('.');
    const std::string owner = dot == std::string::npos ? std::string() : expression.substr(0, dot);
    const std::string name = expression.substr(dot == std::string::npos ? 0 : dot + 1);
    // Filters out expressions that do not end in a plain property name: `f(1.5)` splits into `f(1`
    // and `5)`, and the second part is no identifier. The casts matter because the character tests
    // are undefined for negative values.
    const bool identifier =
        !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0])) &&
        std::all_of(name.begin(), name.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
        });
    if (!identifier) return;
    OvObject* object = root;
    if (!owner.empty()) {
        OvTevValue value;
        std::string error;
        // The owner is evaluated afresh here. Failure stays silent, since this function only adds
        // a hint to a print that has already succeeded.
        if (!engine.evaluate(root, owner, value, error) || !value.isObject()) return;
        object = static_cast<OvObject*>(value.object().object);
    }
    OvVariant ignored;
    // A property that exists but holds undefined gives no warning; only a failed read does.
    if (object && !ovTevReadProperty(object, name, ignored))
        std::fprintf(stderr, "--print %s: %s has no property \"%s\"\n", expression.c_str(),
                     owner.empty() ? "the root object" : owner.c_str(), name.c_str());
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
        std::fprintf(stderr, "--render: the document's root is not an item\n");
        return false;
    }
    // Without --size the item's size is read now, so earlier assignments and clock steps that
    // changed it count. With 200x100 and a ratio of 2 the renderer gets 200, 100 and 2 separately.
    const double width = action.width > 0 ? action.width : item->width();
    const double height = action.height > 0 ? action.height : item->height();
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "--render: the root item has no size; give one with --size WxH\n");
        return false;
    }
    OvImage image = OvSornSoftwareRenderer::render(window, width, height, dpr, 0xFFFFFFFFu);
    if (!OvImageWriter::writePng(image, action.output)) {
        std::fprintf(stderr, "--render: cannot write %s\n", action.output.c_str());
        return false;
    }
    return true;
}

// The last branch takes anything that is neither Press nor Move, so callers must pass only the
// three pointer kinds. Coordinates go to the window unscaled by the pixel ratio.
bool runPointer(OvSornWindow* window, const TevRunAction& action) {
    if (!window) {
        std::fprintf(stderr, "--press, --move, --release: the document's root is not an item\n");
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

int main(int argc, char** argv)
{
    TevRunOptions options;
    if (std::optional<int> exitStatus = tevRunCommandLine(options).parseOrExit(argc, argv))
        return *exitStatus;
    std::string error;

    // Set before the document is created, so that objects and bindings reading the ratio while
    // being made already see the --dpr value.
    OvDisplay::instance()->setDevicePixelRatio(options.devicePixelRatio);
    OvTevEngine engine;
    engine.importPaths().append(OSTREL_BUILD_IMPORT_DIR);
    // Prepending in reverse keeps the command line's order: for `-I A -I B`, B goes in front first
    // and then A, so A is searched before B. The build directory was appended and comes after
    // both.
    for (auto it = options.importDirectories.rbegin(); it != options.importDirectories.rend(); ++it)
        engine.importPaths().prepend(*it);

    std::error_code ec;
    const std::filesystem::path file = std::filesystem::absolute(options.document, ec);
    std::unique_ptr<OvObject> root(engine.create(OvUrl::fromLocalFile(OvString::fromUtf8(file.string())), error));
    if (!root) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }

    // Locals are destroyed in reverse order: this window goes first, then the root, then the
    // engine. Moving the declarations would change that.
    std::unique_ptr<OvSornWindow> madeWindow;
    OvSornWindow* window = showInWindow(root.get(), options, madeWindow);

    // A failed action does not stop the ones after it; it only makes the final exit status 1.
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
                // An undefined value still counts as a successful print: the line is written, the
                // status is untouched and the hint goes to stderr.
                if (value.isUndefined())
                    warnOfMissingProperty(engine, root.get(), action.expression);
                std::printf("%s = %s\n", action.expression.c_str(), ovTevDisplayValue(value).c_str());
            } else {
                std::fprintf(stderr, "--print %s: %s\n", action.expression.c_str(), error.c_str());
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
    // Pushes the printed lines out before the window, the root and the engine are destroyed on
    // return.
    std::fflush(stdout);
    return status;
}
