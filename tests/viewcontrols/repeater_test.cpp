// The items a Repeater makes inside a container (TabBar, SwipeView, DialogButtonBox, Menu) are
// the container's own, in the repeater's place among what is written there, also when the
// model grows or shrinks and when the repeater goes.
#include "support.h"

#include <string>
#include <vector>

namespace {

class RepeaterTest : public ButtonsTest {
protected:
    // The `text` of each of the container's items, in order.
    std::vector<std::string> texts(OvObject* container) {
        std::vector<std::string> out;
        const int n = int(number(container, "count"));
        for (int i = 0; i < n; ++i)
            out.push_back(shown(container, "contentModel[" + std::to_string(i) + "].text"));
        return out;
    }
    using Texts = std::vector<std::string>;
};
BUTTONS_TEST_SUITE(RepeaterTest);

TEST_P(RepeaterTest, TabBarTakesTheTabsOfARepeaterInItsPlace) {
    OvObject* alone = make("TabBar { Repeater { model: 3; delegate: TabButton { text: \"T\" } } }");
    ASSERT_TRUE(alone);
    EXPECT_EQ(number(alone, "count"), 3);
    EXPECT_EQ(number(alone, "contentItem.count"), 3);

    OvObject* bar =
        make("TabBar { width: 600\n"
             "TabButton { text: \"first\" }\n"
             "Repeater { id: tabs; model: 3; delegate: TabButton { text: \"T\" + index } }\n"
             "TabButton { text: \"last\" } }");
    ASSERT_TRUE(bar);
    const std::vector<std::pair<int, Texts>> models = {
        {3, {"\"first\"", "\"T0\"", "\"T1\"", "\"T2\"", "\"last\""}},
        {5, {"\"first\"", "\"T0\"", "\"T1\"", "\"T2\"", "\"T3\"", "\"T4\"", "\"last\""}},
        {1, {"\"first\"", "\"T0\"", "\"last\""}},
        {0, {"\"first\"", "\"last\""}},
    };
    for (const auto& [model, expected] : models) {
        set(object(bar, "tabs"), "model", std::to_string(model));
        EXPECT_EQ(texts(bar), expected) << model;
        const int n = int(expected.size());
        // The list draws every tab, side by side, sharing the bar's width.
        ASSERT_EQ(number(bar, "contentItem.count"), n) << model;
        const double width = number(bar, "contentModel[0].width");
        const double step = width + number(bar, "spacing");
        for (int i = 0; i < n; ++i) {
            const std::string tab = "contentModel[" + std::to_string(i) + "]";
            EXPECT_EQ(object(bar, "contentItem.itemAt(" + std::to_string(i) + ")"),
                      object(bar, tab))
                << model << " " << i;
            EXPECT_EQ(object(bar, tab + ".parent"), object(bar, "contentItem.contentItem"))
                << model << " " << i;
            EXPECT_EQ(shown(bar, tab + ".visible"), "true") << model << " " << i;
            EXPECT_EQ(number(bar, tab + ".width"), width) << model << " " << i;
            EXPECT_EQ(number(bar, tab + ".x"), i * step) << model << " " << i;
        }
        EXPECT_GT(width, 0);
    }
}

TEST_P(RepeaterTest, TabBarKeepsACurrentTabAsItsRepeaterChanges) {
    OvObject* bar =
        make("TabBar { Repeater { id: tabs; model: 5; delegate: TabButton { text: index } } }");
    ASSERT_TRUE(bar);
    OvObject* repeater = object(bar, "tabs");
    ASSERT_TRUE(repeater);
    EXPECT_EQ(number(bar, "currentIndex"), 0);
    set(bar, "currentIndex", "4");
    EXPECT_EQ(shown(bar, "contentModel[4].checked"), "true");
    // Fewer tabs: the current index moves to the last one, which is checked.
    set(repeater, "model", "2");
    EXPECT_EQ(number(bar, "count"), 2);
    EXPECT_EQ(number(bar, "currentIndex"), 1);
    EXPECT_EQ(shown(bar, "[contentModel[0].checked, contentModel[1].checked]"), "[false, true]");
    set(repeater, "model", "0");
    EXPECT_EQ(number(bar, "count"), 0);
    EXPECT_EQ(number(bar, "currentIndex"), -1);
    set(repeater, "model", "3");
    EXPECT_EQ(number(bar, "currentIndex"), 0);
    EXPECT_EQ(shown(bar, "contentModel[0].checked"), "true");
    // The repeater gone, its tabs are gone too.
    delete repeater;
    EXPECT_EQ(number(bar, "count"), 0);
    EXPECT_EQ(number(bar, "contentItem.count"), 0);
}

TEST_P(RepeaterTest, SwipeViewPagesFromARepeater) {
    OvObject* v = make("SwipeView { width: 200; height: 100; property var seen: currentItem\n"
                       "Repeater { id: pages; model: 2\n"
                       "           delegate: Item { objectName: \"page\" + index } }\n"
                       "Item { objectName: \"tail\" } }");
    ASSERT_TRUE(v);
    ASSERT_EQ(number(v, "count"), 3);
    const char* const names[] = {"\"page0\"", "\"page1\"", "\"tail\""};
    for (int i = 0; i < 3; ++i) {
        const std::string page = "contentItem.itemAt(" + std::to_string(i) + ")";
        EXPECT_EQ(shown(v, page + ".objectName"), names[i]) << i;
        EXPECT_EQ(number(v, page + ".width"), 200) << i;
        EXPECT_EQ(number(v, page + ".x"), 200 * i) << i;
    }
    // Pages made anew: the current one is the new page in its place.
    set(object(v, "pages"), "model", "3");
    EXPECT_EQ(number(v, "count"), 4);
    EXPECT_EQ(number(v, "currentIndex"), 0);
    EXPECT_EQ(object(v, "seen"), object(v, "contentModel[0]"));
    EXPECT_EQ(shown(v, "seen.objectName"), "\"page0\"");
}

TEST_P(RepeaterTest, DialogButtonBoxButtonsFromARepeaterStandBeforeTheStandardOnes) {
    OvObject* box =
        make("import OrvaSorn.Templates as T\n"
             "DialogButtonBox { standardButtons: T.DialogButtonBox.Ok\n"
             "Repeater { id: more; model: 2; delegate: Button { text: \"R\" + index } } }");
    ASSERT_TRUE(box);
    EXPECT_EQ(texts(box), (Texts{"\"R0\"", "\"R1\"", "\"OK\""}));
    EXPECT_EQ(number(box, "contentItem.count"), 3);
    const double row = number(box, "contentModel[0].implicitWidth") +
                       number(box, "contentModel[1].implicitWidth") +
                       number(box, "contentModel[2].implicitWidth") + 2 * 6;
    EXPECT_EQ(number(box, "contentWidth"), row);
    EXPECT_EQ(number(box, "implicitWidth"), row + 12);
    // Down to the standard button alone: a box with one button.
    OvObject* repeater = object(box, "more");
    ASSERT_TRUE(repeater);
    set(repeater, "model", "0");
    EXPECT_EQ(texts(box), (Texts{"\"OK\""}));
    EXPECT_EQ(number(box, "implicitWidth"), 2 * 44 + 12);
    EXPECT_EQ(number(box, "contentModel[0].width"), 44);
    set(repeater, "model", "1");
    EXPECT_EQ(texts(box), (Texts{"\"R0\"", "\"OK\""}));
}

TEST_P(RepeaterTest, MenuEntriesFromARepeater) {
    OvObject* menu =
        make("Menu { MenuItem { text: \"a\" }\n"
             "Repeater { id: more; model: 2; delegate: MenuItem { text: \"m\" + index } }\n"
             "MenuItem { text: \"z\" } }");
    ASSERT_TRUE(menu);
    EXPECT_EQ(texts(menu), (Texts{"\"a\"", "\"m0\"", "\"m1\"", "\"z\""}));
    OvObject* repeater = object(menu, "more");
    ASSERT_TRUE(repeater);
    set(repeater, "model", "3");
    EXPECT_EQ(texts(menu), (Texts{"\"a\"", "\"m0\"", "\"m1\"", "\"m2\"", "\"z\""}));
    EXPECT_EQ(number(menu, "contentItem.count"), 5);
    EXPECT_TRUE(engine->messages().empty()) << engine->messages().front();
}

} // namespace
