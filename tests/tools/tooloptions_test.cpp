#include <tooloptions/tooloptions.h>

#include <gtest/gtest.h>

namespace {

// A table that records what it was given, in order.
struct Recorder {
    std::vector<std::string> taken;
    ToolCommandLine line;

    // The handlers and the check capture this, so a Recorder must stay where it was built; those
    // of a copy would still use the first one's list.
    Recorder() {
        auto record = [this](std::string what) {
            return [this, what](const std::string& value) {
                // Logged before the verdict, so a refused value is in the list too.
                taken.push_back(what + ":" + value);
                return value == "bad" ? std::string("refused ") + what : std::string();
            };
        };
        line.tool = "demo";
        line.synopses = {"[--level N] FILE..."};
        line.options = {{"--level", "N", "the level", record("level")},
                        {"-I", "DIR", "a folder", record("I")},
                        {"--quiet", "", "say less", record("quiet")}};
        line.positional = record("file");
        // Runs after the arguments have gone to their handlers; any earlier, the list would still
        // be empty and a good command line would fail.
        line.check = [this] {
            return taken.empty() ? std::string("nothing given") : std::string();
        };
    }
    ToolCommandLine::Outcome parse(std::vector<std::string> arguments, std::string& error) {
        return line.parse(arguments, error);
    }
};

TEST(ToolCommandLine, TakesArgumentsInTheOrderGiven) {
    Recorder r;
    std::string error;
    EXPECT_EQ(r.parse({"a", "--level", "3", "-I", "inc", "--quiet", "--level=4", "b"}, error),
              ToolCommandLine::Outcome::Run)
        << error;
    EXPECT_EQ(r.taken, (std::vector<std::string>{"file:a", "level:3", "I:inc", "quiet:", "level:4",
                                                 "file:b"}));
}

TEST(ToolCommandLine, ValuesMayLookLikeOptionsAndDoubleDashEndsTheOptions) {
    Recorder r;
    std::string error;
    // -1 goes to --level as its value despite the dash. The double dash itself is not handed on,
    // and --quiet after it reaches the file handler.
    EXPECT_EQ(r.parse({"--level", "-1", "--", "--quiet", "-"}, error),
              ToolCommandLine::Outcome::Run)
        << error;
    EXPECT_EQ(r.taken, (std::vector<std::string>{"level:-1", "file:--quiet", "file:-"}));
}

TEST(ToolCommandLine, HelpWinsOverWhatFollows) {
    for (const char* help : {"-h", "--help"}) {
        Recorder r;
        std::string error;
        EXPECT_EQ(r.parse({"--level", "1", help, "--unknown"}, error),
                  ToolCommandLine::Outcome::Help)
            << help;
    }
}

TEST(ToolCommandLine, ErrorsNameTheArgument) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--levels", "1"}, "unknown option --levels"},
        {{"--levels=1"}, "unknown option --levels"},
        {{"-x"}, "unknown option -x"},
        {{"a", "--level"}, "--level needs N"},
        {{"--quiet=yes"}, "--quiet takes no value"},
        {{"--level", "bad"}, "refused level"},
        {{"bad"}, "refused file"},
        {{}, "nothing given"},
    };
    for (const auto& [arguments, expected] : cases) {
        // Each case needs a new Recorder: with the list left over from "bad", the check would let
        // the empty command line pass.
        Recorder r;
        std::string error;
        EXPECT_EQ(r.parse(arguments, error), ToolCommandLine::Outcome::Error) << expected;
        EXPECT_EQ(error, expected);
    }
}

TEST(ToolCommandLine, WithoutPositionalHandlerAPlainArgumentIsAnError) {
    Recorder r;
    r.line.positional = nullptr;
    std::string error;
    // --quiet has filled the list by then, so the error cannot come from the check.
    EXPECT_EQ(r.parse({"--quiet", "stray"}, error), ToolCommandLine::Outcome::Error);
    EXPECT_EQ(error, "unexpected argument \"stray\"");
}

TEST(ToolCommandLine, UsageListsEveryOptionInOneColumn) {
    Recorder r;
    r.line.notes = "More words.\n";
    EXPECT_EQ(r.line.usage(), "usage: demo [--level N] FILE...\n"
                              "\n"
                              "options:\n"
                              "  --level N   the level\n"
                              "  -I DIR      a folder\n"
                              "  --quiet     say less\n"
                              "  -h, --help  print this help and exit\n"
                              "  --version   print the version and exit\n"
                              "\n"
                              "More words.\n");
}

} // namespace
