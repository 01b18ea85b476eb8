// Pointer input of a window: the items under a point, the press held by the item that takes
// it, hover, and the TapHandler and HoverHandler that watch an item's input.

#include "viewdocument.h"

#include <orva/sorn/ovsornhoverhandler.h>
#include <orva/sorn/ovsorntaphandler.h>
#include <orva/sorn/ovsornwindow.h>

#include <cmath>
#include <map>
#include <memory>

namespace {

const std::string windowImport = "import OrvaSorn.Window\n";

// An item that logs the input it gets, takes presses when `takes` and accepts hover when
// `hovers`.
class Recorder : public OvSornItem {
public:
    Recorder(OvSornItem* parent, double x, double y, double w, double h) : OvSornItem(parent) {
        setX(x);
        setY(y);
        setWidth(w);
        setHeight(h);
    }
    bool takes = true, hovers = false;
    std::string log, hoverLog;

    bool pointerPressEvent(const OvSornPointerEvent& e) override {
        log += "press " + at(e);
        return takes;
    }
    void pointerMoveEvent(const OvSornPointerEvent& e) override { log += "move " + at(e); }
    void pointerReleaseEvent(const OvSornPointerEvent& e) override { log += "release " + at(e); }
    void pointerCancelEvent() override { log += "cancel;"; }
    bool acceptsHover() const override { return hovers; }
    void hoverEnterEvent(const OvSornPointerEvent& e) override { hoverLog += "enter " + at(e); }
    void hoverMoveEvent(const OvSornPointerEvent& e) override { hoverLog += "move " + at(e); }
    void hoverLeaveEvent() override { hoverLog += "leave;"; }

private:
    static std::string at(const OvSornPointerEvent& e) {
        auto n = [](double v) {
            std::string s = std::to_string(v);
            s.erase(s.find_last_not_of('0') + 1);
            if (s.back() == '.') s.pop_back();
            return s;
        };
        return n(e.x) + "," + n(e.y) + ";";
    }
};

class Pointer : public ViewDocument {
protected:
    OvSornWindow* makeWindow(const std::string& body) {
        make("Window { id: window; width: 300; height: 200\n" + body + "}", windowImport);
        return byId<OvSornWindow>("window");
    }
    // The ids of the items, topmost first; the window's layers by their role.
    std::string names(OvSornWindow* window, const std::vector<OvSornItem*>& items) {
        std::string out;
        for (OvSornItem* item : items) {
            std::string name = "?";
            if (item == window)
                name = "window";
            else if (item == window->contentItem())
                name = "content";
            else if (item == window->overlay())
                name = "overlay";
            else
                for (const char* id : ids)
                    if (engine.objectById(owned.get(), id) == item) name = id;
            out += (out.empty() ? "" : " ") + name;
        }
        return out;
    }
    std::vector<const char*> ids;
};

// The scene of the hit-test cases: siblings in child order with z, a hidden and a disabled
// item over everything, a clipping item with a child that reaches beyond it, a scaled item,
// an item moved by its transform and an item below its parent (negative z).
const char* const hitScene = R"(
Item { id: back; width: 300; height: 200
  Item { id: below; z: -1; width: 50; height: 50 }
  Item { id: left; width: 100; height: 100 }
  Item { id: raised; z: 1; x: 50; width: 100; height: 50 }
  Item { id: right; x: 100; width: 100; height: 100 }
  Item { id: hidden; visible: false; width: 300; height: 200 }
  Item { id: off; enabled: false; width: 300; height: 200
    Item { id: offChild; width: 300; height: 200 } }
  Item { id: clipper; y: 150; width: 50; height: 50; clip: true
    Item { id: spill; x: 25; width: 100; height: 50 } }
  Item { id: scaled; x: 250; y: 150; width: 20; height: 20; scale: 2 }
  Item { id: moved; y: 100; width: 50; height: 40; transform: Translate { x: 100 } }
})";

struct HitCase {
    const char* name;
    double x, y;
    const char* items; // topmost first, without the window's layers below them
};

class HitTest : public Pointer, public testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, ListsTheItemsUnderThePointTopmostFirst) {
    const HitCase& c = GetParam();
    OvSornWindow* window = makeWindow(hitScene);
    ASSERT_TRUE(window);
    ids = {"back", "below",    "left",    "raised", "right",  "hidden",
           "off",  "offChild", "clipper", "spill",  "scaled", "moved"};
    std::string expected = *c.items ? "overlay " + std::string(c.items) + " content window" : "";
    EXPECT_EQ(names(window, window->itemsAt(c.x, c.y)), expected);
    EXPECT_TRUE(messages.empty()) << messages;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitTest,
    testing::Values(HitCase{"HigherZAboveLaterSibling", 125, 25, "raised right back"},
                    HitCase{"HigherZAboveEarlierSibling", 75, 25, "raised left back"},
                    HitCase{"NegativeZBelowItsParent", 25, 25, "left back below"},
                    HitCase{"EdgesBelongToTheItemOnTheirLeftAndTop", 100, 50, "right back"},
                    HitCase{"ChildInsideItsClippingParent", 30, 175, "spill clipper back"},
                    HitCase{"ChildClippedAway", 75, 175, "back"},
                    HitCase{"ScaledAboutItsCentre", 245, 145, "scaled back"},
                    HitCase{"OutsideTheScaledItem", 235, 155, "back"},
                    HitCase{"MovedByItsTransform", 120, 110, "moved back"},
                    HitCase{"WhereTheTransformMovedItFrom", 20, 110, "back"},
                    HitCase{"OutsideTheWindow", 300, 100, ""}, HitCase{"NotANumber", NAN, 10, ""}),
    [](const testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST_F(Pointer, TheItemThatTakesThePressGetsItsMovesAndReleaseWherevertheyGo) {
    OvSornWindow window;
    window.setWidth(200);
    window.setHeight(100);
    auto* under = new Recorder(window.contentItem(), 0, 0, 200, 100);
    auto* over = new Recorder(window.contentItem(), 20, 10, 100, 50);
    over->setScale(2); // covers 0,-15 .. 170,85 about its centre 70,35
    over->takes = false;
    EXPECT_TRUE(window.pointerPress(70, 35));
    EXPECT_EQ(over->log, "press 50,25;");
    EXPECT_EQ(under->log, "press 70,35;");
    EXPECT_EQ(window.pointerGrabber(), under);
    window.pointerMove(250, -40); // outside the window
    window.pointerRelease(190, 90);
    EXPECT_EQ(over->log, "press 50,25;");
    EXPECT_EQ(under->log, "press 70,35;move 250,-40;release 190,90;");
    EXPECT_EQ(window.pointerGrabber(), nullptr);
    // Without a press, moves go to no one; a release without a press is nothing.
    window.pointerMove(10, 10);
    window.pointerRelease(10, 10);
    EXPECT_EQ(under->log, "press 70,35;move 250,-40;release 190,90;");
}

TEST_F(Pointer, APressNoOneTakesReachesNoOne) {
    OvSornWindow window;
    window.setWidth(200);
    window.setHeight(100);
    auto* item = new Recorder(window.contentItem(), 0, 0, 50, 50);
    item->takes = false;
    EXPECT_FALSE(window.pointerPress(10, 10));
    EXPECT_FALSE(window.pointerPress(100, 10)); // a second press while one lasts is nothing
    window.pointerMove(20, 20);
    window.pointerRelease(20, 20);
    EXPECT_EQ(item->log, "press 10,10;");
    EXPECT_EQ(window.pointerGrabber(), nullptr);
}

TEST_F(Pointer, AGrabberHiddenDisabledOrDestroyedDuringThePressIsCancelledOnce) {
    OvSornWindow window;
    window.setWidth(200);
    window.setHeight(100);
    for (const char* how : {"hidden", "disabled", "taken out", "destroyed"}) {
        SCOPED_TRACE(how);
        auto* item = new Recorder(window.contentItem(), 0, 0, 50, 50);
        ASSERT_TRUE(window.pointerPress(10, 10));
        const std::string h = how;
        if (h == "hidden")
            item->setVisible(false);
        else if (h == "disabled")
            window.contentItem()->setEnabled(false);
        else if (h == "taken out")
            item->setParentItem(nullptr);
        else
            delete item;
        window.pointerMove(20, 20);
        window.pointerRelease(20, 20);
        EXPECT_EQ(window.pointerGrabber(), nullptr);
        if (h != "destroyed") {
            EXPECT_EQ(item->log, "press 10,10;cancel;");
            delete item;
        }
        window.contentItem()->setEnabled(true);
    }
}

TEST_F(Pointer, HoverReachesTheItemsDownToTheFirstThatAcceptsItAndItsParents) {
    OvSornWindow window;
    window.setWidth(200);
    window.setHeight(100);
    auto* below = new Recorder(window.contentItem(), 0, 0, 200, 100);
    auto* parent = new Recorder(window.contentItem(), 0, 0, 100, 100);
    auto* accepting = new Recorder(parent, 10, 10, 50, 50);
    auto* above = new Recorder(window.contentItem(), 0, 0, 30, 30);
    accepting->hovers = true;
    window.pointerMove(20, 20);
    EXPECT_EQ(above->hoverLog, "enter 20,20;");
    EXPECT_EQ(accepting->hoverLog, "enter 10,10;");
    EXPECT_EQ(parent->hoverLog, "enter 20,20;");
    EXPECT_EQ(below->hoverLog, "");
    window.pointerMove(40, 40); // leaves `above`
    EXPECT_EQ(above->hoverLog, "enter 20,20;leave;");
    EXPECT_EQ(accepting->hoverLog, "enter 10,10;move 30,30;");
    window.pointerMove(150, 50); // only `below` is there
    EXPECT_EQ(accepting->hoverLog, "enter 10,10;move 30,30;leave;");
    EXPECT_EQ(parent->hoverLog, "enter 20,20;move 40,40;leave;");
    EXPECT_EQ(below->hoverLog, "enter 150,50;");
    std::vector<OvSornItem*> hovered = window.hoveredItems();
    ASSERT_EQ(hovered.size(), 4u); // with the overlay, the content item and the window
    EXPECT_EQ(hovered[1], below);
    window.pointerLeave();
    EXPECT_EQ(below->hoverLog, "enter 150,50;leave;");
    EXPECT_TRUE(window.hoveredItems().empty());
    // Nor is input delivered to items none of the events reached.
    EXPECT_EQ(below->log + parent->log + accepting->log + above->log, "");
}

// Two items side by side, each with a tap and a hover handler; below the left item a
// recorder that takes presses.
const char* const handlerScene = R"(
Item { id: a; width: 100; height: 100
  TapHandler { id: tapA } HoverHandler { id: hoverA } }
Item { id: b; x: 100; width: 100; height: 100
  TapHandler { id: tapB } HoverHandler { id: hoverB } }
)";

class Handlers : public Pointer {
protected:
    void SetUp() override {
        window = makeWindow(handlerScene);
        ASSERT_TRUE(window);
        tapA = byId<OvSornTapHandler>("tapA");
        tapB = byId<OvSornTapHandler>("tapB");
        ASSERT_TRUE(tapA && tapB);
        for (auto [tap, count] : {std::pair{tapA, &tapsA}, std::pair{tapB, &tapsB}})
            OvObject::connect(tap, tap->metaObject()->indexOfSignal("tapped"), tap,
                              [count](void**) { ++*count; });
    }
    OvSornWindow* window = nullptr;
    OvSornTapHandler *tapA = nullptr, *tapB = nullptr;
    int tapsA = 0, tapsB = 0;
};

TEST_F(Handlers, ATapIsAPressAndAReleaseOnTheItemThatMovedLittle) {
    EXPECT_TRUE(window->pointerPress(50, 50));
    EXPECT_EQ(print(tapA, "pressed"), "true");
    EXPECT_EQ(print(tapB, "pressed"), "false");
    window->pointerMove(57, 50); // within the drag threshold
    EXPECT_TRUE(tapA->isPressed());
    window->pointerRelease(57, 50);
    EXPECT_EQ(print(tapA, "pressed"), "false");
    EXPECT_EQ(tapsA, 1);
    EXPECT_EQ(tapsB, 0);
}

TEST_F(Handlers, NoTapWhenReleasedElsewhereOrDragged) {
    // Released over the other item (a small move: not a drag).
    window->pointerPress(98, 50);
    window->pointerRelease(102, 50);
    EXPECT_FALSE(tapA->isPressed());
    // Dragged beyond the threshold and back.
    window->pointerPress(50, 50);
    window->pointerMove(50, 50 + OvSornTapHandler::dragThreshold + 1);
    EXPECT_FALSE(tapA->isPressed());
    window->pointerMove(50, 50);
    window->pointerRelease(50, 50);
    EXPECT_EQ(tapsA, 0);
    EXPECT_EQ(tapsB, 0);
    EXPECT_FALSE(tapB->isPressed());
}

TEST_F(Handlers, ATapHandlerOnlyWatchesThePressThatGoesOnBelow) {
    auto* a = byId<OvSornItem>("a");
    auto* under = new Recorder(a, 0, 0, 100, 100);
    under->setZ(-1);
    EXPECT_TRUE(window->pointerPress(30, 40));
    EXPECT_TRUE(tapA->isPressed());
    EXPECT_EQ(window->pointerGrabber(), under);
    window->pointerRelease(30, 40);
    EXPECT_EQ(under->log, "press 30,40;release 30,40;");
    EXPECT_EQ(tapsA, 1);
}

TEST_F(Handlers, AHandlerWhoseItemIsDisabledDuringThePressIsCancelled) {
    window->pointerPress(30, 40);
    byId<OvSornItem>("a")->setEnabled(false);
    window->pointerRelease(30, 40);
    EXPECT_FALSE(tapA->isPressed());
    EXPECT_EQ(tapsA, 0);
    // A disabled item's handlers take no press.
    EXPECT_FALSE(window->pointerPress(30, 40));
    EXPECT_FALSE(tapA->isPressed());
}

TEST_F(Handlers, HoverHandlersFollowThePointerEachForItsOwnItem) {
    auto* hoverA = byId<OvSornHoverHandler>("hoverA");
    auto* hoverB = byId<OvSornHoverHandler>("hoverB");
    ASSERT_TRUE(hoverA && hoverB);
    window->pointerMove(50, 50);
    EXPECT_EQ(print(hoverA, "hovered"), "true");
    EXPECT_EQ(print(hoverB, "hovered"), "false");
    window->pointerPress(150, 50); // a press also brings the pointer there
    EXPECT_FALSE(hoverA->isHovered());
    EXPECT_TRUE(hoverB->isHovered());
    EXPECT_TRUE(tapB->isPressed());
    window->pointerRelease(150, 50);
    EXPECT_TRUE(hoverB->isHovered());
    // An item that accepts hover above `a` keeps it from `a`; one inside `a` does not.
    auto* cover = new Recorder(window->contentItem(), 0, 0, 100, 100);
    cover->hovers = true;
    window->pointerMove(50, 50);
    EXPECT_FALSE(hoverA->isHovered());
    cover->setParentItem(byId<OvSornItem>("a"));
    window->pointerMove(51, 50);
    EXPECT_TRUE(hoverA->isHovered());
    window->pointerLeave();
    EXPECT_FALSE(hoverA->isHovered());
    EXPECT_FALSE(hoverB->isHovered());
    EXPECT_TRUE(messages.empty()) << messages;
}

} // namespace
