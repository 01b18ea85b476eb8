// Label: its palette colours, the insets that follow whichever background it holds, and the
// state words of its background image.
#include "support.h"

#include <orva/sorn/ovsornitem.h>
#include <orva/sorn/ovsornsoftwarerenderer.h>

namespace {

class LabelTest : public ButtonsTest {};
BUTTONS_TEST_SUITE(LabelTest);

const char* const sides[] = {"topInset", "leftInset", "rightInset", "bottomInset"};

TEST_P(LabelTest, DefaultSetDrawsNothingBehindTheTextAndGivesNoInsets) {
    // No size is set, so the label's width below is its implicit one, which comes from the text
    // because the background adds nothing.
    OvObject* l = make("Label { text: \"Name\" }");
    ASSERT_TRUE(l);
    OvObject* background = object(l, "background");
    ASSERT_TRUE(background);
    // The background item exists but has found no picture, which is different from a null
    // background.
    EXPECT_EQ(pickedFile(background), "");
    EXPECT_EQ(number(l, "background.implicitWidth"), 0);
    for (const char* side : sides)
        EXPECT_EQ(number(l, side), 0) << side;
    // The background spans the label and lies behind its text.
    EXPECT_EQ(number(l, "background.width"), number(l, "width"));
    EXPECT_LT(number(l, "background.z"), 0);
    EXPECT_GT(number(l, "implicitWidth"), 0);
}

TEST_P(LabelTest, ColoursAreTheLabelsOwnPaletteRoles) {
    OvObject* l = make("Label { text: \"Name\" }");
    ASSERT_TRUE(l);
    EXPECT_EQ(shown(l, "color"), shown(l, "palette.windowText"));
    EXPECT_EQ(shown(l, "linkColor"), shown(l, "palette.link"));
    set(l, "palette.windowText", "\"#123456\"");
    set(l, "palette.link", "\"#654321\"");
    // The palette was changed after creation, so these values show that both colours are live
    // bindings and not copies taken once.
    EXPECT_EQ(shown(l, "color"), "#123456");
    EXPECT_EQ(shown(l, "linkColor"), "#654321");
    // A colour the user sets replaces the binding.
    OvObject* own = make("Label { color: \"#ff0000\"; linkColor: \"#00ff00\" }");
    ASSERT_TRUE(own);
    set(own, "palette.windowText", "\"#123456\"");
    // The palette's windowText was changed after creation here too; a binding still in place would
    // now show #123456.
    EXPECT_EQ(shown(own, "color"), "#ff0000");
    EXPECT_EQ(shown(own, "linkColor"), "#00ff00");
}

TEST_P(LabelTest, InsetsFollowAReplacedBackground) {
    TemporaryFolder folder;
    // A background whose marks give an inset of 4 on every side, and one with 9 on the left only.
    folder.copyDefault("tooltip-background.9.png", "all-sides.9.png");
    folder.copyDefault("drawer-background-right.9.png", "left-only.9.png");
    // NinePatchImage is named directly in these documents, so they need this import in addition to
    // what make supplies.
    const std::string image = "import OrvaSorn.Controls.Ostrel.impl\n";
    // Both labels live in one document so that each can be found by its id and the expression
    // left.background can be used on the first one later.
    OvObject* pair = make(
        image + "Item { Label { id: l; background: NinePatchImage { source: \"file://" +
        folder.path +
        "all-sides.9.png\" } }\nLabel { id: left; background: NinePatchImage { source: \"file://" +
        folder.path + "left-only.9.png\" } } }");
    ASSERT_TRUE(pair);
    OvObject* l = object(pair, "l");
    OvObject* left = object(pair, "left");
    // The label's insets are the picture's with the sign turned: 4 in the picture becomes -4 here.
    // The background then starts 4 outside the left edge and is 8 wider than the label.
    for (const char* side : sides)
        EXPECT_EQ(number(l, side), -4) << side;
    EXPECT_EQ(number(l, "background.x"), -4);
    EXPECT_EQ(number(l, "background.width"), number(l, "width") + 8);

    EXPECT_EQ(number(left, "leftInset"), -9);
    for (const char* side : {"topInset", "rightInset", "bottomInset"})
        EXPECT_EQ(number(left, side), 0) << side;

    // Replaced later: by an image without inset marks, by an item without insets, by nothing.
    set(l, "background", "left.background");
    // The insets are read again from the new background: the left one goes from -4 to -9 and the
    // others return to 0.
    EXPECT_EQ(number(l, "leftInset"), -9);
    EXPECT_EQ(number(l, "topInset"), 0);
    // Each of these labels has its background from the start. The image directory is joined to the
    // text around it by the compiler, so the macro must expand to a string literal.
    for (const char* document :
         {"Label { background: NinePatchImage { source: \"file://" OSTREL_IMAGE_DIR
          "/pane-background.9.png\" } }",
          "Label { background: Item { } }", "Label { background: null }"}) {
        OvObject* other = make(image + document);
        ASSERT_TRUE(other) << document;
        for (const char* side : sides)
            EXPECT_EQ(number(other, side), 0) << document << " " << side;
    }
}

TEST_P(LabelTest, BackgroundStateWords) {
    // A disabled label drops the hovered word although hovered is set, while mirrored and hovered
    // can stand together. The file stays empty in every row because the default set has no label
    // background.
    const StateCase cases[] = {
        {"Label", "", {}, ""},
        {"Label", "hovered: true", {"hovered"}, ""},
        {"Label", "enabled: false; hovered: true", {"disabled"}, ""},
        {"Label", "mirrored: true; hovered: true", {"mirrored", "hovered"}, ""},
    };
    for (const StateCase& c : cases)
        expectPicks(c, "background");
}

TEST_P(LabelTest, AFolderWithALabelBackgroundPutsItBehindTheText) {
    TemporaryFolder folder;
    // The copy is renamed to the base name that the label's own background looks for; under its
    // old name it would not be picked up.
    folder.copyDefault("tooltip-background.9.png", "label-background.9.png");
    OvObject* l = make("Label { text: \"Name\"; Ostrel.path: \"" + folder.path + "\" }");
    ASSERT_TRUE(l);
    EXPECT_EQ(pickedFile(object(l, "background")), "label-background.9.png");
    for (const char* side : sides)
        EXPECT_EQ(number(l, side), -4) << side;
    // The paddings stay the label's own: the definition binds none.
    EXPECT_EQ(number(l, "leftPadding"), 0);
}

TEST_P(LabelTest, TextIsDrawnOverItsBackground) {
    OvObject* l = make("Label { text: \"MMMM\"; color: \"#000000\"; background: Rectangle { color: "
                       "\"#ffffff\" } }");
    ASSERT_TRUE(l);
    const auto* item = ovobject_cast<OvSornItem*>(l);
    // The picture starts fully transparent, so a pixel with an alpha of 255 must have been painted
    // by the label or its background.
    const OvImage picture =
        OvSornSoftwareRenderer::render(item, item->width(), item->height(), 1, 0x00000000);
    ASSERT_FALSE(picture.isNull());
    int dark = 0, white = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Each pixel takes four bytes with the alpha in the last. Text and background are
            // black and white, whose colour channels are equal, so one channel is enough to tell
            // them apart.
            const std::uint8_t* p = picture.scanLine(y) + 4 * x;
            // The limits leave a gap for the blended edges of the letters: a pixel of 128 counts
            // as neither dark nor white.
            if (p[3] == 255 && p[0] < 64) ++dark;
            if (p[3] == 255 && p[0] == 255) ++white;
        }
    }
    // Both counts are needed: a background painted over the text would leave no dark pixels, and a
    // missing background no white ones.
    EXPECT_GT(dark, 0);
    EXPECT_GT(white, 0);
}

} // namespace
