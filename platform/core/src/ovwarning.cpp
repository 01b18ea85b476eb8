/*
 * Sends warnings to the installed handler, or to stderr when there is none, and can hold back
 * repeats by key.
 */
#include <orva/core/ovwarning.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace {

struct Warned {
    std::mutex lock;
    std::set<std::string, std::less<>> keys;
};

Warned& warned() {
    static Warned* w = new Warned; // also used by destructors at exit
    return *w;
}

std::atomic<OvWarningHandler> handler{nullptr};

} // namespace

OvWarningHandler ovSetWarningHandler(OvWarningHandler newHandler) {
    return handler.exchange(newHandler);
}

void ovWarning(std::string_view message) {
    // Loaded once, so a concurrent change cannot swap the handler between test and call.
    if (OvWarningHandler h = handler.load()) return h(message);
    std::fprintf(stderr, "warning: %.*s\n", int(message.size()), message.data());
}

bool ovWarningOnce(std::string_view key, std::string_view message) {
    Warned& w = warned();
    {
        // Released before ovWarning runs, so a handler may call ovWarningOnce itself without
        // deadlock.
        std::lock_guard guard(w.lock);
        if (!w.keys.emplace(key).second) return false;
    }
    ovWarning(message);
    return true;
}
