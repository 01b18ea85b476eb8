// Popup and the overlay pair: sizes and paddings from the background picture, the template's
// paddings without one, and the item the window's overlay shows behind an open popup.
#include "support.h"

#include <orva/sorn/ovsornitem.h>
#include <orva/sorn/ovsornwindow.h>
#include <orva/templates/ovsornpopup.h>

namespace {

// Popups are built from markup, alone for sizes and paddings or inside a window for everything
// that needs an overlay, a pointer or a key. Opening a popup puts its item into the window's
// overlay, with a dimmer beneath it when it is modal or dimmed, and closing takes both out again.
// The later tests send presses, releases and keys to the window and watch which popups close and
// whether the event goes on to what lies below. Stacking follows the order of opening, so the
// order of the open calls matters there.
OvSornPopup* popup(OvObject* object) {
    return ovobject_cast<OvSornPopup*>(object);
}

// The items the window's overlay holds, bottom to top.
std::vector<OvSornItem*> layer(OvObject* overlay) {
    // An object that is no item gives an empty list. The result is a copy taken at the time of the
    // call, so the tests call this again after each change to the popup.
    auto* item = ovobject_cast<OvSornItem*>(overlay);
    return item ? item->childItems() : std::vector<OvSornItem*>{};
}

class PopupTest : public ButtonsTest {
protected:
    // A popup with `settings` in a 400 x 300 window; returns the window.
    OvObject* inWindow(const std::string& settings) {
        // The popup starts closed unless the settings say visible: true. Its id p can be looked up
        // from the returned window.
        return make("import OrvaSorn.Templates as T\nApplicationWindow { width: 400; height: 300\n"
                    "Popup { id: p; " +
                    settings + " } }");
    }
};
BUTTONS_TEST_SUITE(PopupTest);

TEST_P(PopupTest, EmptyPopupPlacesItsContentInThePicturesContentBox) {
    OvObject* p = make("Popup {}");
    ASSERT_TRUE(p);
    // The 43 x 33 panel less its insets of 6 outweighs the paddings (15 + 15, 10 + 10).
    EXPECT_EQ(number(p, "implicitWidth"), 31);
    // The height works like the width: 33 - 6 - 6 = 21 is just more than the paddings' 20, so the
    // picture decides.
    EXPECT_EQ(number(p, "implicitHeight"), 21);
    for (const char* side : {"leftPadding", "rightPadding"})
        EXPECT_EQ(number(p, side), 15) << side;
    for (const char* side : {"topPadding", "bottomPadding"})
        EXPECT_EQ(number(p, side), 10) << side;
    for (const char* side : {"topInset", "leftInset", "rightInset", "bottomInset"})
        EXPECT_EQ(number(p, side), -6) << side;
    set(p, "width", "200");
    set(p, "height", "100");
    // The background reaches 6 beyond the box; the content starts 15 and 10 inside it, where
    // the picture's content box begins (21 and 16 from the picture's edge).
    EXPECT_EQ(number(p, "background.x"), -6);
    // 200 plus the 6 it reaches out on either side.
    EXPECT_EQ(number(p, "background.width"), 212);
    EXPECT_EQ(number(p, "contentItem.x"), 15);
    EXPECT_EQ(number(p, "contentItem.y"), 10);
    // The difference is worked out in the script: 15 - (-6) = 21.
    EXPECT_EQ(number(p, "contentItem.x - background.x"), 21);
    EXPECT_EQ(number(p, "availableWidth"), 170);
    EXPECT_EQ(pickedFile(object(p, "background")), "popup-background.9.png");
}

TEST_P(PopupTest, ContentSizeGrowsThePopupBeyondThePicture) {
    OvObject* p = make("Popup { Item { implicitWidth: 100; implicitHeight: 40 } }");
    ASSERT_TRUE(p);
    EXPECT_EQ(number(p, "contentWidth"), 100);
    // The content's 100 plus 15 + 15 is more than the picture's 31, so the content decides; in
    // height, 40 + 10 + 10 = 60 is more than 21.
    EXPECT_EQ(number(p, "implicitWidth"), 130);
    EXPECT_EQ(number(p, "implicitHeight"), 60);
}

TEST_P(PopupTest, WithoutBackgroundThePaddingsAreTheTemplatesAndTheInsetsZero) {
    for (const char* settings : {"background: null", "padding: 4; background: null"}) {
        OvObject* p = make(std::string("Popup { ") + settings + " }");
        ASSERT_TRUE(p) << settings;
        // The expected padding is taken from the settings text: the word appears in the second
        // string alone, which asks for 4.
        const double padding = std::string(settings).find("padding") != std::string::npos ? 4 : 0;
        for (const char* side : {"topPadding", "leftPadding", "rightPadding", "bottomPadding"})
            EXPECT_EQ(number(p, side), padding) << settings << " " << side;
        for (const char* side : {"topInset", "leftInset", "rightInset", "bottomInset"})
            EXPECT_EQ(number(p, side), 0) << settings << " " << side;
        // With neither picture nor content, the two paddings are all that is left: 0 in the first
        // case, 8 in the second.
        EXPECT_EQ(number(p, "implicitWidth"), 2 * padding) << settings;
    }
}

// A popup's forwarded properties are its popup item's: what follows them (bindings made after
// the popup, other connections) hears of each change the item makes once, for a Dialog's own
// forwarded properties too.
TEST_P(PopupTest, ForwardedPropertiesTellTheirFollowersOfEachChangeOnce) {
    OvObject* root = make("Item {\n    property real followed: p.contentWidth\n"
                          "    property string title: d.title\n"
                          "    Popup { id: p }\n    Dialog { id: d }\n}");
    ASSERT_TRUE(root);
    OvSornPopup* p = popup(object(root, "p"));
    OvSornPopup* d = popup(object(root, "d"));
    ASSERT_TRUE(p && d);
    int calls = 0;
    const int signal = p->metaObject()->indexOfSignal("contentWidthForwarded");
    ASSERT_GE(signal, 0);
    for (int i = 0; i < 2; ++i)
        OvObject::connect(p, signal, p, [&calls](void**) { ++calls; });

    auto write = [](OvObject* o, const char* name, const void* value) {
        OvMetaObject::writeProperty(o, o->metaObject()->indexOfProperty(name), value);
    };
    const double width = 77;
    write(p->popupItem(), "contentWidth", &width);
    EXPECT_EQ(number(root, "followed"), 77);
    EXPECT_EQ(number(root, "p.contentWidth"), 77);
    EXPECT_EQ(calls, 2);
    const OvString title(u"Renamed");
    write(d->popupItem(), "title", &title);
    EXPECT_EQ(shown(root, "title"), "\"Renamed\"");
}

TEST_P(PopupTest, BackgroundWordsFollowModalAndDim) {
    struct Case {
        const char* settings;
        // The order counts in the comparison: modal comes before dim.
        std::vector<std::string> words;
    };
    // Setting modal brings dim along unless dim is set to false, while dim by itself does not make
    // the popup modal.
    const Case cases[] = {
        {"", {}},
        {"modal: true", {"modal", "dim"}},
        {"modal: true; dim: false", {"modal"}},
        {"dim: true", {"dim"}},
    };
    for (const Case& c : cases) {
        OvObject* p = make(std::string("Popup { ") + c.settings + " }");
        ASSERT_TRUE(p) << c.settings;
        OvObject* image = object(p, "background");
        EXPECT_EQ(activeWords(image), c.words) << c.settings;
        // The active words change nothing here, as the plain picture is picked in all four cases.
        EXPECT_EQ(pickedFile(image), "popup-background.9.png") << c.settings;
    }
}

TEST_P(PopupTest, OpenPopupLiesInTheWindowsOverlayAboveItsDimmer) {
    struct Case {
        const char* settings;
        const char* dimmer; // the picked file, or "" for none
    };
    // Turning dim off does not take the dimmer from a modal popup: the third case still shows the
    // modal picture.
    const Case cases[] = {
        {"modal: true", "popup-overlay-modal.png"},
        {"dim: true", "popup-overlay.png"},
        {"modal: true; dim: false", "popup-overlay-modal.png"},
        {"", ""},
    };
    for (const Case& c : cases) {
        OvObject* w = inWindow(std::string("x: 20; y: 30; visible: true; ") + c.settings);
        ASSERT_TRUE(w) << c.settings;
        OvObject* p = object(w, "p");
        OvObject* overlay = object(w, "p.T.Overlay.overlay");
        ASSERT_TRUE(overlay) << c.settings;
        EXPECT_EQ(object(p, "popupItem.parent"), overlay) << c.settings;
        EXPECT_EQ(number(p, "popupItem.x"), 20) << c.settings;
        EXPECT_EQ(number(p, "popupItem.y"), 30) << c.settings;
        EXPECT_TRUE(eval(p, "opened").toBoolean()) << c.settings;
        const std::vector<OvSornItem*> items = layer(overlay);
        // An empty string starts with its closing zero, so this is false for the case without a
        // dimmer.
        if (*c.dimmer) {
            // This has to stop the test on a wrong count, since both items are used by index
            // below.
            ASSERT_EQ(items.size(), 2u) << c.settings;
            EXPECT_EQ(pickedFile(items[0]), c.dimmer) << c.settings;
            EXPECT_EQ(items[0]->width(), 400) << c.settings;
            EXPECT_EQ(items[0]->height(), 300) << c.settings;
            EXPECT_EQ(items[1], object(p, "popupItem")) << c.settings;
        } else {
            EXPECT_EQ(items.size(), 1u) << c.settings;
        }
        // Closing takes the popup and its dimmer out of the overlay.
        set(p, "visible", "false");
        EXPECT_TRUE(layer(overlay).empty()) << c.settings;
        EXPECT_FALSE(eval(p, "opened").toBoolean()) << c.settings;
    }
}

TEST_P(PopupTest, OpenAndCloseSwitchTheDimmerWithModal) {
    OvObject* w = inWindow("modal: true");
    ASSERT_TRUE(w);
    OvObject* p = object(w, "p");
    OvObject* overlay = object(w, "p.T.Overlay.overlay");
    popup(p)->open();
    EXPECT_EQ(layer(overlay).size(), 2u);
    set(p, "modal", "false");
    // The dimmer goes at once, while the popup stays open. It was there through modal, as dim was
    // not set by hand.
    EXPECT_EQ(layer(overlay).size(), 1u);
    set(p, "dim", "true");
    // Dim set by itself brings a dimmer back, now with the plain picture instead of the modal one.
    ASSERT_EQ(layer(overlay).size(), 2u);
    EXPECT_EQ(pickedFile(layer(overlay)[0]), "popup-overlay.png");
    popup(p)->close();
    EXPECT_TRUE(layer(overlay).empty());
}

TEST_P(PopupTest, MarginsKeepTheOpenPopupInsideTheWindow) {
    OvObject* w = inWindow("x: 390; y: -50; width: 100; height: 50; margins: 10; visible: true");
    ASSERT_TRUE(w);
    OvObject* p = object(w, "p");
    // The right limit is 400 - 10 - 100 = 290, so x 390 is pulled back to it. The y of -50 is
    // raised to the top margin of 10.
    EXPECT_EQ(number(p, "popupItem.x"), 290);
    EXPECT_EQ(number(p, "popupItem.y"), 10);
}

// Close policies: Escape, presses and releases outside the popup or outside its parent item.
TEST_P(PopupTest, ClosePolicyActsOnEscapeAndOnPressesOutside) {
    // The last flag tells whether the popup is closed once both events are over, so a popup closed
    // by the press has it set as well. For the release policies it is the release point that
    // decides: pressed at 300, 250 but released at 20, 20 inside the parent, the popup stays open.
    struct Case {
        const char* name;
        const char* policy;
        double pressX, pressY, releaseX, releaseY; // in the window
        bool closedOnPress, closedOnRelease;
    } const cases[] = {
        // The popup covers 100..200 x 100..180; its parent item 0..150 x 0..150.
        {"press outside", "T.Popup.CloseOnPressOutside", 300, 250, 300, 250, true, true},
        {"press inside", "T.Popup.CloseOnPressOutside", 150, 120, 300, 250, false, false},
        {"press in the parent", "T.Popup.CloseOnPressOutsideParent", 50, 50, 50, 50, false, false},
        {"press outside the parent", "T.Popup.CloseOnPressOutsideParent", 300, 50, 300, 50, true,
         true},
        {"release outside", "T.Popup.CloseOnReleaseOutside", 300, 250, 300, 250, false, true},
        {"release in the parent", "T.Popup.CloseOnReleaseOutsideParent", 300, 250, 20, 20, false,
         false},
        {"no auto close", "T.Popup.NoAutoClose", 300, 250, 300, 250, false, false},
    };
    for (const Case& c : cases) {
        OvObject* w = make("import OrvaSorn.Templates as T\n"
                           "ApplicationWindow { width: 400; height: 300\n"
                           "Item { id: host; width: 150; height: 150\n"
                           "Popup { id: p; x: 100; y: 100; width: 100; height: 80; closePolicy: " +
                           std::string(c.policy) + " } } }");
        ASSERT_TRUE(w) << c.name;
        auto* window = ovobject_cast<OvSornWindow*>(w);
        ASSERT_TRUE(window) << c.name;
        eval(w, "p.open()");
        // Without this check, a popup that never opened would pass the cases that expect it
        // closed.
        ASSERT_EQ(shown(w, "p.visible"), "true") << c.name;
        window->pointerPress(c.pressX, c.pressY);
        EXPECT_EQ(shown(w, "p.visible"), c.closedOnPress ? "false" : "true") << c.name;
        window->pointerRelease(c.releaseX, c.releaseY);
        EXPECT_EQ(shown(w, "p.visible"), c.closedOnRelease ? "false" : "true") << c.name;
    }
}

TEST_P(PopupTest, EscapeClosesTheTopmostPopupThatAllowsIt) {
    OvObject* w = make("import OrvaSorn.Templates as T\n"
                       "ApplicationWindow { width: 400; height: 300\n"
                       "Popup { id: below; closePolicy: T.Popup.CloseOnEscape }\n"
                       "Popup { id: keeps; closePolicy: T.Popup.NoAutoClose }\n"
                       "Popup { id: top } }");
    ASSERT_TRUE(w);
    auto* window = ovobject_cast<OvSornWindow*>(w);
    ASSERT_TRUE(window);
    // No popup is open yet, so nothing takes the key and the window reports it as unused.
    EXPECT_FALSE(window->keyPress(OvSornWindow::EscapeKey));
    // The popups are opened from the bottom up, which leaves the one named top above the others.
    for (const char* id : {"below", "keeps", "top"})
        eval(w, std::string(id) + ".open()");
    // Other keys go past popups that are not modal.
    EXPECT_FALSE(window->keyPress('a'));
    // The default policy closes on Escape; one key closes one popup.
    EXPECT_TRUE(window->keyPress(OvSornWindow::EscapeKey));
    EXPECT_EQ(shown(w, "top.visible"), "false");
    EXPECT_EQ(shown(w, "below.visible"), "true");
    // A popup that keeps open lets the key go on to the one below, unless it is modal: that one
    // takes every key.
    EXPECT_TRUE(window->keyPress(OvSornWindow::EscapeKey));
    EXPECT_EQ(shown(w, "keeps.visible"), "true");
    EXPECT_EQ(shown(w, "below.visible"), "false");
    // Opened again, this popup now lies above the one that keeps open.
    eval(w, "below.open()");
    set(object(w, "keeps"), "modal", "true");
    // Closing and opening puts the modal popup back on top, so that it meets the key first. Escape
    // is then taken although no popup closes.
    eval(w, "keeps.close()");
    eval(w, "keeps.open()");
    EXPECT_TRUE(window->keyPress(OvSornWindow::EscapeKey));
    EXPECT_EQ(shown(w, "below.visible"), "true");
    EXPECT_TRUE(window->keyPress('a'));
}

// A modal popup keeps presses from the items below it; a press that closes a modeless one
// goes on to them.
TEST_P(PopupTest, ModalPopupKeepsPressesFromTheItemsBelow) {
    OvObject* w = make("import OrvaSorn.Templates as T\n"
                       "ApplicationWindow { width: 400; height: 300\n"
                       "Button { id: b; width: 100; height: 40 }\n"
                       "Popup { id: p; x: 200; y: 200; width: 50; height: 50 } }");
    ASSERT_TRUE(w);
    auto* window = ovobject_cast<OvSornWindow*>(w);
    ASSERT_TRUE(window);
    eval(w, "p.open()");
    window->pointerPress(20, 20);
    // One press does two things: it closes the modeless popup and still reaches the button, which
    // lies at 0..100 x 0..40.
    EXPECT_EQ(shown(w, "p.visible"), "false");
    EXPECT_EQ(shown(w, "b.pressed"), "true");
    // The release ends the button's press, so that a pressed state seen later can come from a new
    // press alone.
    window->pointerRelease(20, 20);
    set(object(w, "p"), "modal", "true");
    set(object(w, "p"), "closePolicy", "T.Popup.NoAutoClose");
    // The first press closed the popup, so it has to be opened again. With no auto close, it then
    // stays open through the remaining presses.
    eval(w, "p.open()");
    window->pointerPress(20, 20);
    EXPECT_EQ(shown(w, "b.pressed"), "false");
    EXPECT_EQ(shown(w, "p.visible"), "true");
    window->pointerRelease(20, 20);
    // A press on the popup's own empty area stays with the popup.
    set(object(w, "p"), "modal", "false");
    set(object(w, "p"), "x", "0");
    set(object(w, "p"), "y", "0");
    // The popup, still open, now covers 0..50 x 0..50 and so lies over the button at the pressed
    // point. It takes the press though it is no longer modal.
    window->pointerPress(20, 20);
    EXPECT_EQ(shown(w, "b.pressed"), "false");
    window->pointerRelease(20, 20);
}

} // namespace
