#include "support.h"

#include <orva/core/ovwarning.h>

#include <gtest/gtest-spi.h>

#include <string>
#include <vector>

namespace {

// The failures verify() reports for `messages` (warnings) against the declarations; a
// declaration written /.../ is a pattern.
std::vector<std::string> failuresOf(const std::vector<std::string>& declarations,
                                    const std::vector<std::string>& messages) {
    MessageLog log;
    for (const std::string& d : declarations) {
        if (d.size() > 1 && d.front() == '/' && d.back() == '/')
            log.expectMatching(d.substr(1, d.size() - 2));
        else
            log.expect(d);
    }
    for (const std::string& m : messages)
        ovWarning(m);
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        log.verify();
    }
    std::vector<std::string> failures;
    for (int i = 0; i < results.size(); ++i) {
        std::string text = results.GetTestPartResult(i).message();
        if (text.starts_with("Failed\n")) text.erase(0, 7); // ADD_FAILURE's heading
        failures.push_back(text.substr(0, text.find(';')));
    }
    return failures;
}

TEST(MessageLog, FailsOnWhatItWasNotToldAndOnWhatNeverCame) {
    struct Case {
        const char* name;
        std::vector<std::string> declarations, messages, failures;
    };
    const Case cases[] = {
        {"nothing", {}, {}, {}},
        {"undeclared", {}, {"stray"}, {"unexpected message: warning: stray"}},
        {"declared and came",
         {"folder /a/ has no file"},
         {"image folder /a/ has no file for x"},
         {}},
        {"one declaration covers every message it matches",
         {"no file"},
         {"/a/ has no file for x", "/b/ has no file for y"},
         {}},
        {"never came",
         {"has no file for x"},
         {},
         {"declared message never came: \"has no file for x\""}},
        {"another text came",
         {"has no file for x"},
         {"has no file for y"},
         {"unexpected message: warning: has no file for y",
          "declared message never came: \"has no file for x\""}},
        {"text is no pattern",
         {"a.c"},
         {"abc"},
         {"unexpected message: warning: abc", "declared message never came: \"a.c\""}},
        {"pattern", {"/^warning: [a-z]+ of null$/"}, {"width of null", "x of null"}, {}},
        {"pattern not found",
         {"/of null$/"},
         {"of null!"},
         {"unexpected message: warning: of null!", "declared message never came: /of null$/"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(failuresOf(c.declarations, c.messages), c.failures) << c.name;
}

TEST(MessageLog, VerifyForgetsWhatItChecked) {
    MessageLog log;
    ovWarning("first");
    EXPECT_NONFATAL_FAILURE(log.verify(), "unexpected message: warning: first");
    EXPECT_TRUE(log.messages().empty());
    log.expect("second");
    EXPECT_NONFATAL_FAILURE(log.verify(), "declared message never came: \"second\"");
    log.verify(); // nothing left
}

TEST(MessageLog, TakenMessagesNeedNoDeclaration) {
    MessageLog log;
    ovWarning("one");
    ovWarning("two");
    EXPECT_EQ(log.take(), (std::vector<std::string>{"warning: one", "warning: two"}));
    EXPECT_TRUE(log.take().empty());
    log.verify();
}

TEST(MessageLog, InnerLogTakesWarningsUntilItEnds) {
    MessageLog outer;
    {
        MessageLog inner;
        ovWarning("inner");
        EXPECT_EQ(inner.messages(), std::vector<std::string>{"warning: inner"});
        inner.expect("inner");
    }
    ovWarning("outer");
    EXPECT_EQ(outer.messages(), std::vector<std::string>{"warning: outer"});
    outer.expect("outer");
}

TEST(MessageLog, WarningsGoToStderrAgainWithoutALog) {
    ::testing::internal::CaptureStderr();
    {
        MessageLog log;
        ovWarning("kept");
        log.expect("kept");
    }
    ovWarning("printed");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "warning: printed\n");
}

// An engine that outlives the log prints its messages again.
TEST(MessageLog, EngineOutlivingTheLogPrints) {
    OvTevEngine engine;
    {
        MessageLog log;
        log.watch(engine);
        engine.report("kept");
        EXPECT_EQ(log.messages(), std::vector<std::string>{"kept"});
        log.expect("kept");
    }
    ::testing::internal::CaptureStderr();
    engine.report("printed");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "printed\n");
}

// Linked into each suite that may run under the leak checker; the sanitizer runtime's own
// definition, which this one replaces there, suppresses nothing.
extern "C" const char* __lsan_default_suppressions();

TEST(LeakSuppressions, AreLinkedIn) {
    EXPECT_STREQ(__lsan_default_suppressions(), "leak:libfontconfig.so\n");
}

// The control fixture with the engine's messages and the style's warnings.
using Fixture = ButtonsTest;

const char* const nullBinding = "Button { property Item none: null; width: none.width }";

TEST_P(Fixture, TakesTheEnginesMessagesAndTheStylesWarnings) {
    expectMessageMatching("^/buttons-test/Test.tev:3:[0-9]+: TypeError: Cannot read "
                          "property 'width' of null$");
    ASSERT_TRUE(make(nullBinding));
    TemporaryFolder folder;
    expectMessage("image folder " + folder.path +
                  " has no file for button-background; nothing is drawn");
    ASSERT_TRUE(make("Button { Ostrel.path: \"" + folder.path + "\" }"));
}

BUTTONS_TEST_SUITE(Fixture);

// Tests that must fail, run by CTest in a child process (tests/support/CMakeLists.txt).
using FixtureChild = ButtonsTest;

TEST_P(FixtureChild, UndeclaredEngineError) {
    ASSERT_TRUE(make(nullBinding));
}

TEST_P(FixtureChild, DeclaredWarningThatNeverComes) {
    expectMessage("has no file for button-background");
    ASSERT_TRUE(make("Button { }"));
}

BUTTONS_TEST_SUITE(FixtureChild);

} // namespace
