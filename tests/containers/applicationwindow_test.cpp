// ApplicationWindow: the background that covers the window and follows its activation, and the
// header, footer and content between them.
#include "support.h"

#include <orva/sorn/ovsornwindow.h>

namespace {

// Adds a way to switch a window's active state to the shared ButtonsTest fixture. The object given
// to activate() must be an OvSornWindow, because the result of the cast is used directly.
class ApplicationWindowTest : public ButtonsTest {
protected:
    static void activate(OvObject* window, bool active) {
        ovobject_cast<OvSornWindow*>(window)->setActive(active);
    }
};
BUTTONS_TEST_SUITE(ApplicationWindowTest);

TEST_P(ApplicationWindowTest, BackgroundCoversTheWindowAndFollowsItsSize) {
    OvObject* w = make("ApplicationWindow { width: 400; height: 300 }");
    ASSERT_TRUE(w);
    OvObject* background = object(w, "background");
    EXPECT_EQ(pickedFile(background), "applicationwindow-background.png");
    EXPECT_EQ(number(w, "background.x"), 0);
    EXPECT_EQ(number(w, "background.width"), 400);
    EXPECT_EQ(number(w, "background.height"), 300);
    // A negative z keeps the background behind the window's content.
    EXPECT_LT(number(w, "background.z"), 0);
    set(w, "width", "640");
    set(w, "height", "90");
    // Width and height are changed after creation, so the background has to follow them and not
    // just copy the first size.
    EXPECT_EQ(number(w, "background.width"), 640);
    EXPECT_EQ(number(w, "background.height"), 90);
    // The window sets no size, paddings or insets of its own.
    EXPECT_EQ(number(w, "implicitWidth"), 0);
}

TEST_P(ApplicationWindowTest, ActiveFollowsWhichWindowIsActive) {
    OvObject* a = make("ApplicationWindow { width: 10; height: 10 }");
    OvObject* b = make("ApplicationWindow { width: 10; height: 10 }");
    ASSERT_TRUE(a && b);
    activate(a, true);
    EXPECT_EQ(activeWords(object(a, "background")), std::vector<std::string>{"active"});
    EXPECT_EQ(activeWords(object(b, "background")), std::vector<std::string>{});
    // Only b is told anything here, yet a must lose the word "active": activating one window takes
    // it from the other.
    activate(b, true);
    EXPECT_EQ(activeWords(object(a, "background")), std::vector<std::string>{});
    EXPECT_EQ(activeWords(object(b, "background")), std::vector<std::string>{"active"});
    activate(a, true);
    EXPECT_EQ(activeWords(object(a, "background")), std::vector<std::string>{"active"});
    // No variant of the word exists: the base file stays.
    EXPECT_EQ(pickedFile(object(a, "background")), "applicationwindow-background.png");
}

TEST_P(ApplicationWindowTest, ContentLiesBetweenHeaderAndFooter) {
    // The header gets its height of 40 from the item inside it. The footer is an empty ToolBar and
    // has whatever height the style gives it.
    OvObject* w =
        make("import OrvaSorn.Templates as T\nApplicationWindow { width: 400; height: 300\n"
             "header: ToolBar { Item { implicitHeight: 40 } }\n"
             "footer: ToolBar { }\n"
             "Item { id: child } }");
    ASSERT_TRUE(w);
    EXPECT_EQ(shown(w, "header.position"), shown(w, "T.ToolBar.Header"));
    EXPECT_EQ(shown(w, "footer.position"), shown(w, "T.ToolBar.Footer"));
    // The bar's place in the window reaches its background as a state word.
    EXPECT_EQ(activeWords(object(w, "footer.background")), std::vector<std::string>{"footer"});
    EXPECT_EQ(number(w, "header.y"), 0);
    EXPECT_EQ(number(w, "header.width"), 400);
    EXPECT_EQ(number(w, "header.height"), 40);
    // The footer is 32 high, so it starts at 300 - 32 = 268, and the content between the bars gets
    // 300 - 40 - 32 = 228.
    EXPECT_EQ(number(w, "footer.y"), 268);
    // An item declared directly in the window becomes a child of contentItem, so it moves with the
    // area between the bars.
    EXPECT_EQ(object(w, "child.parent"), object(w, "contentItem"));
    EXPECT_EQ(number(w, "contentItem.y"), 40);
    EXPECT_EQ(number(w, "contentItem.height"), 228);
    set(w, "height", "200");
    // At a height of 200 the footer moves up to 168 and the content shrinks to 168 - 40 = 128.
    EXPECT_EQ(number(w, "footer.y"), 168);
    EXPECT_EQ(number(w, "contentItem.height"), 128);
    // Without a header the content starts at the top.
    set(w, "header", "null");
    // The content takes over the 40 pixels of the removed header and now runs from 0 to the footer
    // at 168.
    EXPECT_EQ(number(w, "contentItem.y"), 0);
    EXPECT_EQ(number(w, "contentItem.height"), 168);
}

TEST_P(ApplicationWindowTest, AFolderWithoutThePictureShowsNothing) {
    TemporaryFolder folder;
    expectMessage(folder.noFileWarning("applicationwindow-background"));
    OvObject* w =
        make("ApplicationWindow { width: 100; height: 80; Ostrel.path: \"" + folder.path + "\" }");
    ASSERT_TRUE(w);
    EXPECT_EQ(pickedFile(object(w, "background")), "");
    EXPECT_EQ(number(w, "background.width"), 100);
    EXPECT_EQ(number(w, "background.implicitWidth"), 0);
}

} // namespace
