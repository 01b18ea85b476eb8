// Colours a document reads, compares, keeps in lists and records and converts, on a Button
// whose palette holds them: each read is a value of its own, equal to the palette's colour.

#include "buttonfixture.h"

#include <orva/gui/ovcolor.h>
#include <orva/templates/ovsornbutton.h>
#include <orva/templates/ovsornpalette.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Each case pairs a script expression with the text it must give, and the fixture evaluates it on
// a live Button through the engine. The expected text may hold a mark, HIGHLIGHT or TEXT, which
// the test body replaces with the colour name it reads from the same control's palette in C++. The
// cases therefore hold whatever colours the palette has, as long as the two roles differ.
struct Expression {
    const char* name;
    const char* text;
    const char* shown; // the value's text ("" + value)
};

class ButtonColours : public AotButtonFixture<::testing::TestWithParam<Expression>> {
protected:
    // The parentheses keep the whole expression together before it is joined to the empty string:
    // without them `"" + a === b` would compare a text with a colour instead of showing the
    // comparison's result. A value that is not a string comes back as its debug text, so a
    // mismatch shows what was really produced.
    std::string shown(const std::string& expression) {
        OvTevValue value;
        std::string error;
        EXPECT_TRUE(engine->evaluate(control.get(), "\"\" + (" + expression + ")", value, error))
            << error;
        return value.isString() ? OvString(value.string()).toStdString() : value.debugString();
    }
};

TEST_P(ButtonColours, ShowsWhatThePaletteHolds) {
    const auto* button = ovobject_cast<const OvSornButton*>(control.get());
    ASSERT_NE(button, nullptr);
    const auto* palette = button->palette();
    const std::string highlight = palette->color(OvPalette::Highlight).name().toStdString();
    const std::string text = palette->color(OvPalette::ButtonText).name().toStdString();
    // With equal colours, a read of the wrong role would still give the expected text.
    ASSERT_NE(highlight, text) << "the cases need two different colours";
    std::string expected = GetParam().shown;
    // Only the first occurrence of a mark is replaced, and the rest of the text stays: "TEXT!"
    // becomes the button text colour's name followed by "!", while "true" holds neither mark and
    // is compared as written.
    for (auto [mark, colour] : {std::pair{"HIGHLIGHT", highlight}, std::pair{"TEXT", text}})
        if (const auto at = expected.find(mark); at != std::string::npos)
            expected.replace(at, std::strlen(mark), colour);
    EXPECT_EQ(shown(GetParam().text), expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Reads, ButtonColours,
    testing::Values(
        Expression{"Read", "palette.highlight", "HIGHLIGHT"},
        Expression{"ReadTwiceIsEqual", "palette.highlight === palette.highlight", "true"},
        Expression{"LooselyEqual", "palette.highlight == palette.highlight", "true"},
        Expression{"OthersDiffer", "palette.highlight === palette.buttonText", "false"},
        Expression{"ChosenByACondition", "enabled ? palette.buttonText : palette.highlight",
                   "TEXT"},
        Expression{"KeptInAList", "[palette.buttonText, palette.highlight][1]", "HIGHLIGHT"},
        Expression{"KeptInARecord", "({c: palette.highlight}).c === palette.highlight", "true"},
        Expression{"AMember", "palette.highlight.valid", "true"},
        Expression{"JoinedToText", "palette.buttonText + \"!\"", "TEXT!"}),
    [](const testing::TestParamInfo<Expression>& info) { return std::string(info.param.name); });

} // namespace
