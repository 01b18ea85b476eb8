// Menu: margins, paddings and insets from its picture, the entries in its list, the list
// interactive only when the entries do not fit inside a window, and no darkening overlay.
#include "support.h"

#include <orva/sorn/ovsornitem.h>
#include <orva/sorn/ovsornwindow.h>
#include <orva/templates/ovsornpopup.h>

namespace {

// These tests build a menu from markup text and read its properties back, so that each expected
// number comes from the background picture or from the entries themselves. Two of them share one
// string of four entries, while the third builds a smaller menu around a sub-menu. A menu standing
// alone is enough for sizes. The overlay, the margins and the interactive list need a window
// around the menu, so those cases build one and reach the menu by its id.
class MenuTest : public ButtonsTest {};
BUTTONS_TEST_SUITE(MenuTest);

// The nested menu counts as a fourth entry: its title becomes the entry's text and the menu itself
// is reached through subMenu. The tests add the closing brace of the outer menu after this string.
const char* const entries = "MenuItem { text: \"New\" }\nMenuItem { text: \"Open\" }\n"
                            "MenuItem { text: \"Wrap\"; checkable: true }\n"
                            "Menu { title: \"Recent\"; MenuItem { text: \"a.txt\" } }";

TEST_P(MenuTest, MetricsComeFromThePicture) {
    OvObject* m = make(std::string("Menu { ") + entries + " }");
    ASSERT_TRUE(m);
    struct Side {
        const char* name;
        double margin, padding, inset;
    };
    // The picture's metrics: insets 16 and 13, paddings 0, 5, 0, 4 from the box.
    const Side sides[] = {
        {"top", 13, 5, -13}, {"left", 16, 0, -16}, {"right", 16, 0, -16}, {"bottom", 13, 4, -13}};
    // Each margin is the inset with its sign turned. The picture reaches 16 beyond the box on the
    // left, and a margin of 16 keeps that much room free inside the window.
    for (const Side& s : sides) {
        EXPECT_EQ(number(m, std::string(s.name) + "Margin"), s.margin) << s.name;
        EXPECT_EQ(number(m, std::string(s.name) + "Padding"), s.padding) << s.name;
        EXPECT_EQ(number(m, std::string(s.name) + "Inset"), s.inset) << s.name;
    }
    EXPECT_EQ(number(m, "count"), 4);
    EXPECT_EQ(shown(m, "contentModel[3].text"), "\"Recent\"");
    EXPECT_TRUE(eval(m, "contentModel[3].subMenu !== null").toBoolean());
    EXPECT_TRUE(eval(m, "contentItem.clip").toBoolean());
    EXPECT_EQ(number(m, "contentItem.count"), 4);
    double height = 0, width = 0;
    // Entries are stacked, so their heights add up while the widest one sets the width. Reading
    // both from the entries keeps the expected sizes free of the font in use.
    for (int i = 0; i < 4; ++i) {
        height += number(m, "contentModel[" + std::to_string(i) + "].implicitHeight");
        width = std::max(width, number(m, "contentModel[" + std::to_string(i) + "].implicitWidth"));
    }
    EXPECT_EQ(number(m, "contentHeight"), height);
    EXPECT_EQ(number(m, "contentWidth"), width);
    // The 9 is the top and bottom padding, 5 + 4. The picture sets the least size, 56 - 13 - 13 =
    // 30 high and 224 - 16 - 16 = 192 wide, so entries 100 high would give 109.
    EXPECT_EQ(number(m, "implicitHeight"), std::max(height + 9, 56.0 - 26));
    EXPECT_EQ(number(m, "implicitWidth"), std::max(width, 224.0 - 32));
    EXPECT_EQ(pickedFile(object(m, "background")), "menu-background.9.png");
}

TEST_P(MenuTest, ListIsInteractiveOnlyWhenTheEntriesDoNotFitInAWindow) {
    // With no window around it, the menu's list stays still even at a height of 20.
    OvObject* loose = make(std::string("Menu { ") + entries + " }");
    ASSERT_TRUE(loose);
    set(loose, "height", "20");
    EXPECT_FALSE(eval(loose, "contentItem.interactive").toBoolean());
    OvObject* w = make(
        std::string("import OrvaSorn.Templates as T\nApplicationWindow { width: 400; height: 300\n"
                    "Menu { id: m; visible: true; ") +
        entries + " } }");
    ASSERT_TRUE(w);
    OvObject* m = object(w, "m");
    // This is the exact height at which the content still fits, so the list must be still here and
    // interactive at one less.
    const double fit = number(m, "contentHeight") + 9;
    set(m, "height", std::to_string(fit));
    EXPECT_FALSE(eval(m, "contentItem.interactive").toBoolean());
    set(m, "height", std::to_string(fit - 1));
    EXPECT_TRUE(eval(m, "contentItem.interactive").toBoolean());
    // "menu-overlay" has no file: a modal menu does not darken the window.
    set(m, "modal", "true");
    auto* overlay = ovobject_cast<OvSornItem*>(object(m, "T.Overlay.overlay"));
    ASSERT_TRUE(overlay);
    // The children run bottom to top: the dimmer first, then the menu. The assertion guards the
    // index below.
    ASSERT_EQ(overlay->childItems().size(), 2u);
    EXPECT_EQ(overlay->childItems()[0]->implicitWidth(), 0);
}

// A sub-menu opens beside its item: past the menu's right edge, its first entry level with the
// item; mirrored, past the left edge. The window's margins still hold it inside.
TEST_P(MenuTest, SubMenuOpensBesideItsItem) {
    // The places are chosen against a right limit of 600 - 16 = 584. From 20 the sub-menu would
    // end at 20 + 150 + 120 = 290 and fits; from 420 it would end at 690 and is held back.
    struct Case {
        const char* name;
        double menuX;
        bool mirrored;
    } const cases[] = {{"beside", 20, false}, {"mirrored", 220, true}, {"held inside", 420, false}};
    for (const Case& c : cases) {
        OvObject* w = make("import OrvaSorn.Templates as T\n"
                           "ApplicationWindow { width: 600; height: 300\n"
                           "Menu { id: m; x: " +
                           std::to_string(c.menuX) + "; y: 30; width: 150; visible: true\n" +
                           "MenuItem { text: \"New\" }\n"
                           "Menu { id: sub; title: \"Recent\"; width: 120\n"
                           "MenuItem { text: \"a.txt\" } } } }");
        ASSERT_TRUE(w) << c.name;
        OvObject* m = object(w, "m");
        OvObject* item = object(m, "contentModel[1]");
        ASSERT_TRUE(item) << c.name;
        // Mirroring has to be in force before the press, because the release that follows opens
        // the sub-menu.
        if (c.mirrored) set(item, "mirrored", "true");
        set(item, "pressed", "true");
        set(item, "pressed", "false");
        OvObject* sub = object(w, "sub");
        ASSERT_EQ(shown(sub, "visible"), "true") << c.name;
        auto* subItem = ovobject_cast<OvSornPopup*>(sub)->popupItem();
        auto* entry = ovobject_cast<OvSornItem*>(item);
        // The item's place in the window.
        double itemX = 0, itemY = 0;
        // Adding up the offsets to the window gives the item's place in it, which can be compared
        // with the sub-menu's place in the overlay. The sum holds as long as no parent is scaled
        // or turned.
        for (const OvSornItem* p = entry; p && !ovobject_cast<const OvSornWindow*>(p);
             p = p->parentItem()) {
            itemX += p->x();
            itemY += p->y();
        }
        // For the case held inside, 600 - 120 - 16 gives 464, where the menu's right edge would
        // have asked for 570.
        const double overlayX = subItem->x();
        if (c.mirrored)
            EXPECT_EQ(overlayX, itemX - subItem->width()) << c.name;
        else if (c.menuX + 150 + 120 < 600 - 16)
            EXPECT_EQ(overlayX, itemX + entry->width()) << c.name;
        else
            EXPECT_EQ(overlayX, 600 - 120 - number(sub, "rightMargin")) << c.name;
        // The sub-menu's first entry lies level with the item.
        EXPECT_EQ(subItem->y() + number(sub, "topPadding"), itemY) << c.name;
    }
}

// The content width follows the widest entry as entries widen, narrow and go.
TEST_P(MenuTest, ContentWidthFollowsTheWidestEntry) {
    OvObject* m = make("Menu { MenuItem { implicitWidth: 100 }\n"
                       " MenuItem { implicitWidth: 140 }\n MenuItem { implicitWidth: 140 } }");
    ASSERT_TRUE(m);
    auto entry = [&](int i) { return object(m, "contentModel[" + std::to_string(i) + "]"); };
    EXPECT_EQ(number(m, "contentWidth"), 140);
    const struct {
        int entry;
        const char* width;
        double contentWidth;
    } steps[] = {
        {1, "90", 140},  // the other widest stays
        {2, "120", 120}, // the last of the widest narrows
        {0, "200", 200}, {0, "-5", 120}, {2, "NaN", 90}, {1, "100", 100}, {0, "100", 100},
    };
    for (const auto& s : steps) {
        set(entry(s.entry), "implicitWidth", s.width);
        EXPECT_EQ(number(m, "contentWidth"), s.contentWidth) << s.entry << " " << s.width;
    }
    set(entry(2), "implicitWidth", "300");
    EXPECT_EQ(number(m, "contentWidth"), 300);
    // An entry that goes is not counted from the next change on.
    delete entry(2);
    set(entry(1), "implicitWidth", "110");
    EXPECT_EQ(number(m, "contentWidth"), 110);
}

} // namespace
