// A designer's folder (Ostrel.path) on a document's root reaches what its popups hold while they
// are open in the window's overlay: their content, the entries of a ComboBox's list made while
// the list is open, and the overlay pair.
#include "support.h"

#include <orva/gui/ovimagewriter.h>
#include <orva/sorn/ovsornanimationclock.h>
#include <orva/sorn/ovsornitem.h>
#include <orva/sorn/ovsornwindow.h>

#include <memory>

namespace {

class PopupFolderTest : public ButtonsTest {
protected:
    void SetUp() override {
        ButtonsTest::SetUp();
        // The folder's backgrounds of buttons and item delegates reach 10 out on the left.
        OvImage image(32, 22);
        for (int y = 1; y < 21; ++y)
            for (int x = 1; x < 31; ++x)
                image.setPixel(x, y, 0x808080ff);
        image.setPixel(16, 0, 0x000000ff);
        image.setPixel(0, 10, 0x000000ff);
        for (int x = 1; x <= 10; ++x)
            image.setPixel(x, 21, 0xff0000ff);
        for (int x = 15; x <= 20; ++x)
            image.setPixel(x, 21, 0x000000ff);
        for (const char* name : {"button-background.9.png", "itemdelegate-background.9.png"})
            ASSERT_TRUE(OvImageWriter::writePng(image, folder.path + name));
        for (const char* name : {"popup-overlay-modal.png", "drawer-overlay-modal.png",
                                 "popup-background.9.png", "combobox-popup.9.png"})
            folder.copyDefault(name);
        // The folder's overlays are for modal popups only.
        for (const char* base : {"popup-overlay", "drawer-overlay"})
            expectMessage(folder.stateWordsOnlyWarning(base, std::string(base) + ".png"));
    }
    void TearDown() override {
        ButtonsTest::TearDown();
        window.reset();
    }

    // The root item of `body` (the folder set on it) shown in a 400 x 300 window.
    OvObject* inWindow(const std::string& body) {
        OvObject* root = make("import OrvaSorn.Templates as T\nItem { width: 400; height: 300; "
                              "Ostrel.path: \"" +
                              folder.path + "\"\n" + body + " }");
        auto* item = ovobject_cast<OvSornItem*>(root);
        if (!item) return nullptr;
        window = std::make_unique<OvSornWindow>();
        window->setWidth(400);
        window->setHeight(300);
        item->setParentItem(window->contentItem());
        return root;
    }
    std::string fromFolder(const std::string& name) const { return "file://" + folder.path + name; }

    TemporaryFolder folder;
    std::unique_ptr<OvSornWindow> window;
};
BUTTONS_TEST_SUITE(PopupFolderTest);

// A Button's picture and the inset from its marks, in a popup or a drawer, open or not, and
// after its own style object is first read in the overlay.
TEST_P(PopupFolderTest, ButtonInAnOpenPopupKeepsTheRootsFolder) {
    expectMessage(folder.noFileWarning("drawer-background"));
    for (const char* popup : {"Popup", "Drawer"}) {
        OvObject* root =
            inWindow(std::string(popup) + " { id: p; width: 100; Button { id: b; text: \"B\" } }");
        ASSERT_TRUE(root) << popup;
        OvObject* b = object(root, "b");
        EXPECT_EQ(number(b, "leftInset"), -10) << popup;
        eval(root, "p.open()");
        OvSornAnimationClock::instance()->advance(1000);
        ASSERT_EQ(object(root, "p.popupItem.parent"), window->overlay()) << popup;
        EXPECT_EQ(shown(b, "Ostrel.path"), "\"" + folder.path + "\"") << popup;
        EXPECT_EQ(shown(b, "background.source"), fromFolder("button-background.9.png")) << popup;
        EXPECT_EQ(number(b, "leftInset"), -10) << popup;
        // A popup's own folder reaches its content, and taking it back the root's again.
        TemporaryFolder empty;
        const std::string own = std::string(popup) == "Popup" ? "popup" : "drawer";
        expectMessage(empty.noFileWarning("button-background"));
        expectMessage(empty.noFileWarning(own + "-background"));
        if (own == "drawer") expectMessage(empty.noFileWarning("drawer-overlay")); // it is modal
        set(object(root, "p"), "Ostrel.path", "\"" + empty.path + "\"");
        EXPECT_EQ(pickedFile(object(b, "background")), "") << popup;
        EXPECT_EQ(number(b, "leftInset"), 0) << popup;
        set(object(root, "p"), "Ostrel.path", "\"" + folder.path + "\"");
        EXPECT_EQ(number(b, "leftInset"), -10) << popup;
        eval(root, "p.close()");
        OvSornAnimationClock::instance()->advance(1000);
        EXPECT_EQ(shown(b, "background.source"), fromFolder("button-background.9.png")) << popup;
    }
}

// Entries made while the list is open, and those made before, take the root's folder.
TEST_P(PopupFolderTest, ComboBoxEntriesMadeWhileTheListIsOpenKeepTheRootsFolder) {
    for (const char* base : {"combobox-background", "combobox-indicator", "scrollindicator-handle"})
        expectMessage(folder.noFileWarning(base));
    OvObject* root = inWindow("ComboBox { id: c; width: 200; model: 1 }");
    ASSERT_TRUE(root);
    eval(root, "c.popup.open()");
    ASSERT_EQ(object(root, "c.popup.popupItem.parent"), window->overlay());
    set(object(root, "c"), "model", "3");
    ASSERT_EQ(number(root, "c.popup.contentItem.count"), 3);
    for (int i = 0; i < 3; ++i) {
        OvObject* entry = object(root, "c.popup.contentItem.itemAt(" + std::to_string(i) + ")");
        ASSERT_TRUE(entry) << i;
        EXPECT_EQ(shown(entry, "background.source"), fromFolder("itemdelegate-background.9.png"))
            << i;
        EXPECT_EQ(number(entry, "leftInset"), -10) << i;
    }
    EXPECT_EQ(shown(root, "c.popup.background.source"), fromFolder("combobox-popup.9.png"));
}

// The overlay pair is the popup's: its items take the folder the popup takes.
TEST_P(PopupFolderTest, OverlayPairTakesThePopupsFolder) {
    expectMessage(folder.noFileWarning("drawer-background"));
    for (const char* popup : {"Popup { id: p; modal: true }", "Drawer { id: p; width: 100 }"}) {
        OvObject* root = inWindow(popup);
        ASSERT_TRUE(root) << popup;
        eval(root, "p.open()");
        OvSornAnimationClock::instance()->advance(1000);
        const std::vector<OvSornItem*> layer = window->overlay()->childItems();
        ASSERT_EQ(layer.size(), 2u) << popup;
        const std::string prefix = std::string(popup).rfind("Drawer", 0) == 0 ? "drawer" : "popup";
        EXPECT_EQ(shown(layer[0], "source"), fromFolder(prefix + "-overlay-modal.png")) << popup;
    }
}

} // namespace
