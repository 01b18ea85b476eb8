// MenuItem: the room the label keeps for the check indicator and the sub-menu arrow, the
// placement and visibility of both, the background that shows only while highlighted.
#include "support.h"

#include <orva/templates/ovsornmenu.h>
#include <orva/templates/ovsornmenuitem.h>

namespace {

class MenuItemTest : public ButtonsTest {
protected:
    OvObject* item(const std::string& settings) {
        return make("import OrvaSorn.Templates as T\nMenuItem { width: 200; height: 40; " +
                    settings + " }");
    }
};
BUTTONS_TEST_SUITE(MenuItemTest);

TEST_P(MenuItemTest, RoomForIndicatorAndArrowByCheckableSubMenuAndDirection) {
    // Built-in images at 1x: background paddings 20, 5, 20, 5; indicator 20 x 20; arrow 6 x 11;
    // spacing 6. The indicator leads, the arrow trails.
    struct Case {
        bool checkable, subMenu, mirrored;
        double labelLeft, labelRight;
    };
    const Case table[] = {
        {false, false, false, 0, 0}, {true, false, false, 26, 0}, {false, true, false, 0, 12},
        {true, true, false, 26, 12}, {false, false, true, 0, 0},  {true, false, true, 0, 26},
        {false, true, true, 12, 0},  {true, true, true, 12, 26},
    };
    for (const Case& c : table) {
        OvObject* m =
            item(std::string("text: \"Open\"; checkable: ") + (c.checkable ? "true" : "false") +
                 "; mirrored: " + (c.mirrored ? "true" : "false") +
                 (c.subMenu ? "; subMenu: T.Menu { }" : ""));
        ASSERT_TRUE(m);
        const std::string what = std::string(c.checkable ? "checkable" : "plain") +
                                 (c.subMenu ? " sub-menu" : "") + (c.mirrored ? " mirrored" : "");
        EXPECT_EQ(number(m, "contentItem.indicatorPadding"), c.checkable ? 26 : 0) << what;
        EXPECT_EQ(number(m, "contentItem.arrowPadding"), c.subMenu ? 12 : 0) << what;
        EXPECT_EQ(number(m, "contentItem.leftPadding"), c.labelLeft) << what;
        EXPECT_EQ(number(m, "contentItem.rightPadding"), c.labelRight) << what;
        EXPECT_EQ(shown(m, "indicator.visible"), c.checkable ? "true" : "false") << what;
        EXPECT_EQ(shown(m, "arrow.visible"), c.subMenu ? "true" : "false") << what;
        EXPECT_EQ(number(m, "indicator.x"), c.mirrored ? 160 : 20) << what;
        EXPECT_EQ(number(m, "arrow.x"), c.mirrored ? 20 : 174) << what;
        EXPECT_EQ(number(m, "indicator.y"), 10) << what;
        EXPECT_EQ(number(m, "arrow.y"), 14.5) << what;
        EXPECT_EQ(number(m, "contentItem.alignment"), number(m, "Orva.AlignLeft")) << what;
    }
}

TEST_P(MenuItemTest, ChangingCheckableAndSubMenuSwitchesVisibilityAndRoom) {
    OvObject* m = item("text: \"Open\"");
    ASSERT_TRUE(m);
    auto* menuItem = ovobject_cast<OvSornMenuItem*>(m);
    ASSERT_TRUE(menuItem);
    OvSornMenu menu;
    menuItem->setSubMenu(&menu);
    EXPECT_EQ(shown(m, "arrow.visible"), "true");
    EXPECT_EQ(number(m, "contentItem.rightPadding"), 12);
    menuItem->setSubMenu(nullptr);
    EXPECT_EQ(shown(m, "arrow.visible"), "false");
    EXPECT_EQ(number(m, "contentItem.rightPadding"), 0);
    set(m, "checkable", "true");
    EXPECT_EQ(shown(m, "indicator.visible"), "true");
    EXPECT_EQ(number(m, "contentItem.leftPadding"), 26);
    // The room is the item's current width plus the spacing.
    set(m, "indicator.width", "30");
    EXPECT_EQ(number(m, "contentItem.leftPadding"), 36);
    set(m, "spacing", "10");
    EXPECT_EQ(number(m, "contentItem.leftPadding"), 40);
}

TEST_P(MenuItemTest, EmptyTextCentresTheIndicatorButKeepsItsRoom) {
    for (bool mirrored : {false, true}) {
        OvObject* m = item(std::string("text: \"\"; checkable: true; mirrored: ") +
                           (mirrored ? "true" : "false"));
        ASSERT_TRUE(m);
        EXPECT_EQ(number(m, "indicator.x"), 90) << mirrored;
        EXPECT_EQ(number(m, mirrored ? "contentItem.rightPadding" : "contentItem.leftPadding"), 26)
            << mirrored;
    }
}

TEST_P(MenuItemTest, NullArrowOrIndicatorGetsNoRoom) {
    OvObject* m =
        item("text: \"Open\"; checkable: true; subMenu: T.Menu { }; arrow: null; indicator: null");
    ASSERT_TRUE(m);
    EXPECT_EQ(number(m, "contentItem.leftPadding"), 0);
    EXPECT_EQ(number(m, "contentItem.rightPadding"), 0);
    EXPECT_TRUE(engine->messages().empty()) << engine->messages().front();
}

TEST_P(MenuItemTest, BackgroundShowsOnlyWhileHighlightedButAlwaysPads) {
    OvObject* m = item("text: \"Open\"");
    ASSERT_TRUE(m);
    EXPECT_EQ(pickedFile(object(m, "background")), "menuitem-background.9.png");
    EXPECT_EQ(number(m, "leftPadding"), 20);
    EXPECT_EQ(number(m, "topPadding"), 5);
    set(m, "highlighted", "true");
    EXPECT_EQ(pickedFile(object(m, "background")), "menuitem-background-highlighted.9.png");
    EXPECT_EQ(number(m, "rightPadding"), 20);
    OvObject* sized =
        make("MenuItem { contentItem: Item { implicitWidth: 50; implicitHeight: 25 } }");
    ASSERT_TRUE(sized);
    EXPECT_EQ(number(sized, "implicitWidth"), 90);
    EXPECT_EQ(number(sized, "implicitHeight"), 35);
}

TEST_P(MenuItemTest, StateWordsOfTheThreeImages) {
    struct Case {
        const char* settings;
        std::vector<std::string> words;
        const char* arrow;
        const char* indicator;
    };
    const Case cases[] = {
        {"checkable: true; checked: true; hovered: true",
         {"checked", "hovered"},
         "menuitem-arrow.png",
         "menuitem-indicator-checked-hovered.png"},
        {"enabled: false; hovered: true",
         {"disabled"},
         "menuitem-arrow-disabled.png",
         "menuitem-indicator-disabled.png"},
        {"enabled: false; mirrored: true",
         {"disabled", "mirrored"},
         "menuitem-arrow-mirrored-disabled.png",
         "menuitem-indicator-disabled.png"},
    };
    for (const Case& c : cases) {
        OvObject* m = item(std::string("text: \"Open\"; subMenu: T.Menu { }; ") + c.settings);
        ASSERT_TRUE(m);
        for (const char* part : {"arrow", "indicator", "background"})
            EXPECT_EQ(activeWords(object(m, part)), c.words) << c.settings << " " << part;
        EXPECT_EQ(pickedFile(object(m, "arrow")), c.arrow) << c.settings;
        EXPECT_EQ(pickedFile(object(m, "indicator")), c.indicator) << c.settings;
    }
}

TEST_P(MenuItemTest, ClickOpensTheSubMenuOrTriggers) {
    OvObject* m = item("text: \"Open\"");
    ASSERT_TRUE(m);
    auto* menuItem = ovobject_cast<OvSornMenuItem*>(m);
    int triggered = 0;
    OvObject::connect(m, m->metaObject()->indexOfSignal("triggered"), m,
                      [&](void**) { ++triggered; });
    menuItem->press(10, 10);
    menuItem->release();
    EXPECT_EQ(triggered, 1);
    OvSornMenu menu;
    menuItem->setSubMenu(&menu);
    menuItem->press(10, 10);
    menuItem->release();
    EXPECT_EQ(triggered, 1);
    EXPECT_TRUE(menu.isOpened());
    menuItem->setSubMenu(nullptr);
}

} // namespace
