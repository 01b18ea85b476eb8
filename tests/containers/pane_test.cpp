// Frame, Pane and ToolBar: sizes from the content size, paddings and insets from the
// background, the tool bar's header and footer pictures, and what the content size follows.
#include "support.h"

#include <cmath>

namespace {

class PaneTest : public ButtonsTest {};
BUTTONS_TEST_SUITE(PaneTest);

const char* const sides[] = {"topPadding", "leftPadding", "rightPadding", "bottomPadding",
                             "topInset",   "leftInset",   "rightInset",   "bottomInset"};

// The import gives the alias T that settings such as T.ToolBar.Footer need. Empty content is
// allowed and makes a control with nothing set.
std::string withContent(const char* type, const std::string& content) {
    return "import OrvaSorn.Templates as T\n" + std::string(type) + " { " + content + " }";
}

TEST_P(PaneTest, ImplicitSizeIsTheLargerOfBackgroundAndContentSize) {
    struct Case {
        const char* type;
        const char* content;
        double padding, width, height;
    };
    // Each axis takes the larger value by itself. A child of 30 by 5 in a pane gives 30 + 20 = 50
    // and 5 + 20 = 25, both above 21. A child of 120 by 20 in a tool bar takes its width from the
    // child but keeps the picture's height of 32.
    const Case cases[] = {
        // Frame and pane: a 21 x 21 picture with paddings of 10.
        {"Frame", "", 10, 21, 21},
        {"Pane", "", 10, 21, 21},
        {"Frame", "Item { implicitWidth: 30; implicitHeight: 5 }", 10, 50, 25},
        {"Pane", "Item { implicitWidth: 30; implicitHeight: 5 }", 10, 50, 25},
        // Tool bar: a plain 1 x 32 picture without marks.
        {"ToolBar", "", 0, 1, 32},
        {"ToolBar", "Item { implicitWidth: 120; implicitHeight: 40 }", 0, 120, 40},
        {"ToolBar", "Item { implicitWidth: 120; implicitHeight: 20 }", 0, 120, 32},
        // Two children give no content size; a set one counts whatever the children.
        {"Pane", "Item { implicitWidth: 30 } Item { implicitWidth: 60 }", 10, 21, 21},
        {"Pane",
         "contentWidth: 100; contentHeight: 3; Item { implicitWidth: 30 } Item { implicitWidth: 60 "
         "}",
         10, 120, 23},
        // The content item's own implicit size comes first.
        {"Frame",
         "contentItem: Item { implicitWidth: 40; implicitHeight: 2; Item { implicitWidth: 90 } }",
         10, 60, 22},
        {"Frame", "contentItem: Item { Item { implicitWidth: 90; implicitHeight: 8 } }", 10, 110,
         28},
    };
    for (const Case& c : cases) {
        OvObject* p = make(withContent(c.type, c.content));
        ASSERT_TRUE(p) << c.type << " " << c.content;
        const std::string what = std::string(c.type) + " { " + c.content + " }";
        // One loop covers both groups of names: those containing Inset must be 0, and the others
        // must equal the row's padding.
        for (const char* side : sides)
            EXPECT_EQ(number(p, side),
                      std::string(side).find("Inset") == std::string::npos ? c.padding : 0)
                << what << " " << side;
        EXPECT_EQ(number(p, "implicitWidth"), c.width) << what;
        EXPECT_EQ(number(p, "implicitHeight"), c.height) << what;
    }
}

TEST_P(PaneTest, ContentSizeFollowsTheOnlyChildUntilSetAndAgainAfterAReset) {
    // The item extra starts outside the pane, so its width of 500 plays no part until it is moved
    // into the content item below.
    OvObject* root =
        make("Item { Pane { id: p; Item { id: child; implicitWidth: 30; implicitHeight: 5 } }\n"
             "Item { id: extra; implicitWidth: 500 } }");
    ASSERT_TRUE(root);
    OvObject* p = object(root, "p");
    set(object(root, "child"), "implicitWidth", "70");
    // The child's new width passes through in two steps: the content width becomes 70, and the
    // implicit width adds paddings of 10 on both sides to give 90.
    EXPECT_EQ(number(p, "contentWidth"), 70);
    EXPECT_EQ(number(p, "implicitWidth"), 90);
    set(p, "contentWidth", "12");
    set(object(root, "child"), "implicitWidth", "80");
    // A content width that has been set hides the child's change to 80, so the implicit width is
    // 12 + 20 = 32.
    EXPECT_EQ(number(p, "contentWidth"), 12);
    EXPECT_EQ(number(p, "implicitWidth"), 32);
    set(p, "contentWidth", "undefined");
    // Assigning undefined resets the property. It takes up the child's present width of 80, which
    // was set while the fixed value was in force, and not the 70 from before.
    EXPECT_EQ(number(p, "contentWidth"), 80);
    EXPECT_EQ(number(p, "implicitWidth"), 100);
    // A second child leaves no content size; with the first gone the second gives it.
    set(object(root, "extra"), "parent", "p.contentItem");
    // With a content width of 0 the paddings alone make 20, so the picture's 21 decides.
    EXPECT_EQ(number(p, "contentWidth"), 0);
    EXPECT_EQ(number(p, "implicitWidth"), 21);
    set(object(root, "child"), "parent", "null");
    // The remaining child has an implicit width of 500 but no height, so each axis is taken from
    // it separately.
    EXPECT_EQ(number(p, "contentWidth"), 500);
    EXPECT_EQ(number(p, "contentHeight"), 0);
}

TEST_P(PaneTest, ChildrenLieInTheContentItemPlacedByThePaddings) {
    OvObject* root = make("Item { Frame { id: f; width: 200; height: 100; Item { id: a } Item { "
                          "id: b } }\nItem { id: other } }");
    ASSERT_TRUE(root);
    OvObject* f = object(root, "f");
    // Children written inside the frame get the content item as their parent, not the frame, which
    // is why the paddings move them.
    EXPECT_EQ(object(root, "a.parent"), object(f, "contentItem"));
    EXPECT_EQ(shown(f, "contentChildren"), "[OvSornItem, OvSornItem]");
    // The paddings of 10 are taken off each side: 200 - 20 = 180 wide and 100 - 20 = 80 high.
    EXPECT_EQ(number(f, "contentItem.x"), 10);
    EXPECT_EQ(number(f, "contentItem.width"), 180);
    EXPECT_EQ(number(f, "contentItem.height"), 80);
    // A new content item takes the children along and is placed in its turn.
    set(f, "contentItem", "other");
    EXPECT_EQ(object(root, "a.parent"), object(root, "other"));
    EXPECT_EQ(object(root, "b.parent"), object(root, "other"));
    EXPECT_EQ(shown(f, "contentChildren"), "[OvSornItem, OvSornItem]");
    // This item had no size of its own, so the 180 shows that the frame has laid it out as its
    // content item.
    EXPECT_EQ(number(root, "other.width"), 180);
}

TEST_P(PaneTest, ToolBarPictureFollowsItsPosition) {
    // A tool bar without a position counts as a header. The order of the words is part of the
    // check: the position word stands between disabled and mirrored. The picked file is the same
    // for both positions.
    const StateCase cases[] = {
        {"ToolBar", "", {"header"}, "toolbar-background.png"},
        {"ToolBar", "position: T.ToolBar.Header", {"header"}, "toolbar-background.png"},
        {"ToolBar", "position: T.ToolBar.Footer", {"footer"}, "toolbar-background.png"},
        {"ToolBar",
         "position: T.ToolBar.Footer; enabled: false; mirrored: true",
         {"disabled", "footer", "mirrored"},
         "toolbar-background.png"},
        {"Frame", "mirrored: true", {"mirrored"}, "frame-background.9.png"},
        {"Pane", "enabled: false", {"disabled"}, "pane-background.9.png"},
    };
    for (const StateCase& c : cases) {
        OvObject* control = make(withContent(c.type, c.settings));
        ASSERT_TRUE(control) << c.type << " " << c.settings;
        OvObject* image = object(control, "background");
        EXPECT_EQ(activeWords(image), c.words) << c.type << " " << c.settings;
        EXPECT_EQ(pickedFile(image), c.file) << c.type << " " << c.settings;
    }
    OvObject* bar = make(withContent("ToolBar", ""));
    ASSERT_TRUE(bar);
    set(bar, "position", "T.ToolBar.Footer");
    // When the position changes on a living tool bar, footer replaces header and is not added
    // beside it.
    EXPECT_EQ(activeWords(object(bar, "background")), std::vector<std::string>{"footer"});
}

TEST_P(PaneTest, WithoutBackgroundTheContentSizeIsTheImplicitSize) {
    for (const char* type : {"Frame", "Pane", "ToolBar"}) {
        OvObject* p = make(
            withContent(type, "background: null; Item { implicitWidth: 30; implicitHeight: 5 }"));
        ASSERT_TRUE(p) << type;
        for (const char* side : sides)
            EXPECT_EQ(number(p, side), 0) << type << " " << side;
        // With no background there is neither a padding to add nor a minimum size, so 30 by 5
        // comes through as it is; with their pictures, Frame and Pane would report 50 by 25.
        EXPECT_EQ(number(p, "implicitWidth"), 30) << type;
        EXPECT_EQ(number(p, "implicitHeight"), 5) << type;
    }
    OvObject* p = make(withContent("Pane", "Item { implicitWidth: NaN; implicitHeight: 5 }"));
    ASSERT_TRUE(p);
    // The child's NaN reaches the implicit width and is not dropped in favour of the picture's 21.
    // It has to be tested with isnan because NaN is not equal to itself. The height is worked out
    // separately and stays 5 + 20 = 25.
    EXPECT_TRUE(std::isnan(number(p, "implicitWidth")));
    EXPECT_EQ(number(p, "implicitHeight"), 25);
}

} // namespace
