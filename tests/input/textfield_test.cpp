// TextField and TextArea: their implicit sizes, the placeholder's box and visibility, the
// colours from the palette and the state words of the background.
#include "support.h"

#include <orva/controlsimpl/ovsornplaceholdertext.h>
#include <orva/sorn/ovsornsoftwarerenderer.h>
#include <orva/templates/ovsorntextfield.h>

#include <algorithm>

namespace {

class TextFieldTest : public ButtonsTest {
protected:
    // Finds the placeholder by its type among the control's direct children and returns the first
    // one, or nullptr if there is none. The width and visibility tests use the result unchecked.
    static OvSornPlaceholderText* placeholder(OvObject* control) {
        for (OvObject* child : control->children())
            if (auto* p = ovobject_cast<OvSornPlaceholderText*>(child)) return p;
        return nullptr;
    }
};
BUTTONS_TEST_SUITE(TextFieldTest);

// A property setting to paste between a type's braces, not a document of its own, so both halves
// of the width test can share it.
const std::string longText = "text: \"A text far wider than the picture of the field behind it\"";

// The first loop shows that the background's 120 wins over a long text, a long placeholder and a
// large font. The second takes that width away and shows which term comes next.
TEST_P(TextFieldTest, FieldWidthIsTheBackgroundsAloneWhileNonZero) {
    for (const std::string& settings :
         {std::string(), longText,
          std::string("placeholderText: \"A placeholder far wider than the field\""),
          std::string("font.pixelSize: 40")}) {
        OvObject* f = make("TextField { " + settings + " }");
        ASSERT_TRUE(f) << settings;
        EXPECT_EQ(number(f, "implicitWidth"), 120) << settings;
        EXPECT_EQ(number(f, "leftPadding"), 12);
        EXPECT_EQ(number(f, "rightPadding"), 12);
        EXPECT_EQ(number(f, "topPadding"), 8);
        EXPECT_EQ(number(f, "bottomPadding"), 8);
    }
    // Without a background, or with insets that cancel its width, text and placeholder decide.
    for (const std::string& background :
         {std::string("background: null"), std::string("leftInset: -60; rightInset: -60")}) {
        // The insets add to the background's width: 120 - 60 - 60 = 0, which counts the same as
        // having no background.
        OvObject* f = make("TextField { " + background + "; " + longText + " }");
        ASSERT_TRUE(f) << background;
        // Read from the control instead of written as 24, so one check fits both cases whatever
        // paddings each ends up with.
        const double pads = number(f, "leftPadding + rightPadding");
        EXPECT_EQ(number(f, "implicitWidth"), number(f, "contentWidth") + pads) << background;
        set(f, "placeholderText", "text + text");
        // `set` takes an expression, so the placeholder is now the text twice over. It is wider
        // than the text alone and becomes the larger of the two.
        EXPECT_EQ(number(f, "implicitWidth"), placeholder(f)->implicitWidth() + pads) << background;
    }
}

TEST_P(TextFieldTest, AreaWidthIsTheLargestOfItsThreeTerms) {
    OvObject* a = make("TextArea { }");
    ASSERT_TRUE(a);
    // With neither text nor placeholder the background's term decides. It is only 4 more than the
    // paddings' 24, so nearly any text overtakes it, unlike in TextField.
    EXPECT_EQ(number(a, "implicitWidth"), 28);
    set(a, "text", "\"A line of text wider than the area's picture\"");
    // 24 is the left and the right padding, 12 each.
    EXPECT_EQ(number(a, "implicitWidth"), number(a, "contentWidth") + 24);
    set(a, "placeholderText", "text + text");
    set(a, "text", "\"\"");
    // The placeholder was given the doubled text before `text` was cleared and has to keep it. It
    // is then the widest term, while the control's own text is empty.
    EXPECT_EQ(number(a, "implicitWidth"), placeholder(a)->implicitWidth() + 24);
}

TEST_P(TextFieldTest, HeightsAndThePlaceholdersBox) {
    for (const char* type : {"TextField", "TextArea"}) {
        OvObject* f =
            make(std::string(type) + " { width: 200; height: 50; placeholderText: \"Name\" }");
        ASSERT_TRUE(f) << type;
        OvSornPlaceholderText* p = placeholder(f);
        ASSERT_TRUE(p) << type;
        // One line of the default font is taller than the picture's 22 less the paddings.
        EXPECT_EQ(number(f, "implicitHeight"),
                  std::max({22.0, number(f, "contentHeight") + 16, p->implicitHeight() + 16}))
            << type;
        // The placeholder starts at the left and top paddings and fills what all four leave: 200 -
        // 12 - 12 = 176 wide and 50 - 8 - 8 = 34 high.
        EXPECT_EQ(p->x(), 12);
        EXPECT_EQ(p->y(), 8);
        EXPECT_EQ(p->width(), 176);
        EXPECT_EQ(p->height(), 34);
        EXPECT_EQ(p->elide(), OvSornText::ElideRight);
        EXPECT_EQ(p->verticalAlignment(), OvSornText::AlignVCenter);
        EXPECT_EQ(shown(f, "placeholderTextColor"), shown(f, "palette.placeholderText"));
        // Both follow the font.
        set(f, "font.pixelSize", "30");
        EXPECT_GT(p->implicitHeight(), 30);
        // The picture's 22 is left out of the maximum here: a placeholder taller than 30 plus 16
        // of padding is already above 46.
        EXPECT_EQ(number(f, "implicitHeight"),
                  std::max(number(f, "contentHeight"), p->implicitHeight()) + 16)
            << type;
    }
}

// Focus hides the placeholder only together with centred alignment; either one alone leaves it
// visible. Any text hides it, whatever the focus. The table runs through these combinations for
// both types.
TEST_P(TextFieldTest, PlaceholderShowsWhileEmptyExceptFocusedAndCentred) {
    struct Case {
        const char* settings;
        bool shown;
    } const cases[] = {
        {"", true},
        {"horizontalAlignment: TextInput.AlignHCenter", true},
        {"focus: true", true},
        {"focus: true; horizontalAlignment: TextInput.AlignRight", true},
        {"focus: true; horizontalAlignment: TextInput.AlignHCenter", false},
        {"text: \"x\"", false},
        {"text: \"x\"; focus: true", false},
    };
    for (const char* type : {"TextField", "TextArea"}) {
        for (const Case& c : cases) {
            OvObject* f =
                make(std::string(type) + " { placeholderText: \"Hint\"; " + c.settings + " }");
            ASSERT_TRUE(f) << c.settings;
            EXPECT_EQ(placeholder(f)->isVisible(), c.shown) << type << " " << c.settings;
        }
    }
    // Typing hides it, deleting shows it again; composition text hides it while it lasts.
    OvObject* f = make("TextField { placeholderText: \"Hint\" }");
    ASSERT_TRUE(f);
    set(f, "keys", "\"a\"");
    // One typed character is enough, and the backspace after it empties the text again, so
    // visibility is worked out anew at each edit.
    EXPECT_FALSE(placeholder(f)->isVisible());
    set(f, "keys", "\"\\b\"");
    EXPECT_TRUE(placeholder(f)->isVisible());
    auto* input = ovobject_cast<OvSornTextInput*>(f);
    input->setPreeditText(OvString("ka"));
    // Composition text is set through the input's API and not through `keys`, so this is a
    // separate way of hiding the placeholder.
    EXPECT_FALSE(placeholder(f)->isVisible());
    input->setPreeditText(OvString(""));
    EXPECT_TRUE(placeholder(f)->isVisible());
}

TEST_P(TextFieldTest, ColoursComeFromThePalette) {
    OvObject* f = make("TextField { }");
    ASSERT_TRUE(f);
    EXPECT_EQ(shown(f, "color"), shown(f, "palette.text"));
    EXPECT_EQ(shown(f, "selectionColor"), shown(f, "palette.highlight"));
    EXPECT_EQ(shown(f, "selectedTextColor"), shown(f, "palette.highlightedText"));
    set(f, "palette.text", "\"#123456\"");
    // The colour was read before the palette changed, so this shows that it follows the palette
    // and is not copied once at creation. `shown` gives a colour bare, while a string comes back
    // in quotes.
    EXPECT_EQ(shown(f, "color"), "#123456");
}

TEST_P(TextFieldTest, BackgroundStateWords) {
    for (const char* type : {"TextField", "TextArea"}) {
        const std::string base =
            std::string(type) == "TextField" ? "textfield-background" : "textarea-background";
        // The cases below keep the `c_str()` pointers of these strings, so the strings must
        // outlive the table.
        const std::string plain = base + ".9.png", disabled = base + "-disabled.9.png",
                          focused = base + "-focused.9.png";
        // Hovered and mirrored set a word but still pick the plain picture; only disabled and
        // focused have files of their own. Disabled also suppresses hovered, so the third case
        // expects a single word.
        const StateCase cases[] = {
            {type, "", {}, plain.c_str()},
            {type, "hovered: true", {"hovered"}, plain.c_str()},
            {type, "enabled: false; hovered: true", {"disabled"}, disabled.c_str()},
            {type, "focus: true", {"focused"}, focused.c_str()},
            {type, "mirrored: true", {"mirrored"}, plain.c_str()},
        };
        for (const StateCase& c : cases)
            expectPicks(c, "background");
    }
}

TEST_P(TextFieldTest, TypedTextIsDrawn) {
    OvObject* f = make("TextField { width: 120; height: 30; color: \"#000000\" }");
    ASSERT_TRUE(f);
    auto* item = ovobject_cast<OvSornItem*>(f);
    // Draws the field on opaque white and counts pixels whose first byte is below 80. Columns 0 to
    // 19 and 100 to 119 are skipped, which keeps the frame's left and right ends out of the count.
    auto darkPixels = [&] {
        const OvImage p = OvSornSoftwareRenderer::render(item, 120, 30, 1, 0xffffffff);
        int n = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 20; x < 100; ++x)
                if (p.scanLine(y)[4 * x] < 80) ++n;
        return n;
    };
    // The count before typing takes in whatever the background draws dark, so the increase after
    // it comes from the letters.
    const int before = darkPixels();
    set(f, "keys", "\"MMMM\"");
    EXPECT_GT(darkPixels(), before + 20);
}

} // namespace
