// GroupBox: the title term in the top padding, the frame placed below the title by the frame
// image's own insets, the paddings read through the typed cast, and the title label's
// unguarded paddings.
#include "support.h"

#include <algorithm>

namespace {

class GroupBoxTest : public ButtonsTest {};
BUTTONS_TEST_SUITE(GroupBoxTest);

// Only the messages from index from onwards are searched, so a caller that notes the log's size
// first is not satisfied by an older entry. from must not exceed the number of messages; when it
// equals it, the range is empty and the result is false.
bool reported(const std::vector<std::string>& messages, std::size_t from, const std::string& text) {
    return std::any_of(messages.begin() + long(from), messages.end(),
                       [&](const std::string& m) { return m.find(text) != std::string::npos; });
}

TEST_P(GroupBoxTest, DefaultSetPutsTheFrameBelowTheTitle) {
    OvObject* g = make("GroupBox { width: 200; height: 120; title: \"Title\"; spacing: 6 }");
    // ASSERT and not EXPECT, because the reads that follow need an object and the test must stop
    // without one.
    ASSERT_TRUE(g);
    // The transparent title picture gives the label paddings of 10 on every side.
    for (const char* side : {"topPadding", "leftPadding", "rightPadding", "bottomPadding"})
        EXPECT_EQ(number(g, std::string("label.") + side), 10) << side;
    EXPECT_EQ(number(g, "label.width"), 200);
    EXPECT_EQ(number(g, "label.x"), 0);
    EXPECT_EQ(number(g, "label.y"), 0);
    EXPECT_EQ(number(g, "label.background.width"), 200);
    EXPECT_EQ(number(g, "label.background.height"), number(g, "label.height"));
    // The title term is the label's height plus the spacing of 6, and the frame and the content
    // are both placed from it. If the label were 30 high, h would be 36: a top padding of 46, the
    // frame at y 36 with a height of 84, and the content at y 46.
    const double h = number(g, "implicitLabelHeight") + 6;
    EXPECT_EQ(number(g, "implicitLabelWidth"), number(g, "label.implicitWidth"));
    EXPECT_EQ(number(g, "topPadding"), 10 + h);
    for (const char* side : {"leftPadding", "rightPadding", "bottomPadding"})
        EXPECT_EQ(number(g, side), 10) << side;
    // The frame moves down by h while topInset stays 0, so the shift has to be looked for in the
    // background's own y and height, not in the box's insets.
    for (const char* side : {"topInset", "leftInset", "rightInset", "bottomInset"})
        EXPECT_EQ(number(g, side), 0) << side;
    // The frame spans the width from the title term down to the bottom edge.
    EXPECT_EQ(number(g, "background.x"), 0);
    EXPECT_EQ(number(g, "background.y"), h);
    EXPECT_EQ(number(g, "background.width"), 200);
    EXPECT_EQ(number(g, "background.height"), 120 - h);
    EXPECT_EQ(number(g, "contentItem.y"), h + 10);
    EXPECT_EQ(shown(g, "label.color"), shown(g, "palette.windowText"));
    EXPECT_EQ(shown(g, "label.elide"), shown(g, "Text.ElideRight"));
}

TEST_P(GroupBoxTest, ImplicitSizeCountsContentAndTitle) {
    struct Case {
        const char* settings;
        double contentWidth, contentHeight;
    };
    // The first row leaves the width to the title or the picture, the second lets a large child
    // compete with the title, and the third sets a content size without any child.
    const Case cases[] = {
        {"", 0, 0},
        {"Item { implicitWidth: 300; implicitHeight: 50 }", 300, 50},
        {"contentWidth: 4; contentHeight: 1", 4, 1},
    };
    for (const Case& c : cases) {
        OvObject* g = make(std::string("GroupBox { title: \"A title that is rather long\"; ") +
                           c.settings + " }");
        ASSERT_TRUE(g) << c.settings;
        const double h = number(g, "implicitLabelHeight");
        // Three widths compete: the frame picture's 21, the content plus two paddings of 10, and
        // the title plus the same paddings. A child 300 wide therefore gives 320 unless the title
        // is wider than 300.
        EXPECT_EQ(number(g, "implicitWidth"),
                  std::max({21.0, c.contentWidth + 20, number(g, "implicitLabelWidth") + 20}))
            << c.settings;
        // In height the title is added to the content and does not compete with it, since it
        // stands above. With a label 30 high and a child 50 high the sum is 50 + 30 + 20 = 100. No
        // spacing is set here, so the label's height is the whole title term.
        EXPECT_EQ(number(g, "implicitHeight"), std::max(21.0, c.contentHeight + h + 20))
            << c.settings;
    }
    // A long title in a narrow box: the label is as wide as the box and elides.
    OvObject* narrow = make("GroupBox { width: 60; title: \"A title that is rather long\" }");
    ASSERT_TRUE(narrow);
    // The label takes its width from the box even when its text needs more; its implicit width
    // keeps the full length.
    EXPECT_EQ(number(narrow, "label.width"), 60);
    EXPECT_GT(number(narrow, "label.implicitWidth"), 60);
}

TEST_P(GroupBoxTest, TitleTermCountsWhileTheLabelHasAnImplicitWidth) {
    struct Case {
        const char* settings;
        bool titleTerm;
    };
    // The two plain items differ only in an implicit width of 1, which shows that the width
    // decides whether the title counts: a height of 30 alone is not enough.
    const Case cases[] = {
        {"title: \"Title\"", true},
        // The title picture's paddings alone give the label an implicit width.
        {"", true},
        {"label: null", false},
        {"label: Item { implicitHeight: 30 }", false},
        {"label: Item { implicitWidth: 1; implicitHeight: 30 }", true},
    };
    for (const Case& c : cases) {
        OvObject* g = make(std::string("GroupBox { width: 100; height: 100; spacing: 4; ") +
                           c.settings + " }");
        ASSERT_TRUE(g) << c.settings;
        // Without the title term the spacing of 4 goes too. The item of 1 by 30 gives h = 34, so a
        // top padding of 44 and a frame at y 34; the one without a width gives 10 and 0.
        const double h = c.titleTerm ? number(g, "implicitLabelHeight") + 4 : 0;
        EXPECT_EQ(number(g, "topPadding"), 10 + h) << c.settings;
        EXPECT_EQ(number(g, "background.y"), h) << c.settings;
    }
}

TEST_P(GroupBoxTest, PaddingsOfABackgroundOtherThanANinePatchImageAreZero) {
    // The last background declares a topPadding of 7 that still counts for nothing: having a
    // property of the right name does not make an item a source of paddings.
    for (const char* background : {"background: null", "background: Rectangle { }",
                                   "background: Item { property real topPadding: 7 }"}) {
        OvObject* g = make(std::string("GroupBox { title: \"T\"; ") + background + " }");
        ASSERT_TRUE(g) << background;
        // No spacing is set and the frame adds nothing, so the title's height is all that remains
        // of the top padding.
        EXPECT_EQ(number(g, "topPadding"), number(g, "implicitLabelHeight")) << background;
        for (const char* side : {"leftPadding", "rightPadding", "bottomPadding"})
            EXPECT_EQ(number(g, side), 0) << background << " " << side;
    }
}

TEST_P(GroupBoxTest, ReplacementFrameOverhangsByItsOwnInsets) {
    TemporaryFolder folder;
    // Insets of 4 on every side; the second frame has a bottom padding but no top padding.
    folder.copyDefault("tooltip-background.9.png", "groupbox-background.9.png");
    // The folder stands in for the default set, so the title picture has to be copied as well;
    // without it the label would lose its paddings of 10.
    folder.copyDefault("groupbox-title.9.png");
    TemporaryFolder uneven;
    uneven.copyDefault("drawer-background-top.9.png", "groupbox-background.9.png");
    uneven.copyDefault("groupbox-title.9.png");
    // The folders are listed by address so that the loop works on these two objects and makes no
    // copies.
    for (const TemporaryFolder* f : {&folder, &uneven}) {
        OvObject* g = make("GroupBox { width: 200; height: 120; title: \"T\"; Ostrel.path: \"" +
                           f->path + "\" }");
        ASSERT_TRUE(g);
        const double iL = number(g, "background.leftInset"), iT = number(g, "background.topInset");
        const double iR = number(g, "background.rightInset"),
                     iB = number(g, "background.bottomInset");
        const double top = number(g, "topPadding"), bottom = number(g, "bottomPadding");
        EXPECT_EQ(top, number(g, "background.topPadding") + number(g, "implicitLabelHeight"));
        EXPECT_EQ(bottom, number(g, "background.bottomPadding"));
        // The frame reaches beyond the box by its insets: with 4 on each side it starts at x -4
        // and is 208 wide in a box of 200.
        EXPECT_EQ(number(g, "background.x"), -iL) << f->path;
        EXPECT_EQ(number(g, "background.width"), 200 + iL + iR) << f->path;
        // Top minus bottom padding is the title's height plus the picture's top padding less its
        // bottom one. Equal paddings cancel and leave the title's height; with a bottom padding
        // alone, the frame starts higher by that amount.
        EXPECT_EQ(number(g, "background.y"), top - bottom - iT) << f->path;
        // Whatever the start, the lower edge lies below the box by the bottom inset, so the height
        // has to make up for every change of y.
        EXPECT_EQ(number(g, "background.y") + number(g, "background.height"), 120 + iB) << f->path;
        // The root's insets stay 0, so the implicit width counts the frame picture's whole width.
        EXPECT_EQ(number(g, "leftInset"), 0);
        EXPECT_EQ(number(g, "implicitBackgroundWidth"), number(g, "background.implicitWidth"));
    }
    // This box has no width or height set, which shows that the overhang does not depend on an
    // explicit size.
    OvObject* g = make("GroupBox { title: \"T\"; Ostrel.path: \"" + folder.path + "\" }");
    ASSERT_TRUE(g);
    EXPECT_EQ(number(g, "background.leftInset"), 4);
    EXPECT_EQ(number(g, "background.x"), -4);
}

TEST_P(GroupBoxTest, TitleLabelWithoutBackgroundReportsItsPaddings) {
    const std::size_t before = engine->messages().size();
    // The title picture the document removes is not made (its size bindings would read a parent
    // it never gets); the label's paddings read the missing picture.
    for (const char* side : {"topPadding", "leftPadding", "rightPadding", "bottomPadding"})
        expectReadOfNull("GroupBox.tev", side);
    OvObject* g = make("GroupBox { width: 100; title: \"T\"; label.background: null }");
    ASSERT_TRUE(g);
    EXPECT_EQ(object(g, "label.background"), nullptr);
    for (const char* side : {"topPadding", "leftPadding", "rightPadding", "bottomPadding"}) {
        EXPECT_TRUE(reported(engine->messages(), before,
                             std::string("Cannot read property '") + side + "' of null"))
            << side;
        EXPECT_EQ(number(g, std::string("label.") + side), 0) << side;
    }
    // The box itself still takes the title term and the frame's paddings.
    EXPECT_EQ(number(g, "topPadding"), 10 + number(g, "implicitLabelHeight"));
}

TEST_P(GroupBoxTest, BothImagesFollowTheGroupBoxsState) {
    struct Case {
        const char* settings;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"", {}},
        {"enabled: false", {"disabled"}},
        {"mirrored: true", {"mirrored"}},
        {"enabled: false; mirrored: true", {"disabled", "mirrored"}},
    };
    for (const Case& c : cases) {
        OvObject* g = make(std::string("GroupBox { title: \"T\"; ") + c.settings + " }");
        ASSERT_TRUE(g) << c.settings;
        for (const char* part : {"background", "label.background"}) {
            OvObject* image = object(g, part);
            // The words are compared as a list, so their order counts as well: disabled comes
            // before mirrored.
            EXPECT_EQ(activeWords(image), c.words) << c.settings << " " << part;
            // The default set holds only the files without state words.
            const std::string base =
                std::string(part) == "background" ? "groupbox-background" : "groupbox-title";
            EXPECT_EQ(pickedFile(image), base + ".9.png") << c.settings << " " << part;
        }
    }
}

} // namespace
