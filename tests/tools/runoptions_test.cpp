#include "runoptions.h"

#include <gtest/gtest.h>

namespace {

// A command line of tevrun and what it must give: the actions in order (kind letters: Set,
// Advance, Print, Render, pointer Down, Move, Up) or the error.
struct RunCase {
    // Also becomes the last part of the test's name, so it must be unique among the rows and hold
    // only letters, digits and underscores.
    const char* name;
    std::vector<std::string> arguments;
    const char* actions; // "" when an error is expected
    const char* error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of RunCase;
// without it a failure would show the row as raw bytes.
void PrintTo(const RunCase& c, std::ostream* out) {
    *out << c.name;
}

std::string kinds(const TevRunOptions& options) {
    std::string letters;
    // The kind is the index into the string, so the letters must stand in the order of the
    // enumerators: 0 gives S, 4 gives D, 6 gives U. A kind added to the enumeration needs its
    // letter at the same position, as 7 would append the terminating zero.
    for (const TevRunAction& a : options.actions)
        letters += "SAPRDMU"[a.kind];
    return letters;
}

class TevRunCommandLine : public testing::TestWithParam<RunCase> {};

TEST_P(TevRunCommandLine, ParsesActionsInOrderOrNamesTheFault) {
    const RunCase& c = GetParam();
    TevRunOptions options;
    std::string error;
    const auto outcome = tevRunCommandLine(options).parse(c.arguments, error);
    // A row with an error text returns from this branch, so its actions string is not compared.
    if (*c.error) {
        EXPECT_EQ(outcome, ToolCommandLine::Outcome::Error);
        EXPECT_EQ(error, c.error);
        return;
    }
    ASSERT_EQ(outcome, ToolCommandLine::Outcome::Run) << error;
    // The table has no column for the document, so a row that runs must name it doc.tev.
    EXPECT_EQ(options.document, "doc.tev");
    EXPECT_EQ(kinds(options), c.actions);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TevRunCommandLine,
    testing::Values(
        RunCase{"DocumentOnly", {"doc.tev"}, "", ""},
        RunCase{"ActionsKeepTheirOrder",
                {"doc.tev", "--print", "a", "--set", "x=1", "--advance", "250", "--render", "o.png",
                 "--print", "b"},
                "PSARP",
                ""},
        RunCase{"OptionsBeforeTheDocument",
                {"-I", "inc", "--dpr", "2", "doc.tev", "--render=o.png"},
                "R",
                ""},
        RunCase{"NegativeNumberAsExpression", {"doc.tev", "--print", "-1"}, "P", ""},
        RunCase{"NoDocument", {"--print", "1"}, "", "no document given"},
        RunCase{"TwoDocuments",
                {"doc.tev", "other.tev"},
                "",
                "only one document can be run, not also \"other.tev\""},
        RunCase{"SizeWithoutRender",
                {"doc.tev", "--size", "10x10"},
                "",
                "--size belongs after --render"},
        RunCase{"SizeNotWxH",
                {"doc.tev", "--render", "o.png", "--size", "10"},
                "",
                "--size needs WxH, not \"10\""},
        RunCase{"SizeTooLarge",
                {"doc.tev", "--render", "o.png", "--size", "20000x10"},
                "",
                "--size 20000x10 is past the limit of 16384 on a side"},
        RunCase{"SizePastAnyInteger",
                {"doc.tev", "--render", "o.png", "--size", "10x99999999999999999999"},
                "",
                "--size 10x99999999999999999999 is past the limit of 16384 on a side"},
        RunCase{"SizeAtTheLimit", {"doc.tev", "--render", "o.png", "--size", "16384x1"}, "R", ""},
        RunCase{"SizeNotPositive",
                {"doc.tev", "--render", "o.png", "--size", "0x10"},
                "",
                "--size needs WxH, not \"0x10\""},
        RunCase{"PrintWithoutExpression",
                {"doc.tev", "--print", " "},
                "",
                "--print needs EXPR, not \" \""},
        RunCase{"SetWithoutExpression",
                {"doc.tev", "--set", "x="},
                "",
                "--set needs PATH=EXPR, not \"x=\""},
        RunCase{"DprNotPositive",
                {"doc.tev", "--dpr", "0"},
                "",
                "--dpr needs a positive number, not \"0\""},
        RunCase{"DprNotANumber",
                {"doc.tev", "--dpr", "2x"},
                "",
                "--dpr needs a positive number, not \"2x\""},
        RunCase{"AdvanceNegative",
                {"doc.tev", "--advance", "-5"},
                "",
                "--advance needs a number of milliseconds, not \"-5\""},
        RunCase{
            "SetWithoutPath", {"doc.tev", "--set", "=3"}, "", "--set needs PATH=EXPR, not \"=3\""},
        RunCase{"PointerSteps",
                {"doc.tev", "--move", "5,6", "--press", "10,20.5", "--move", "-3,0", "--release",
                 "1e2,4", "--render", "o.png"},
                "MDMUR",
                ""},
        RunCase{
            "PointWithoutComma", {"doc.tev", "--press", "10"}, "", "--press needs X,Y, not \"10\""},
        RunCase{"PointNotANumber",
                {"doc.tev", "--move", "1,nan"},
                "",
                "--move needs X,Y, not \"1,nan\""},
        RunCase{"PointWithSpaceOrExtra",
                {"doc.tev", "--release", "1, 2"},
                "",
                "--release needs X,Y, not \"1, 2\""},
        RunCase{"UnknownOption", {"doc.tev", "--sizes", "1x1"}, "", "unknown option --sizes"}),
    [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

TEST(TevRunCommandLine, ValuesReachTheirActions) {
    TevRunOptions options;
    std::string error;
    ASSERT_EQ(
        tevRunCommandLine(options).parse({"-I", "a", "-I", "b", "doc.tev", "--dpr", "1.5", "--set",
                                          "label.text=\"x=y\"", "--advance", "12.5", "--render",
                                          "o.png", "--size", "30x20", "--press", "7.5,-2"},
                                         error),
        ToolCommandLine::Outcome::Run)
        << error;
    EXPECT_EQ(options.importDirectories, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(options.devicePixelRatio, 1.5);
    // Here --set, --advance, --render and --press each add an action, while --size changes the
    // render before it. The count must hold before the elements are read by index.
    ASSERT_EQ(options.actions.size(), 4u);
    EXPECT_EQ(options.actions[0].path, "label.text");
    // The split is at the first equals sign; the later one and the quotes stay in the expression.
    EXPECT_EQ(options.actions[0].expression, "\"x=y\"");
    EXPECT_EQ(options.actions[1].milliseconds, 12.5);
    EXPECT_EQ(options.actions[2].output, "o.png");
    EXPECT_EQ(options.actions[2].width, 30);
    EXPECT_EQ(options.actions[2].height, 20);
    EXPECT_EQ(options.actions[3].x, 7.5);
    EXPECT_EQ(options.actions[3].y, -2);
}

} // namespace
