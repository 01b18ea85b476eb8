// An application's own image folder that lacks a picture: the item shows nothing and reports
// no size, paddings or insets, and each control sizes itself from what remains.
#include "support.h"

namespace {

class ContainersImageFolderTest : public ButtonsTest {};
BUTTONS_TEST_SUITE(ContainersImageFolderTest);

const char* const sides[] = {"topPadding", "leftPadding", "rightPadding", "bottomPadding",
                             "topInset",   "leftInset",   "rightInset",   "bottomInset"};

TEST_P(ContainersImageFolderTest, ContainersWithoutTheirPictureTakeTheContentSize) {
    TemporaryFolder folder; // holds nothing at all
    for (const char* base : {"frame-background", "pane-background", "toolbar-background"})
        expectMessage(folder.noFileWarning(base));
    for (const char* type : {"Frame", "Pane", "ToolBar"}) {
        OvObject* p = make(std::string(type) + " { Ostrel.path: \"" + folder.path +
                           "\"; Item { implicitWidth: 30; implicitHeight: 5 } }");
        ASSERT_TRUE(p) << type;
        EXPECT_EQ(pickedFile(object(p, "background")), "") << type;
        for (const char* side : sides)
            EXPECT_EQ(number(p, side), 0) << type << " " << side;
        EXPECT_EQ(number(p, "implicitWidth"), 30) << type;
        EXPECT_EQ(number(p, "implicitHeight"), 5) << type;
    }
}

TEST_P(ContainersImageFolderTest, GroupBoxWithoutTitleOrFramePicture) {
    TemporaryFolder noTitle, noFrame;
    noTitle.copyDefault("groupbox-background.9.png");
    noFrame.copyDefault("groupbox-title.9.png");
    expectMessage(noTitle.noFileWarning("groupbox-title"));
    expectMessage(noFrame.noFileWarning("groupbox-background"));
    // Without the title picture the title has no margin: the term is the text's height.
    OvObject* g =
        make("GroupBox { width: 200; height: 100; spacing: 5; title: \"T\"; Ostrel.path: \"" +
             noTitle.path + "\" }");
    ASSERT_TRUE(g);
    EXPECT_EQ(number(g, "label.leftPadding"), 0);
    EXPECT_EQ(number(g, "implicitLabelHeight"), number(g, "label.implicitHeight"));
    const double text = number(g, "implicitLabelHeight");
    EXPECT_EQ(number(g, "topPadding"), 10 + text + 5);
    EXPECT_EQ(number(g, "background.y"), text + 5);
    // Without the frame picture the paddings are the title term alone; the frame still runs
    // from the title term to the bottom edge.
    OvObject* f =
        make("GroupBox { width: 200; height: 100; spacing: 5; title: \"T\"; Ostrel.path: \"" +
             noFrame.path + "\" }");
    ASSERT_TRUE(f);
    const double h = number(f, "implicitLabelHeight") + 5;
    EXPECT_EQ(number(f, "label.leftPadding"), 10);
    EXPECT_EQ(number(f, "topPadding"), h);
    for (const char* side : {"leftPadding", "rightPadding", "bottomPadding"})
        EXPECT_EQ(number(f, side), 0) << side;
    EXPECT_EQ(number(f, "background.y"), h);
    EXPECT_EQ(number(f, "background.height"), 100 - h);
}

TEST_P(ContainersImageFolderTest, SeparatorWithoutItsLineIsEmpty) {
    TemporaryFolder folder;
    for (const char* base : {"menuseparator-separator", "toolseparator-separator"})
        expectMessage(folder.noFileWarning(base));
    for (const char* type : {"MenuSeparator", "ToolSeparator"}) {
        OvObject* s = make(std::string(type) + " { Ostrel.path: \"" + folder.path + "\" }");
        ASSERT_TRUE(s) << type;
        EXPECT_EQ(pickedFile(object(s, "contentItem")), "") << type;
        EXPECT_EQ(number(s, "implicitWidth"), 0) << type;
        EXPECT_EQ(number(s, "implicitHeight"), 0) << type;
    }
}

} // namespace
