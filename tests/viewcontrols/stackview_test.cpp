// StackView: the six slides on the animation clock for push, pop and replace, mirrored and
// not, following the view's width; the stack's operations and what becomes of their pages;
// the size and picture from the (missing) background.
#include "support.h"

#include <orva/sorn/ovsornanimationclock.h>
#include <orva/sorn/ovsorntransition.h>
#include <orva/templates/ovsornstackview.h>

#include <orva/core/ovwarning.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace {

class StackViewTest : public ButtonsTest {
protected:
    // A view `width` wide holding page `a`, with pages `b` and `c` and a component `made` to hand.
    OvObject* view(double width, bool mirrored = false) {
        root = make("Item { id: scene; objectName: \"scene\"\n"
                    "StackView { id: stack; objectName: \"stack\"; width: " +
                    std::to_string(width) +
                    "; height: 100; mirrored: " + (mirrored ? "true" : "false") +
                    " }\nItem { id: a; objectName: \"a\" } Item { id: b; objectName: \"b\" }\n"
                    "Item { id: c; objectName: \"c\" }\n"
                    "Component { id: made; Item { objectName: \"made\" } } }");
        if (!root) return nullptr;
        OvObject* stack = object(root, "stack");
        eval(root, "stack.push(a)");
        return stack;
    }
    static void advance(double ms) { OvSornAnimationClock::instance()->advance(ms); }
    double x(const char* id) { return number(root, std::string(id) + ".x"); }

    OvObject* root = nullptr;
};
BUTTONS_TEST_SUITE(StackViewTest);

// Cubic ease-out at half time: 1 - (1/2)^3 of the way.
constexpr double halfWay = 0.875;

struct Slide {
    const char* name;
    const char* operation; // run on a view holding a and b, b on top
    const char* entering;
    const char* leaving;
    double enterFrom, exitTo; // in view widths, not mirrored
};

const Slide slides[] = {
    {"push", "stack.push(c)", "c", "b", 1, -1},
    {"pop", "stack.pop()", "a", "b", -1, 1},
    {"replace", "stack.replace(c)", "c", "b", 1, -1},
};

TEST_P(StackViewTest, SlidesRunOnTheClockFromEdgeToEdge) {
    for (const Slide& s : slides)
        for (bool mirrored : {false, true}) {
            const std::string what = std::string(s.name) + (mirrored ? " mirrored" : "");
            OvObject* stack = view(300, mirrored);
            ASSERT_TRUE(stack) << what;
            eval(root, "stack.push(b)");
            advance(400);
            ASSERT_EQ(shown(stack, "busy"), "false") << what;
            const double m = mirrored ? -1 : 1;
            eval(root, s.operation);
            EXPECT_EQ(shown(stack, "busy"), "true") << what;
            EXPECT_EQ(object(stack, "currentItem"), object(root, s.entering)) << what;
            EXPECT_EQ(x(s.entering), m * s.enterFrom * 300) << what;
            EXPECT_EQ(x(s.leaving), 0) << what;
            EXPECT_EQ(shown(root, std::string(s.leaving) + ".visible"), "true") << what;
            advance(200);
            EXPECT_DOUBLE_EQ(x(s.entering), m * s.enterFrom * 300 * (1 - halfWay)) << what;
            EXPECT_DOUBLE_EQ(x(s.leaving), m * s.exitTo * 300 * halfWay) << what;
            advance(200);
            EXPECT_EQ(shown(stack, "busy"), "false") << what;
            EXPECT_EQ(x(s.entering), 0) << what;
            EXPECT_EQ(x(s.leaving), m * s.exitTo * 300) << what;
            EXPECT_EQ(shown(root, std::string(s.leaving) + ".visible"), "false") << what;
            EXPECT_EQ(shown(root, std::string(s.entering) + ".visible"), "true") << what;
        }
}

TEST_P(StackViewTest, SlidesFollowTheWidthAndAZeroWidthMovesNothing) {
    OvObject* stack = view(300);
    ASSERT_TRUE(stack);
    set(stack, "width", "500");
    eval(root, "stack.push(b)");
    EXPECT_EQ(x("b"), 500);
    advance(400);
    EXPECT_EQ(x("a"), -500);
    EXPECT_EQ(number(root, "b.width"), 500);

    stack = view(0);
    ASSERT_TRUE(stack);
    eval(root, "stack.push(b)");
    EXPECT_EQ(x("b"), 0);
    EXPECT_EQ(x("a"), 0);
    // Nothing moves, yet the slides take their 400 ms, both pages shown.
    EXPECT_EQ(shown(stack, "busy"), "true");
    advance(399);
    EXPECT_EQ(shown(stack, "busy"), "true");
    EXPECT_EQ(shown(root, "a.visible"), "true");
    advance(1);
    EXPECT_EQ(shown(stack, "busy"), "false");
    EXPECT_EQ(shown(root, "a.visible"), "false");
    for (const char* operation : {"stack.pop()", "stack.push(b)", "stack.replace(c)"}) {
        eval(root, operation);
        EXPECT_EQ(shown(stack, "busy"), "true") << operation;
        advance(399);
        EXPECT_EQ(shown(stack, "busy"), "true") << operation;
        advance(1);
        EXPECT_EQ(shown(stack, "busy"), "false") << operation;
    }
    auto* native = ovobject_cast<OvSornStackView*>(stack);
    ASSERT_TRUE(native);
    for (int role = 0; role < OvSornStackView::RoleCount; ++role) {
        OvSornTransition* t =
            native->transition(static_cast<OvSornStackView::TransitionRole>(role));
        ASSERT_TRUE(t && t->firstAnimation()) << role;
        EXPECT_EQ(t->firstAnimation()->duration(), 400) << role;
        EXPECT_STREQ(t->firstAnimation()->metaObject()->className(), "OvSornXAnimator") << role;
    }
    advance(400);
    EXPECT_EQ(shown(stack, "busy"), "false");
    EXPECT_EQ(x("b"), 0);
}

TEST_P(StackViewTest, OperationsKeepDepthAndCurrentItem) {
    OvObject* stack = view(300);
    ASSERT_TRUE(stack);
    // The first page shows at once.
    EXPECT_EQ(number(stack, "depth"), 1);
    EXPECT_EQ(shown(stack, "busy"), "false");
    EXPECT_EQ(object(stack, "currentItem"), object(root, "a"));
    EXPECT_EQ(number(root, "a.width"), 300);
    EXPECT_EQ(number(root, "a.height"), 100);
    // The last page stays: pop takes nothing off.
    EXPECT_EQ(shown(root, "stack.pop()"), "null");
    EXPECT_EQ(number(stack, "depth"), 1);

    OvObject* made = object(root, "stack.push(made)");
    ASSERT_TRUE(made);
    EXPECT_EQ(shown(made, "objectName"), "\"made\"");
    EXPECT_EQ(number(stack, "depth"), 2);
    // An operation while busy ends the running one first.
    eval(root, "stack.push(b)");
    EXPECT_EQ(number(stack, "depth"), 3);
    advance(400);
    EXPECT_EQ(object(root, "stack.pop()"), object(root, "b"));
    advance(400);
    EXPECT_EQ(object(stack, "currentItem"), made);
    // A page handed in leaves the view but lives on.
    EXPECT_EQ(object(root, "b.parent"), nullptr);
    EXPECT_EQ(shown(root, "b.visible"), "false");

    eval(root, "stack.clear()");
    EXPECT_EQ(number(stack, "depth"), 0);
    EXPECT_EQ(object(stack, "currentItem"), nullptr);
    EXPECT_EQ(shown(stack, "busy"), "false");
    EXPECT_EQ(object(root, "a.parent"), nullptr);
    // A replace on an empty stack pushes; what is neither item nor component is refused.
    EXPECT_EQ(object(root, "stack.replace(c)"), object(root, "c"));
    EXPECT_EQ(number(stack, "depth"), 1);
    EXPECT_EQ(shown(root, "stack.push(3)"), "null");
    EXPECT_EQ(number(stack, "depth"), 1);
}

// The forms of push and replace: properties for a component or an item, arrays of pages, and
// the operation that picks the transitions.
TEST_P(StackViewTest, PushAndReplaceTakePropertiesArraysAndAnOperation) {
    root = make("Item { StackView { id: stack; width: 300; height: 100 }\n"
                "Item { id: a } Item { id: b } Item { id: c } Item { id: d }\n"
                "Component { id: named; Item { required property string label } } }");
    ASSERT_TRUE(root);
    // A required property is given as the page is made.
    OvObject* made = object(root, "stack.push(named, {label: \"first\"})");
    ASSERT_TRUE(made);
    EXPECT_EQ(shown(made, "label"), "\"first\"");
    expectMessage(
        "StackView: /buttons-test/Test.tev:5:31: Required property label was not initialized");
    EXPECT_EQ(shown(root, "stack.push(named)"), "null");
    EXPECT_EQ(number(root, "stack.depth"), 1);
    // An item handed in takes the properties it has; converted to their types.
    EXPECT_EQ(object(root, "stack.push(a, {opacity: \"0.5\", z: 3}, StackView.Immediate)"),
              object(root, "a"));
    EXPECT_EQ(number(root, "a.opacity"), 0.5);
    EXPECT_EQ(number(root, "a.z"), 3);
    EXPECT_EQ(shown(root, "stack.busy"), "false");
    EXPECT_EQ(shown(made, "visible"), "false");
    // An array lays every page on, the last on top; only the top one slides in.
    EXPECT_EQ(object(root, "stack.push([b, {objectName: \"bee\"}, c])"), object(root, "c"));
    EXPECT_EQ(number(root, "stack.depth"), 4);
    EXPECT_EQ(shown(root, "b.objectName"), "\"bee\"");
    EXPECT_EQ(shown(root, "b.visible"), "false");
    EXPECT_EQ(x("c"), 300);
    advance(400);
    // A replace run as a pop: the new page comes from the left, the old one leaves right.
    EXPECT_EQ(object(root, "stack.replace(d, StackView.PopTransition)"), object(root, "d"));
    EXPECT_EQ(number(root, "stack.depth"), 4);
    advance(200);
    EXPECT_DOUBLE_EQ(x("d"), -300 * (1 - halfWay));
    EXPECT_DOUBLE_EQ(x("c"), 300 * halfWay);
    advance(200);
    // An array replaces the top page by all of its pages; a page that cannot be made leaves
    // the stack as it was.
    EXPECT_EQ(shown(root, "stack.replace([c, 3])"), "null");
    EXPECT_EQ(number(root, "stack.depth"), 4);
    OvObject* top = object(root, "stack.replace([c, named, {label: \"x\"}], StackView.Immediate)");
    EXPECT_EQ(top, object(root, "stack.currentItem"));
    EXPECT_EQ(number(root, "stack.depth"), 5);
    EXPECT_EQ(shown(root, "stack.currentItem.label"), "\"x\"");
    EXPECT_EQ(shown(root, "d.parent"), "null");
}

std::vector<std::string> warnings;
void keepWarning(std::string_view message) {
    warnings.emplace_back(message);
}

// An item the view holds already, the view itself or an item that holds the view cannot become
// a page: the operation is refused with a warning naming the item, and the stack stays as it was.
TEST_P(StackViewTest, PagesItCannotTakeAreRefusedAndLeaveTheStackAsItWas) {
    struct Case {
        const char* operation;
        const char* named; // what the warning says of the item
    };
    const Case cases[] = {
        {"stack.push(a)", "cannot push Item \"a\": it is already on the stack"},
        {"stack.push(b, {opacity: 0.5})", "cannot push Item \"b\": it is already on the stack"},
        {"stack.push([c, a])", "cannot push Item \"a\": it is already on the stack"},
        {"stack.push([c, c])", "cannot push Item \"c\": it is already on the stack"},
        {"stack.replace(a)", "cannot replace with Item \"a\": it is already on the stack"},
        {"stack.replace(b)", "cannot replace with Item \"b\": it is already on the stack"},
        {"stack.push(stack)", "cannot push StackView \"stack\": it is the view itself"},
        {"stack.push(scene)", "cannot push Item \"scene\": it holds the view"},
        {"stack.replace([c, scene])", "cannot replace with Item \"scene\": it holds the view"},
    };
    const OvWarningHandler previous = ovSetWarningHandler(&keepWarning);
    for (const Case& c : cases) {
        OvObject* stack = view(300);
        ASSERT_TRUE(stack) << c.operation;
        eval(root, "stack.push(b)");
        advance(400);
        warnings.clear();
        EXPECT_EQ(shown(root, c.operation), "null") << c.operation;
        ASSERT_EQ(warnings.size(), 1u) << c.operation;
        EXPECT_EQ(warnings[0], std::string("StackView: ") + c.named) << c.operation;
        EXPECT_EQ(number(stack, "depth"), 2) << c.operation;
        EXPECT_EQ(shown(stack, "busy"), "false") << c.operation;
        EXPECT_EQ(object(stack, "currentItem"), object(root, "b")) << c.operation;
        EXPECT_EQ(number(root, "b.opacity"), 1) << c.operation;
        EXPECT_EQ(shown(root, "b.visible"), "true") << c.operation;
        EXPECT_EQ(shown(root, "a.visible"), "false") << c.operation;
        EXPECT_EQ(object(root, "c.parent"), object(root, "scene")) << c.operation;
        EXPECT_EQ(object(root, "stack.parent"), object(root, "scene")) << c.operation;
        // The pages below come back as they were.
        EXPECT_EQ(object(root, "stack.pop()"), object(root, "b")) << c.operation;
        advance(400);
        EXPECT_EQ(object(stack, "currentItem"), object(root, "a")) << c.operation;
        EXPECT_EQ(shown(root, "a.visible"), "true") << c.operation;
        EXPECT_EQ(object(root, "a.parent"), stack) << c.operation;
        EXPECT_EQ(x("a"), 0) << c.operation;
        // Clearing releases the pages alone; the scene stays.
        eval(root, "stack.clear()");
        EXPECT_EQ(shown(root, "scene.visible"), "true") << c.operation;
        EXPECT_EQ(object(root, "stack.parent"), object(root, "scene")) << c.operation;
        EXPECT_EQ(shown(root, "stack.visible"), "true") << c.operation;
    }
    ovSetWarningHandler(previous);
}

TEST_P(StackViewTest, PagesMadeFromAComponentAreDestroyedWhenTheyLeave) {
    OvObject* stack = view(300);
    ASSERT_TRUE(stack);
    OvObject* made = object(root, "stack.push(made)");
    ASSERT_TRUE(made);
    OvPointer<OvObject> guard(made);
    advance(400);
    eval(root, "stack.pop()");
    EXPECT_NE(guard.data(), nullptr); // still sliding out
    advance(400);
    EXPECT_EQ(guard.data(), nullptr);
    EXPECT_EQ(number(stack, "depth"), 1);
}

TEST_P(StackViewTest, DefaultPictureIsMissingSoTheViewHasNoSize) {
    const StateCase cases[] = {
        {"StackView", "", {}, ""},
        {"StackView", "enabled: false", {"disabled"}, ""},
        {"StackView", "enabled: false; mirrored: true", {"disabled", "mirrored"}, ""},
    };
    for (const StateCase& c : cases) {
        OvObject* stack = expectPicks(c, "background");
        ASSERT_TRUE(stack) << c.settings;
        for (const char* p :
             {"implicitWidth", "implicitHeight", "topPadding", "leftPadding", "rightPadding",
              "bottomPadding", "topInset", "leftInset", "rightInset", "bottomInset"})
            EXPECT_EQ(number(stack, p), 0) << c.settings << " " << p;
    }
}

} // namespace
