#pragma once
// The messages a test causes, held against the ones it declares: the process's warnings
// ("warning: ..." on stderr otherwise) and the run-time messages of the engines it watches.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class OvTevEngine;

class MessageLog {
public:
    // Takes the process's warnings until it is destroyed; the handler before it is put back.
    MessageLog();
    ~MessageLog();
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    // Takes the engine's messages too. The engine may outlive the log: it then prints again.
    void watch(OvTevEngine& engine);
    // Declares a message that contains `text`, or one that `pattern` (ECMAScript) finds in.
    // A declaration covers every message it matches.
    void expect(std::string text);
    void expectMatching(std::string pattern);
    // Fails the running test for each message no declaration covers and for each declaration
    // that matched no message; then forgets both.
    void verify();

    // The messages so far, in order, as they would have been printed.
    std::vector<std::string> messages() const;
    // Takes the messages so far, for a test that checks them itself: they need no declaration.
    std::vector<std::string> take();

    struct State;

private:
    std::shared_ptr<State> m_state;
    MessageLog* m_outer;
    void (*m_previousHandler)(std::string_view);
};

// A fixture whose test fails on any message it did not declare (checked when the fixture is
// destroyed, after the members of derived fixtures, engines among them).
template <typename Base = ::testing::Test> class MessageChecked : public Base {
protected:
    ~MessageChecked() override { messageLog.verify(); }
    void expectMessage(std::string text) { messageLog.expect(std::move(text)); }
    void expectMessageMatching(std::string pattern) {
        messageLog.expectMatching(std::move(pattern));
    }
    // For a test that checks what came and in which order itself: the messages so far, as a
    // list or each followed by a line break as on stderr.
    std::vector<std::string> takeMessages() { return messageLog.take(); }
    std::string takeMessageLines() {
        std::string lines;
        for (const std::string& message : messageLog.take())
            lines += message + "\n";
        return lines;
    }

    MessageLog messageLog;
};
