// ScrollView: its two bars along the edges, shown together, the content in its flickable, and
// the background built from the image folder's path rather than its URL.
#include "support.h"

#include <orva/sorn/ovsornanimationclock.h>

namespace {

class ScrollViewTest : public ButtonsTest {};
BUTTONS_TEST_SUITE(ScrollViewTest);

TEST_P(ScrollViewTest, BarsLieAlongTheEdgesAndOverlapInTheCorner) {
    for (bool mirrored : {false, true}) {
        OvObject* v = make(std::string("import OrvaSorn.Templates as T\nScrollView { width: 300; "
                                       "height: 200; mirrored: ") +
                           (mirrored ? "true" : "false") +
                           "\nItem { implicitWidth: 600; implicitHeight: 1000 } }");
        ASSERT_TRUE(v);
        OvObject* vertical = object(v, "T.ScrollBar.vertical");
        OvObject* horizontal = object(v, "T.ScrollBar.horizontal");
        ASSERT_TRUE(vertical && horizontal);
        // The bars are children of the view and not of its flickable, so their positions count
        // from the view's corner and do not move with the content.
        EXPECT_EQ(object(vertical, "parent"), v);
        EXPECT_EQ(object(horizontal, "parent"), v);
        const double bar = number(vertical, "width"), thick = number(horizontal, "height");
        EXPECT_GT(bar, 0);
        // Mirroring moves the vertical bar to the left edge; the horizontal one has the same place
        // in both rounds.
        EXPECT_EQ(number(vertical, "x"), mirrored ? 0 : 300 - bar) << mirrored;
        EXPECT_EQ(number(vertical, "y"), 0);
        // The full height here and the full width below: neither bar makes room for the other, so
        // both cover the corner where they meet.
        EXPECT_EQ(number(vertical, "height"), 200);
        EXPECT_EQ(number(horizontal, "x"), 0);
        EXPECT_EQ(number(horizontal, "y"), 200 - thick);
        EXPECT_EQ(number(horizontal, "width"), 300);
        // The content lies in the flickable, which scrolls over its size.
        EXPECT_EQ(number(v, "contentWidth"), 600);
        EXPECT_EQ(number(v, "contentHeight"), 1000);
        EXPECT_EQ(number(v, "implicitWidth"), 600);
        EXPECT_EQ(number(v, "contentItem.contentHeight"), 1000);
        // A bar's size is the visible share of the content: 200 of 1000 in height, and 300 of 600
        // in width for the other bar.
        EXPECT_EQ(number(vertical, "size"), 0.2);
        EXPECT_EQ(number(horizontal, "size"), 0.5);
    }
}

TEST_P(ScrollViewTest, PaddingsOfAReplacementPictureShortenTheBarsButNotTheirEdges) {
    TemporaryFolder folder;
    // A folder given as URL text; its picture has paddings of 10.
    folder.copyDefault("frame-background.9.png", "scrollview-background.9.png");
    // The background reads the text; Ostrel.url, which the other images read, takes it for a
    // file name relative to the working folder.
    expectMessage("/file:" + folder.path + " does not exist (set by Ostrel.path: \"file://" +
                  folder.path + "\" on ScrollView)");
    OvObject* v = make("import OrvaSorn.Templates as T\nScrollView { width: 300; height: 200; "
                       "Ostrel.path: \"file://" +
                       folder.path + "\" }");
    ASSERT_TRUE(v);
    EXPECT_EQ(pickedFile(object(v, "background")), "scrollview-background.9.png");
    EXPECT_EQ(number(v, "topPadding"), 10);
    OvObject* vertical = object(v, "T.ScrollBar.vertical");
    OvObject* horizontal = object(v, "T.ScrollBar.horizontal");
    ASSERT_TRUE(vertical && horizontal);
    EXPECT_EQ(number(vertical, "y"), 10);
    EXPECT_EQ(number(vertical, "height"), 180);
    EXPECT_EQ(number(vertical, "x"), 300 - number(vertical, "width"));
    EXPECT_EQ(number(horizontal, "x"), 10);
    EXPECT_EQ(number(horizontal, "width"), 280);
    EXPECT_EQ(number(horizontal, "y"), 200 - number(horizontal, "height"));
}

TEST_P(ScrollViewTest, ScrollingOneWayShowsBothBarsTogether) {
    OvObject* v = make("import OrvaSorn.Templates as T\nScrollView { width: 300; height: 200\n"
                       "Item { implicitWidth: 600; implicitHeight: 1000 } }");
    ASSERT_TRUE(v);
    EXPECT_EQ(shown(v, "T.ScrollBar.vertical.active"), "false");
    set(v, "contentItem.contentY", "100");
    // The position is a share of the content as well: 100 of 1000.
    EXPECT_EQ(number(v, "T.ScrollBar.vertical.position"), 0.1);
    EXPECT_EQ(shown(v, "T.ScrollBar.vertical.active"), "true");
    // contentX has not changed, so this bar is active only because the other one is.
    EXPECT_EQ(shown(v, "T.ScrollBar.horizontal.active"), "true");
    // The move was a single step, so one tick of the clock ends the activity; the checks for
    // active bars must come before it.
    OvSornAnimationClock::instance()->advance(16);
    EXPECT_EQ(shown(v, "T.ScrollBar.vertical.active"), "false");
    EXPECT_EQ(shown(v, "T.ScrollBar.horizontal.active"), "false");
}

TEST_P(ScrollViewTest, BackgroundIsThePathAndTheBaseName) {
    OvObject* v = make("ScrollView { }");
    ASSERT_TRUE(v);
    // Joining the source to an empty string makes it text, so that === compares text with text.
    EXPECT_EQ(shown(v, "'' + background.source === Ostrel.url + 'scrollview-background.9.png'"),
              "false"); // no such picture: the selector finds none
    EXPECT_EQ(pickedFile(object(v, "background")), "");
    // With neither a picture nor content, nothing gives the view a padding or a size.
    for (const char* p : {"topPadding", "leftPadding", "implicitWidth", "implicitHeight"})
        EXPECT_EQ(number(v, p), 0) << p;
    OvObject* words = make("ScrollView { enabled: false; mirrored: true }");
    ASSERT_TRUE(words);
    // The words follow the view's state even when no picture is found, and the comparison includes
    // their order.
    EXPECT_EQ(activeWords(object(words, "background")),
              (std::vector<std::string>{"disabled", "mirrored"}));
}

} // namespace
