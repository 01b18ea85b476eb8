// Drawer and ToolTip: the drawer's picture, padded side and place by its edge, its parent the
// window's overlay, the slide on the clock; the tool tip's place and text.
#include "support.h"

#include <orva/sorn/ovsornanimationclock.h>
#include <orva/sorn/ovsornitem.h>
#include <orva/sorn/ovsornsoftwarerenderer.h>
#include <orva/sorn/ovsornwindow.h>

#include <cstdint>

namespace {

class DrawerTest : public ButtonsTest {
protected:
    OvObject* inWindow(const std::string& drawer) {
        return make("import OrvaSorn.Templates as T\nApplicationWindow { width: 400; height: 300\n"
                    "Item { Item { Drawer { id: d; " +
                    drawer + " } } } }");
    }
};
BUTTONS_TEST_SUITE(DrawerTest);

TEST_P(DrawerTest, EdgePicksThePictureAndThePaddedSide) {
    struct Case {
        const char* edge;
        const char* word;
        const char* side; // the side facing the window's inside
    };
    const Case cases[] = {
        {"Orva.LeftEdge", "left", "right"},
        {"Orva.RightEdge", "right", "left"},
        {"Orva.TopEdge", "top", "bottom"},
        {"Orva.BottomEdge", "bottom", "top"},
    };
    const char* const sides[] = {"top", "left", "right", "bottom"};
    for (const Case& c : cases) {
        OvObject* w = inWindow(std::string("edge: ") + c.edge + "; modal: false");
        ASSERT_TRUE(w) << c.edge;
        OvObject* d = object(w, "d");
        OvObject* image = object(d, "background");
        EXPECT_EQ(activeWords(image), std::vector<std::string>{c.word}) << c.edge;
        EXPECT_EQ(pickedFile(image), std::string("drawer-background-") + c.word + ".9.png")
            << c.edge;
        for (const char* side : sides) {
            const bool inner = std::string(side) == c.side;
            // The shadow reaches 9 into the window; the panel's content starts 1 inside its edge.
            EXPECT_EQ(number(d, std::string(side) + "Inset"), inner ? -9 : 0)
                << c.edge << " " << side;
            EXPECT_EQ(number(d, std::string(side) + "Padding"), inner ? 1 : 0)
                << c.edge << " " << side;
        }
    }
}

TEST_P(DrawerTest, ChangingTheEdgeMovesPictureAndPadding) {
    OvObject* w = inWindow("width: 100; visible: true");
    ASSERT_TRUE(w);
    OvObject* d = object(w, "d");
    EXPECT_EQ(activeWords(object(d, "background")),
              (std::vector<std::string>{"modal", "dim", "left"}));
    set(d, "edge", "Orva.RightEdge");
    EXPECT_EQ(pickedFile(object(d, "background")), "drawer-background-right.9.png");
    EXPECT_EQ(number(d, "leftInset"), -9);
    EXPECT_EQ(number(d, "rightInset"), 0);
}

TEST_P(DrawerTest, SlidesInFromItsEdgeInTheWindowsOverlay) {
    OvObject* w = inWindow("width: 100");
    ASSERT_TRUE(w);
    OvObject* d = object(w, "d");
    OvObject* overlay = object(d, "parent");
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay, object(d, "T.Overlay.overlay"));
    EXPECT_EQ(number(overlay, "width"), 400);
    set(d, "visible", "true");
    auto* item = ovobject_cast<OvSornItem*>(object(d, "popupItem"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->parentItem(), overlay);
    EXPECT_EQ(item->height(), 300);
    EXPECT_EQ(item->x(), -100);
    // Velocity 5: the position goes from 0 to 1 in 200 ms, whatever the width.
    OvSornAnimationClock::instance()->advance(100);
    EXPECT_GT(number(d, "position"), 0);
    EXPECT_LT(number(d, "position"), 1);
    OvSornAnimationClock::instance()->advance(200);
    EXPECT_EQ(number(d, "position"), 1);
    EXPECT_EQ(item->x(), 0);
    EXPECT_TRUE(eval(d, "opened").toBoolean());
    set(d, "visible", "false");
    OvSornAnimationClock::instance()->advance(300);
    EXPECT_EQ(number(d, "position"), 0);
    EXPECT_EQ(item->parentItem(), nullptr);
}

TEST_P(DrawerTest, ToolTipSitsCentredAboveItsParent) {
    OvObject* root =
        make("Item { width: 100; height: 30\n"
             "ToolTip { id: t; text: \"Hint\"; contentWidth: 36; contentHeight: 24 } }");
    ASSERT_TRUE(root);
    OvObject* t = object(root, "t");
    // Paddings 8 and insets 4 of the default picture; margins are the insets.
    EXPECT_EQ(number(t, "implicitWidth"), 52);
    EXPECT_EQ(number(t, "implicitHeight"), 40);
    EXPECT_EQ(number(t, "x"), 24);
    EXPECT_EQ(number(t, "y"), -44);
    EXPECT_EQ(number(t, "leftMargin"), 4);
    EXPECT_EQ(number(t, "topInset"), -4);
    EXPECT_EQ(number(t, "closePolicy"), 16 | 2 | 8);
    EXPECT_EQ(shown(t, "contentItem.text"), "\"Hint\"");
    EXPECT_EQ(number(t, "contentItem.wrapMode"), number(t, "Text.Wrap"));
    EXPECT_EQ(shown(t, "contentItem.color"), shown(t, "palette.toolTipText"));
    set(t, "parent", "null");
    EXPECT_EQ(number(t, "x"), -4);
    EXPECT_EQ(number(t, "y"), -44);
    set(t, "enabled", "false");
    EXPECT_TRUE(activeWords(object(t, "background")).empty());
    EXPECT_EQ(pickedFile(object(t, "background")), "tooltip-background.9.png");
}

// A drag from the window's edge pulls a closed drawer out with the pointer; let go, it opens from
// where it is when at least half in, else slides back.
TEST_P(DrawerTest, DragFromTheEdgeOpensOrClosesTheDrawer) {
    struct Case {
        const char* edge;
        double pressX, pressY, dragX, dragY; // in the 400 x 300 window
        double position;                     // at the drag's end
    } const cases[] = {
        {"Orva.LeftEdge", 5, 100, 60, 100, 0.6},      {"Orva.LeftEdge", 20, 100, 30, 90, 0.3},
        {"Orva.RightEdge", 395, 100, 345, 100, 0.55}, {"Orva.TopEdge", 200, 0, 200, 50, 0.5},
        {"Orva.BottomEdge", 100, 295, 100, 290, 0.1},
    };
    auto advance = [](double ms) { OvSornAnimationClock::instance()->advance(ms); };
    for (const Case& c : cases) {
        const std::string what = std::string(c.edge) + " to " + std::to_string(c.position);
        OvObject* w = inWindow(std::string("edge: ") + c.edge + "; width: 100; height: 100");
        ASSERT_TRUE(w) << what;
        auto* window = ovobject_cast<OvSornWindow*>(w);
        ASSERT_TRUE(window) << what;
        OvObject* d = object(w, "d");
        EXPECT_TRUE(window->pointerPress(c.pressX, c.pressY)) << what;
        EXPECT_EQ(shown(d, "visible"), "false") << what;
        window->pointerMove(c.dragX, c.dragY);
        EXPECT_EQ(shown(d, "visible"), "true") << what;
        EXPECT_DOUBLE_EQ(number(d, "position"), c.position) << what;
        window->pointerRelease(c.dragX, c.dragY);
        advance(1000);
        const bool opens = c.position >= 0.5;
        EXPECT_EQ(number(d, "position"), opens ? 1 : 0) << what;
        EXPECT_EQ(shown(d, "visible"), opens ? "true" : "false") << what;
        EXPECT_EQ(shown(d, "opened"), opens ? "true" : "false") << what;
    }
    // Outside the margin, or with none, the press is not the drawer's.
    OvObject* w = inWindow("width: 100");
    ASSERT_TRUE(w);
    auto* window = ovobject_cast<OvSornWindow*>(w);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->pointerPress(21, 100));
    window->pointerRelease(21, 100);
    set(object(w, "d"), "dragMargin", "0");
    EXPECT_FALSE(window->pointerPress(0, 100));
    window->pointerMove(50, 100);
    EXPECT_EQ(shown(object(w, "d"), "visible"), "false");
}

// An open drawer dims the page beside it with its overlay pair: the modal picture while modal,
// the plain one while it only dims, neither otherwise; closed, the page is as before.
TEST_P(DrawerTest, OpenDrawerDimsThePageBesideIt) {
    struct Case {
        const char* settings;
        const char* dimmer;  // the picked file, or "" for none
        std::uint32_t pixel; // of the picture, 0xRRGGBBAA
    } const cases[] = {
        {"", "drawer-overlay-modal.png", 0x444a5480},
        {"modal: false; dim: true", "drawer-overlay.png", 0x434a5726},
        {"modal: false", "", 0},
    };
    for (const Case& c : cases) {
        OvObject* w = inWindow(std::string("width: 100; ") + c.settings);
        ASSERT_TRUE(w) << c.settings;
        auto* window = ovobject_cast<OvSornWindow*>(w);
        ASSERT_TRUE(window) << c.settings;
        auto render = [&] { return OvSornSoftwareRenderer::render(window, 400, 300, 1, ~0u); };
        const std::uint32_t page = render().pixel(300, 150);
        eval(w, "d.open()");
        OvSornAnimationClock::instance()->advance(1000);
        const std::vector<OvSornItem*> layer = window->overlay()->childItems();
        ASSERT_EQ(layer.size(), *c.dimmer ? 2u : 1u) << c.settings;
        if (*c.dimmer) {
            EXPECT_EQ(pickedFile(layer[0]), c.dimmer) << c.settings;
        }
        // The page right of the drawer: the overlay's pixel laid over it.
        const std::uint32_t dimmed = render().pixel(300, 150);
        const double alpha = (c.pixel & 0xff) / 255.0;
        for (int shift : {24, 16, 8}) {
            const double below = (page >> shift) & 0xff, over = (c.pixel >> shift) & 0xff;
            EXPECT_NEAR((dimmed >> shift) & 0xff, below + (over - below) * alpha, 1.5)
                << c.settings << " channel " << shift;
        }
        eval(w, "d.close()");
        OvSornAnimationClock::instance()->advance(1000);
        EXPECT_TRUE(window->overlay()->childItems().empty()) << c.settings;
        EXPECT_EQ(render().pixel(300, 150), page) << c.settings;
    }
}

// By its close policy a press outside the drawer closes it; while modal the press does not reach
// the items below, while modeless it goes on to them.
TEST_P(DrawerTest, PressOutsideClosesTheDrawerAndModalKeepsItFromTheItemsBelow) {
    struct Case {
        const char* settings;
        bool closedOnPress, closedOnRelease, buttonPressed;
    } const cases[] = {
        {"", true, true, false},
        {"closePolicy: T.Popup.NoAutoClose", false, false, false},
        {"closePolicy: T.Popup.CloseOnReleaseOutside", false, true, false},
        {"modal: false", true, true, true},
        {"modal: false; dim: true", true, true, true},
    };
    for (const Case& c : cases) {
        OvObject* w = make("import OrvaSorn.Templates as T\n"
                           "ApplicationWindow { width: 400; height: 300\n"
                           "Button { id: b; x: 200; y: 100; width: 100; height: 50 }\n"
                           "Item { Drawer { id: d; width: 100; " +
                           std::string(c.settings) + " } } }");
        ASSERT_TRUE(w) << c.settings;
        auto* window = ovobject_cast<OvSornWindow*>(w);
        ASSERT_TRUE(window) << c.settings;
        eval(w, "d.open()");
        OvSornAnimationClock::instance()->advance(1000);
        // On the drawer itself the press stays with it.
        window->pointerPress(50, 120);
        window->pointerRelease(50, 120);
        EXPECT_EQ(shown(w, "d.visible"), "true") << c.settings;
        window->pointerPress(250, 120);
        EXPECT_EQ(shown(w, "d.visible"), c.closedOnPress ? "false" : "true") << c.settings;
        EXPECT_EQ(shown(w, "b.pressed"), c.buttonPressed ? "true" : "false") << c.settings;
        window->pointerRelease(250, 120);
        EXPECT_EQ(shown(w, "d.visible"), c.closedOnRelease ? "false" : "true") << c.settings;
    }
}

// Shown after the delay, hidden after the timeout, on the animation clock.
TEST_P(DrawerTest, ToolTipWaitsItsDelayAndHidesAfterItsTimeout) {
    OvObject* root = make("Item { width: 100; height: 30\n"
                          "ToolTip { id: t; delay: 300; timeout: 1000 } }");
    ASSERT_TRUE(root);
    OvObject* t = object(root, "t");
    auto advance = [](double ms) { OvSornAnimationClock::instance()->advance(ms); };
    set(t, "visible", "true");
    EXPECT_EQ(shown(t, "visible"), "false");
    advance(299);
    EXPECT_EQ(shown(t, "visible"), "false");
    advance(1);
    EXPECT_EQ(shown(t, "visible"), "true");
    advance(999);
    EXPECT_EQ(shown(t, "visible"), "true");
    advance(1);
    EXPECT_EQ(shown(t, "visible"), "false");
    // A step past the delay counts on toward the timeout; show() sets text and timeout.
    eval(root, "t.show(\"Saved\", 200)");
    EXPECT_EQ(shown(t, "text"), "\"Saved\"");
    EXPECT_EQ(number(t, "timeout"), 200);
    advance(450);
    EXPECT_EQ(shown(t, "visible"), "true");
    advance(50);
    EXPECT_EQ(shown(t, "visible"), "false");
    // hide() drops a waiting request; asking again while shown restarts the timeout.
    eval(root, "t.show(\"Again\")");
    EXPECT_EQ(number(t, "timeout"), 200);
    advance(100);
    eval(root, "t.hide()");
    advance(1000);
    EXPECT_EQ(shown(t, "visible"), "false");
    set(t, "delay", "0");
    eval(root, "t.open()");
    EXPECT_EQ(shown(t, "visible"), "true");
    advance(150);
    eval(root, "t.show(\"Still\")");
    advance(150);
    EXPECT_EQ(shown(t, "visible"), "true");
    advance(50);
    EXPECT_EQ(shown(t, "visible"), "false");
    // Without a timeout it stays.
    set(t, "timeout", "-1");
    eval(root, "t.open()");
    advance(100000);
    EXPECT_EQ(shown(t, "visible"), "true");
}

} // namespace
