#include "messagelog.h"

#include <orva/core/ovwarning.h>
#include <orva/tev/ovtevengine.h>

#include <cstdio>
#include <mutex>
#include <utility>

// GCC's optimiser in the sanitizer build takes members of std::function inside the library's
// regex code for uninitialised: a false alarm, in the library's own headers.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

struct MessageLog::State {
    struct Declaration {
        std::string text; // what the test wrote
        bool isPattern = false;
        std::regex pattern;
        bool seen = false;

        bool covers(const std::string& message) const {
            return isPattern ? std::regex_search(message, pattern)
                             : message.find(text) != std::string::npos;
        }
    };

    mutable std::mutex lock;
    bool open = true; // false once the log is destroyed
    std::vector<std::string> messages;
    std::vector<Declaration> declarations;

    // Keeps the message; false when the log is gone and the message is the caller's to print.
    bool add(std::string message) {
        std::lock_guard guard(lock);
        if (!open) return false;
        messages.push_back(std::move(message));
        return true;
    }
};

namespace {

// The innermost log, guarded so that warnings from other threads find it alive.
std::mutex innermostLock;
MessageLog* innermost = nullptr;
std::shared_ptr<MessageLog::State> innermostState;

void onWarning(std::string_view message) {
    std::lock_guard guard(innermostLock);
    const std::string line = "warning: " + std::string(message);
    if (!innermostState || !innermostState->add(line)) std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace

MessageLog::MessageLog() : m_state(std::make_shared<State>()) {
    std::lock_guard guard(innermostLock);
    m_outer = innermost;
    innermost = this;
    innermostState = m_state;
    m_previousHandler = ovSetWarningHandler(&onWarning);
}

MessageLog::~MessageLog() {
    {
        std::lock_guard guard(m_state->lock);
        m_state->open = false;
    }
    std::lock_guard guard(innermostLock);
    innermost = m_outer;
    innermostState = m_outer ? m_outer->m_state : nullptr;
    ovSetWarningHandler(m_previousHandler);
}

void MessageLog::watch(OvTevEngine& engine) {
    engine.setMessageHandler([state = m_state](const std::string& message) {
        if (!state->add(message)) std::fprintf(stderr, "%s\n", message.c_str());
    });
}

void MessageLog::expect(std::string text) {
    std::lock_guard guard(m_state->lock);
    State::Declaration d;
    d.text = std::move(text);
    m_state->declarations.push_back(std::move(d));
}

void MessageLog::expectMatching(std::string pattern) {
    std::lock_guard guard(m_state->lock);
    State::Declaration d;
    d.pattern = std::regex(pattern, std::regex::ECMAScript);
    d.text = std::move(pattern);
    d.isPattern = true;
    m_state->declarations.push_back(std::move(d));
}

void MessageLog::verify() {
    std::vector<std::string> messages;
    std::vector<State::Declaration> declarations;
    {
        std::lock_guard guard(m_state->lock);
        messages.swap(m_state->messages);
        declarations.swap(m_state->declarations);
    }
    for (const std::string& message : messages) {
        bool covered = false;
        for (State::Declaration& d : declarations)
            if (d.covers(message)) covered = d.seen = true;
        if (!covered) ADD_FAILURE() << "unexpected message: " << message;
    }
    for (const State::Declaration& d : declarations) {
        if (d.seen) continue;
        std::string got;
        for (const std::string& message : messages)
            got += "\n  " + message;
        ADD_FAILURE() << "declared message never came: " << (d.isPattern ? "/" : "\"") << d.text
                      << (d.isPattern ? "/" : "\"") << "; came:" << (got.empty() ? " none" : got);
    }
}

std::vector<std::string> MessageLog::messages() const {
    std::lock_guard guard(m_state->lock);
    return m_state->messages;
}

std::vector<std::string> MessageLog::take() {
    std::lock_guard guard(m_state->lock);
    return std::exchange(m_state->messages, {});
}
