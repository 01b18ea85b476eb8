// The text inputs of the scene: typing, deleting and selecting through the input API, the
// validator's rule on typing, the integer bounds of IntValidator, contents and drawing.
#include "support.h"

#include <orva/sorn/ovsornsoftwarerenderer.h>
#include <orva/sorn/ovsorntextinput.h>
#include <orva/sorn/ovsornvalidator.h>

#include <cmath>

namespace {

class TextInputTest : public ButtonsTest {};
BUTTONS_TEST_SUITE(TextInputTest);

// Keys are given as a string literal of the document's language, hence the doubled backslashes:
// `\\b` arrives there as a backspace and `\\x7f` as a forward delete. Each step starts from the
// text and cursor the previous one left, so their order matters.
TEST_P(TextInputTest, TypingInsertsAtTheCursorOverTheSelectionAndDeletes) {
    OvObject* o = make("TextInput { text: \"abc\" }");
    ASSERT_TRUE(o);
    EXPECT_EQ(number(o, "length"), 3);
    // A text given in the document leaves the cursor at 0, so it has to be moved to 3 before
    // typing can append.
    EXPECT_EQ(number(o, "cursorPosition"), 0);
    set(o, "cursorPosition", "3");
    set(o, "keys", "\"de\"");
    EXPECT_EQ(shown(o, "text"), "\"abcde\"");
    EXPECT_EQ(number(o, "cursorPosition"), 5);
    set(o, "keys", "\"\\b\\b\\b\"");
    // Three backspaces from position 5 take e, d and c, and leave the cursor after "ab".
    EXPECT_EQ(shown(o, "text"), "\"ab\"");
    // Typing replaces the selection; a forward delete removes it alone.
    auto* input = ovobject_cast<OvSornTextInput*>(o);
    ASSERT_TRUE(input);
    input->select(0, 1);
    EXPECT_EQ(shown(o, "selectedText"), "\"a\"");
    set(o, "keys", "\"X\"");
    EXPECT_EQ(shown(o, "text"), "\"Xb\"");
    // Equal ends mean that nothing is selected: typing used the selection up and did not move it
    // onto the new letter.
    EXPECT_EQ(number(o, "selectionStart"), number(o, "selectionEnd"));
    input->selectAll();
    set(o, "keys", "\"\\x7f\"");
    EXPECT_EQ(shown(o, "text"), "\"\"");
    // Deleting at either end does nothing; a single line takes no new line.
    set(o, "keys", "\"\\b\\x7fa\\nb\"");
    EXPECT_EQ(shown(o, "text"), "\"ab\"");
}

TEST_P(TextInputTest, MultiLineEditorTakesNewLinesAndGrows) {
    OvObject* o = make("TextEdit { }");
    ASSERT_TRUE(o);
    set(o, "keys", "\"one\"");
    // Measured with text already present, so the later comparison is between one line and two.
    const double oneLine = number(o, "contentHeight");
    set(o, "keys", "\"\\ntwo\"");
    // `shown` puts the line break into its result as it is, not as an escape.
    EXPECT_EQ(shown(o, "text"), "\"one\ntwo\"");
    // Two lines should come to about twice the height of one; the factor 1.5 leaves room for the
    // font's line spacing.
    EXPECT_GT(number(o, "contentHeight"), oneLine * 1.5);
    EXPECT_GT(number(o, "contentWidth"), 0);
}

TEST_P(TextInputTest, ReadOnlyIgnoresTypingButNotADirectText) {
    OvObject* o = make("TextInput { text: \"keep\"; readOnly: true }");
    ASSERT_TRUE(o);
    set(o, "keys", "\"x\\b\"");
    EXPECT_EQ(shown(o, "text"), "\"keep\"");
    set(o, "text", "\"new\"");
    EXPECT_EQ(shown(o, "text"), "\"new\"");
}

TEST_P(TextInputTest, TypingKeepsTheValidatorsRule) {
    OvObject* o = make("TextInput { validator: IntValidator { bottom: -20; top: 150 } }");
    ASSERT_TRUE(o);
    set(o, "keys", "\"1a5\"");
    // Each key is judged on its own against the text it would produce. "1a" is refused, which
    // leaves "1", and the 5 that follows is still taken.
    EXPECT_EQ(shown(o, "text"), "\"15\"");
    EXPECT_TRUE(eval(o, "acceptableInput").toBoolean());
    // 1500 has more digits than either bound; 155 may still be shortened back into range.
    set(o, "keys", "\"5\"");
    // Typing lets an intermediate text through, so the field can show a number that
    // `acceptableInput` rejects.
    EXPECT_EQ(shown(o, "text"), "\"155\"");
    EXPECT_FALSE(eval(o, "acceptableInput").toBoolean());
    set(o, "keys", "\"0\"");
    EXPECT_EQ(shown(o, "text"), "\"155\"");
    set(o, "text", "\"\"");
    set(o, "keys", "\"-7+\"");
    // The minus passes alone because the range reaches below zero. The plus after the 7 can never
    // become part of a number and is dropped.
    EXPECT_EQ(shown(o, "text"), "\"-7\"");
    EXPECT_TRUE(eval(o, "acceptableInput").toBoolean());
    // A direct text is taken as it is and judged.
    set(o, "text", "\"abc\"");
    EXPECT_EQ(shown(o, "text"), "\"abc\"");
    EXPECT_FALSE(eval(o, "acceptableInput").toBoolean());
}

TEST_P(TextInputTest, IntValidatorSignsFollowTheRange) {
    OvSornIntValidator v;
    v.setBottom(0);
    v.setTop(100);
    // With a bottom of 0 no negative number can follow, so a lone minus is refused at once, while
    // a lone plus may still grow into a valid number.
    EXPECT_EQ(v.validate(OvString("-")), OvSornValidator::Invalid);
    EXPECT_EQ(v.validate(OvString("+")), OvSornValidator::Intermediate);
    EXPECT_EQ(v.validate(OvString("")), OvSornValidator::Intermediate);
    EXPECT_EQ(v.validate(OvString("100")), OvSornValidator::Acceptable);
    EXPECT_EQ(v.validate(OvString("1 0")), OvSornValidator::Invalid);
    // Bottom is lowered first, so the range goes from 0..100 through -50..100 to -50..-10 and is
    // never upside down on the way.
    v.setBottom(-50);
    v.setTop(-10);
    // A minus can still be put in front of a bare 5, and -50 is in range. The explicit plus in the
    // next check rules that out.
    EXPECT_EQ(v.validate(OvString("5")), OvSornValidator::Intermediate);
    EXPECT_EQ(v.validate(OvString("+5")), OvSornValidator::Invalid);
    EXPECT_EQ(v.validate(OvString("-12")), OvSornValidator::Acceptable);
    // Eleven digits are beyond a 32-bit integer, whose largest value is 2147483647.
    EXPECT_EQ(v.validate(OvString("99999999999")), OvSornValidator::Invalid);
}

// `value` is source text in the document's language, so NaN and Infinity can be written by name.
// `expected` is a double because `number` results are compared with it.
struct BoundCase {
    const char* name;
    const char* value;
    double expected;
};

// A number written to a bound converts as the language converts to a 32-bit integer.
TEST_P(TextInputTest, IntValidatorBoundsConvertNumbersToThirtyTwoBitIntegers) {
    // Fractions are cut toward zero, and NaN and both infinities give 0. Larger numbers wrap
    // modulo 4294967296: 4294967301 leaves 5, and 2147483648 lands on the sign bit and becomes
    // -2147483648.
    const BoundCase cases[] = {
        {"integer", "42", 42},
        {"fraction", "2.9", 2},
        {"negative fraction", "-2.9", -2},
        {"NaN", "NaN", 0},
        {"infinity", "Infinity", 0},
        {"minus infinity", "-Infinity", 0},
        {"two to the 32 plus 5", "4294967301", 5},
        {"two to the 31", "2147483648", -2147483648.0},
        {"minus zero", "-0", 0},
    };
    for (const BoundCase& c : cases) {
        // The same value goes to both bounds, so each setter's conversion is checked and the range
        // stays a single number.
        OvObject* o =
            make(std::string("IntValidator { bottom: ") + c.value + "; top: " + c.value + " }");
        ASSERT_TRUE(o) << c.name;
        EXPECT_EQ(number(o, "bottom"), c.expected) << c.name;
        EXPECT_EQ(number(o, "top"), c.expected) << c.name;
    }
}

TEST_P(TextInputTest, SelectionIsDrawnInItsColoursAndTheCursorWhileFocused) {
    OvObject* o = make("TextInput { text: \"MMMMMMMM\"; font.pixelSize: 20; color: \"#000000\"; "
                       "selectionColor: \"#ff0000\"; selectedTextColor: \"#00ff00\" }");
    ASSERT_TRUE(o);
    auto* input = ovobject_cast<OvSornTextInput*>(o);
    ASSERT_TRUE(input);
    // Renders the input afresh at each call and counts the pixels that `pick` accepts, given a
    // pointer to the pixel's four bytes.
    auto count = [&](auto pick) {
        const OvImage p =
            OvSornSoftwareRenderer::render(input, input->width(), input->height(), 1, 0x00000000);
        int n = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                if (pick(p.scanLine(y) + 4 * x)) ++n;
        return n;
    };
    // Pixels are bytes R, G, B, A.
    auto red = [](const std::uint8_t* p) { return p[3] == 255 && p[0] > 200 && p[1] < 60; };
    // Full alpha and clear colour limits leave out the blended edges of letters, so only solid
    // pixels count.
    auto green = [](const std::uint8_t* p) { return p[3] == 255 && p[1] > 200 && p[0] < 60; };
    // Without a selection no red may appear, which ties the red counted afterwards to `select`.
    EXPECT_EQ(count(red), 0);
    input->select(0, 4);
    EXPECT_GT(count(red), 0);
    EXPECT_GT(count(green), 0);
    // The cursor of an empty focused input is a line in the text colour.
    OvObject* empty = make("TextInput { width: 40; height: 20; color: \"#0000ff\"; focus: true }");
    ASSERT_TRUE(empty);
    auto* e = ovobject_cast<OvSornTextInput*>(empty);
    const OvImage p = OvSornSoftwareRenderer::render(e, 40, 20, 1, 0x00000000);
    // Counts by alpha alone: an empty input has no letters, so what shows on the transparent
    // ground is the cursor.
    int blue = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (p.scanLine(y)[4 * x + 3] > 128) ++blue;
    EXPECT_GT(blue, 5);
    set(empty, "readOnly", "true");
    // Focus is left as it was, so it is `readOnly` alone that takes the cursor away.
    const OvImage none = OvSornSoftwareRenderer::render(e, 40, 20, 1, 0x00000000);
    int any = 0;
    for (int y = 0; y < none.height(); ++y)
        for (int x = 0; x < none.width(); ++x)
            if (none.scanLine(y)[4 * x + 3]) ++any;
    EXPECT_EQ(any, 0);
}

TEST_P(TextInputTest, ALongLineScrollsToItsCursorInsideThePaddings) {
    OvObject* o = make("TextInput { width: 60; height: 20; leftPadding: 10; rightPadding: 10; "
                       "text: \"MMMMMMMMMMMMMMMM\"; color: \"#000000\" }");
    ASSERT_TRUE(o);
    auto* input = ovobject_cast<OvSornTextInput*>(o);
    // Counts pixels of any alpha in the three outermost columns on each side. They lie within the
    // paddings, columns 0 to 9 and 50 to 59, where no letter may be drawn.
    auto inkOutside = [&] {
        const OvImage p = OvSornSoftwareRenderer::render(input, 60, 20, 1, 0x00000000);
        int n = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x : {0, 1, 2, 57, 58, 59})
                if (p.scanLine(y)[4 * x + 3]) ++n;
        return n;
    };
    // The sixteen letters do not fit the 40 between the paddings. At first the line runs over on
    // the right; with the cursor at its end it runs over on the left, so the two checks cover both
    // edges.
    EXPECT_EQ(inkOutside(), 0);
    input->setCursorPosition(input->length());
    EXPECT_EQ(inkOutside(), 0);
}

TEST_P(TextInputTest, WithoutAutoScrollALongLineKeepsShowingItsStart) {
    // All letters differ, so a scrolled line cannot look like its start, as a row of equal letters
    // might.
    OvObject* o = make("TextInput { width: 60; height: 20; autoScroll: false; "
                       "text: \"ABCDEFGHIJKLMNOPQRSTUVWXYZ\"; color: \"#000000\" }");
    ASSERT_TRUE(o);
    auto* input = ovobject_cast<OvSornTextInput*>(o);
    // Gathers the pixel rows into one string so that whole pictures can be compared, taking
    // exactly four bytes per pixel from each row.
    auto picture = [&] {
        const OvImage p = OvSornSoftwareRenderer::render(input, 60, 20, 1, 0x00000000);
        std::string bytes;
        for (int y = 0; y < p.height(); ++y)
            bytes.append(reinterpret_cast<const char*>(p.scanLine(y)), std::size_t(4 * p.width()));
        return bytes;
    };
    const std::string start = picture();
    input->setCursorPosition(input->length());
    EXPECT_EQ(picture(), start);
    // Scrolling again, the cursor's end comes into view.
    input->setAutoScroll(true);
    // The cursor is not moved again: turning `autoScroll` on has to bring its position into view
    // by itself.
    EXPECT_NE(picture(), start);
}

} // namespace
