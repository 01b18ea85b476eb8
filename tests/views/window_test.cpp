// Windows: the attached Window of the items they show, their overlay layer, activation.

#include "viewdocument.h"

#include <orva/sorn/ovsornwindow.h>

#include <memory>

namespace {

using Windows = ViewDocument;

// Handed to `make` as its second argument, because the `Window` type and the attached `Window`
// properties need this import besides OrvaSorn.
const std::string windowImport = "import OrvaSorn.Window\n";

TEST_F(Windows, ItemsReadTheHeightOfTheirWindow) {
    // `inner` reads its own attached Window, `deep` reads it from one level further down, and
    // `other` reads it through another item, `inner.Window`.
    make("Window { id: window; width: 300; height: 200\n"
         " Item { id: inner; property int h: Window.height; property int w: Window.width\n"
         "  property bool mine: Window.window === window\n"
         "  Item { id: deep; property int h: Window.height } }\n"
         " Item { id: other; property int h: inner.Window.height } }",
         windowImport);
    auto* window = byId<OvSornWindow>("window");
    auto* inner = byId<OvSornItem>("inner");
    ASSERT_TRUE(window && inner);
    // An item declared inside the window becomes a child of the content item, not of the window
    // itself.
    EXPECT_EQ(inner->parentItem(), window->contentItem());
    EXPECT_EQ(inner->window(), window);
    EXPECT_EQ(print(inner, "h"), "200");
    EXPECT_EQ(print(inner, "w"), "300");
    EXPECT_EQ(print(inner, "mine"), "true");
    EXPECT_EQ(print(byId<OvObject>("deep"), "h"), "200");
    EXPECT_EQ(print(byId<OvObject>("other"), "h"), "200");
    // The content and the overlay cover the window and follow its size.
    window->setHeight(150.4);
    // `h` is an int property, so 150.4 arrives as 150, while the content item and the overlay
    // below keep the fraction.
    EXPECT_EQ(print(inner, "h"), "150");
    EXPECT_EQ(print(byId<OvObject>("other"), "h"), "150");
    EXPECT_EQ(window->contentItem()->height(), 150.4);
    EXPECT_EQ(window->overlay()->height(), 150.4);
    EXPECT_EQ(window->overlay()->width(), 300);
    EXPECT_TRUE(messages.empty()) << messages;
}

TEST_F(Windows, OutsideAWindowThereIsNone) {
    make("Item { id: root; property bool none: Window.window === null; property int h: "
         "Window.height\n"
         " Item { id: child; property bool none: Window.window === null } }",
         windowImport);
    auto* root = byId<OvSornItem>("root");
    EXPECT_EQ(print("none"), "true");
    // Without a window the attached height reads 0 rather than failing, so bindings to it stay
    // valid.
    EXPECT_EQ(print("h"), "0");
    EXPECT_EQ(root->window(), nullptr);

    // Shown by a window later, the item and its children learn of it; taken out, they forget.
    OvSornWindow window;
    window.setWidth(640);
    window.setHeight(480);
    // Only the visual parent changes; the document remains owned by the fixture.
    root->setParentItem(window.contentItem());
    EXPECT_EQ(print("none"), "false");
    EXPECT_EQ(print("h"), "480");
    EXPECT_EQ(print(byId<OvObject>("child"), "none"), "false");
    root->setParentItem(nullptr);
    EXPECT_EQ(print("none"), "true");
    EXPECT_EQ(print("h"), "0");
    // A second time round, to show that the attached properties still follow after they have once
    // been cleared.
    root->setParentItem(window.contentItem());
    EXPECT_EQ(print("h"), "480");
    EXPECT_TRUE(messages.empty()) << messages;
}

TEST_F(Windows, TheWindowOutlivedByItsItemsLeavesThemWithoutOne) {
    make("Item { id: root; property bool none: Window.window === null }", windowImport);
    auto* root = byId<OvSornItem>("root");
    {
        // The inner block ends the window's life while `root`, owned by the fixture, is still
        // shown in it.
        OvSornWindow window;
        root->setParentItem(window.contentItem());
        EXPECT_EQ(print("none"), "false");
    }
    // The dying window must detach the item without deleting it; a parent pointer left in place
    // would point to freed memory.
    EXPECT_EQ(root->parentItem(), nullptr);
    EXPECT_EQ(root->window(), nullptr);
    EXPECT_EQ(print("none"), "true");
}

TEST_F(Windows, TheOverlayIsFoundFromAnyItemAndLiesAboveTheContent) {
    OvSornWindow window;
    auto* item = new OvSornItem(window.contentItem());
    auto* deeper = new OvSornItem(item);
    OvSornItem outside;
    // The lookup works from a nested item and from the window itself, and gives null for an item
    // in no window and for null.
    EXPECT_EQ(OvSornWindow::overlayOf(deeper), window.overlay());
    EXPECT_EQ(OvSornWindow::overlayOf(&window), window.overlay());
    EXPECT_EQ(OvSornWindow::overlayOf(&outside), nullptr);
    EXPECT_EQ(OvSornWindow::overlayOf(nullptr), nullptr);
    const auto order = window.paintOrderChildItems();
    ASSERT_EQ(order.size(), 2u);
    // Later entries are painted over earlier ones, so the overlay has to come last.
    EXPECT_EQ(order[0], window.contentItem());
    EXPECT_EQ(order[1], window.overlay());
    // Items added to the window later still go below the overlay.
    auto late = std::make_unique<OvSornItem>();
    OvTevListProperty<OvObject> data = window.data();
    // Appending to `data` puts the item under the content item, so it cannot end up as a sibling
    // above the overlay. `late` is declared after `window` and is therefore destroyed first, while
    // its parent still exists.
    data.append(&data, late.get());
    EXPECT_EQ(late->parentItem(), window.contentItem());
    EXPECT_EQ(window.childItems().back(), window.overlay());
}

TEST_F(Windows, OneWindowIsActiveAtATime) {
    make("Item { Window { id: a; property bool on: active } Window { id: b } }", windowImport);
    auto* a = byId<OvSornWindow>("a");
    auto* b = byId<OvSornWindow>("b");
    EXPECT_FALSE(a->isActive());
    a->setActive(true);
    EXPECT_EQ(print(a, "on"), "true");
    b->setActive(true);
    // Nobody deactivated `a` directly; activating `b` has to do it, and the binding on `active`
    // must notice.
    EXPECT_FALSE(a->isActive());
    EXPECT_EQ(print(a, "on"), "false");
    EXPECT_TRUE(b->isActive());
    b->setActive(false);
    EXPECT_FALSE(b->isActive());
}

} // namespace
