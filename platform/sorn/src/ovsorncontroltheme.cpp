/*
 * Keeps one process-wide hook that supplies the theme for each scope, with a default-constructed
 * theme when none is set.
 */
#include <orva/sorn/ovsorncontroltheme.h>

#include <atomic>

namespace {
std::atomic<OvSornControlTheme::Hook> installedHook{nullptr};
} // namespace

void OvSornControlTheme::setHook(Hook hook) {
    installedHook.store(hook);
}

OvSornControlTheme OvSornControlTheme::forScope(int scope) {
    // Load the pointer once, so that the test and the call use the same hook even if another
    // thread replaces it in between.
    const Hook hook = installedHook.load();
    return hook ? hook(scope) : OvSornControlTheme{};
}
