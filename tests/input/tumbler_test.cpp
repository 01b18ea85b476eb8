// Tumbler: its implicit size, the delegates' texts and their fading by displacement, enabled and
// disabled, and a count of visible items held at one or more.
#include "support.h"

#include <orva/sorn/ovsornsoftwarerenderer.h>
#include <orva/sorn/ovsorntext.h>
#include <orva/templates/ovsorntumbler.h>

#include <cmath>
#include <map>

namespace {

class TumblerTest : public ButtonsTest {
protected:
    // Each delegate's text and opacity, by its displacement.
    std::map<double, std::pair<std::string, double>> delegates(OvObject* tumbler) {
        std::map<double, std::pair<std::string, double>> out;
        auto* t = ovobject_cast<OvSornTumbler*>(tumbler);
        auto* view = t ? ovobject_cast<OvSornTumblerView*>(t->contentItem()) : nullptr;
        if (!view) return out;
        for (OvObject* child : view->children())
            if (auto* text = ovobject_cast<OvSornText*>(child))
                out[t->displacement(view->indexOf(text))] = {text->text().toStdString(),
                                                             text->opacity()};
        return out;
    }
};
BUTTONS_TEST_SUITE(TumblerTest);

TEST_P(TumblerTest, ImplicitSizeIsTheViewsWithoutBackground) {
    OvObject* t = make("Tumbler { model: 10 }");
    ASSERT_TRUE(t);
    EXPECT_EQ(number(t, "implicitWidth"), 60);
    EXPECT_EQ(number(t, "implicitHeight"), 200);
    EXPECT_EQ(number(t, "contentItem.delegateHeight"), 40);
    EXPECT_EQ(activeWords(object(t, "background")), std::vector<std::string>{});
    set(t, "enabled", "false");
    EXPECT_EQ(activeWords(object(t, "background")), std::vector<std::string>{"disabled"});
}

TEST_P(TumblerTest, DelegatesFadeWithTheirDisplacement) {
    OvObject* t = make("Tumbler { model: [3, 5, 7, 9, 11, 13, 15]; currentIndex: 3 }");
    ASSERT_TRUE(t);
    auto d = delegates(t);
    ASSERT_EQ(d.size(), 7u);
    EXPECT_EQ(d[0].first, "9");
    EXPECT_EQ(d[-1].first, "7");
    const std::pair<double, double> enabled[] = {{0, 1}, {1, 0.6}, {-1, 0.6}, {2, 0.2}, {-2, 0.2}};
    for (auto [displacement, opacity] : enabled)
        EXPECT_NEAR(d[displacement].second, opacity, 1e-9) << displacement;
    set(t, "enabled", "false");
    d = delegates(t);
    for (auto [displacement, opacity] : enabled)
        EXPECT_NEAR(d[displacement].second, opacity * 0.6, 1e-9) << displacement;
    // Turning moves the fading with the current entry.
    set(t, "currentIndex", "0");
    d = delegates(t);
    EXPECT_EQ(d[0].first, "3");
}

TEST_P(TumblerTest, AnEvenCountFadesToNothingAtHalfOfIt) {
    OvObject* t = make("Tumbler { model: 9; visibleItemCount: 4; currentIndex: 4 }");
    ASSERT_TRUE(t);
    auto d = delegates(t);
    EXPECT_NEAR(d[2].second, 0, 1e-9);
    EXPECT_NEAR(d[1].second, 0.5, 1e-9);
}

// No count below one: the slot height and the fading would divide by zero.
TEST_P(TumblerTest, VisibleItemCountIsAtLeastOne) {
    OvObject* t = make("Tumbler { model: 3; visibleItemCount: 0; height: 90 }");
    ASSERT_TRUE(t);
    EXPECT_EQ(number(t, "visibleItemCount"), 1);
    EXPECT_EQ(number(t, "contentItem.delegateHeight"), 90);
    auto d = delegates(t);
    EXPECT_NEAR(d[0].second, 1, 1e-9);
    EXPECT_TRUE(std::isfinite(d[1].second));
}

// An application's delegate keeps the size it sets and is centred on the path; the default
// delegate is as wide as the view and as high as its text.
TEST_P(TumblerTest, AnApplicationsDelegateKeepsItsSizeCentredOnThePath) {
    OvObject* t = make("Tumbler { width: 60; height: 200; model: 5; currentIndex: 2\n"
                       " delegate: Rectangle { width: 20; height: 18; color: \"#ff0000\" } }");
    ASSERT_TRUE(t);
    auto* view = ovobject_cast<OvSornTumblerView*>(ovobject_cast<OvSornTumbler*>(t)->contentItem());
    ASSERT_TRUE(view);
    ASSERT_EQ(view->childItems().size(), 5u);
    // Five slots of 40 on a path from (30, -20) to (30, 220): centres at 20, 60, ..., 180.
    for (OvSornItem* item : view->childItems()) {
        const int index = view->indexOf(item);
        EXPECT_EQ(item->width(), 20) << index;
        EXPECT_EQ(item->height(), 18) << index;
        EXPECT_EQ(item->x(), 30 - 10) << index;
        EXPECT_EQ(item->y(), 20 + 40 * index - 9) << index;
    }
    // Drawn 20 x 18 about the middle of the current slot, (30, 100).
    const OvImage picture =
        OvSornSoftwareRenderer::render(ovobject_cast<OvSornItem*>(t), 60, 200, 1, 0xffffffff);
    auto red = [&](int x, int y) { return picture.pixel(x, y) == 0xff0000ffu; };
    for (int x = 0; x < 60; ++x)
        EXPECT_EQ(red(x, 100), x >= 20 && x < 40) << x;
    for (int y = 80; y < 120; ++y)
        EXPECT_EQ(red(30, y), y >= 91 && y < 109) << y;

    // The default delegate: the view's width, its text's height.
    OvObject* plain = make("Tumbler { width: 60; height: 200; model: 5 }");
    ASSERT_TRUE(plain);
    auto* plainView =
        ovobject_cast<OvSornTumblerView*>(ovobject_cast<OvSornTumbler*>(plain)->contentItem());
    ASSERT_TRUE(plainView && !plainView->childItems().empty());
    for (OvSornItem* item : plainView->childItems()) {
        EXPECT_EQ(item->width(), 60);
        EXPECT_EQ(item->height(), item->implicitHeight());
        EXPECT_GT(item->height(), 0);
    }
}

} // namespace
