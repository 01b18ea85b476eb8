/*
 * Hands out the control theme for a scope by asking one process-wide hook, or a default
 * OvControlTheme while none is installed.
 */
#include <orva/gui/ovcontroltheme.h>

#include <atomic>

namespace {
std::atomic<OvControlTheme::Hook> installedHook{nullptr};
} // namespace

void OvControlTheme::setHook(Hook hook) {
    installedHook.store(hook);
}

OvControlTheme OvControlTheme::forScope(int scope) {
    const Hook hook = installedHook.load();
    return hook ? hook(scope) : OvControlTheme{};
}
