// ComboBox: paddings on the indicator's side, the implicit size from the default pictures, the
// popup list of item delegates (current entry bold, highlighted one highlighted), entry texts
// from every kind of model, the popup's height bounded by the window and its place below or
// above the box, choosing an entry, and the pictures and colours its states pick.
#include "support.h"

#include <orva/sorn/ovsornitem.h>
#include <orva/templates/ovsorncombobox.h>
#include <orva/templates/ovsornitemdelegate.h>
#include <orva/templates/ovsornpopup.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The tests use this to reach popup(), textAt() and find() from C++, and call them on the result
// without a check, so `o` must be a combo box.
OvSornComboBox* combo(OvObject* o) {
    return ovobject_cast<OvSornComboBox*>(o);
}

// Tests of the popup's height and place need a window around the box, since both are worked out
// from the window's height; the others can make a bare box.
class ComboBoxTest : public ButtonsTest {
protected:
    // A combo box with id `box` and `settings` in a window of `height`; returns the box.
    OvObject* inWindow(double height, const std::string& settings) {
        // `settings` is pasted in as source text, so several are separated by semicolons or line
        // breaks. The id lets expressions refer to the box, as in `box.find("b")`.
        OvObject* w = make("ApplicationWindow { width: 300; height: " + std::to_string(height) +
                           "\nComboBox { id: box; " + settings + " } }");
        return w ? object(w, "box") : nullptr;
    }
    // The item the popup's list shows for entry `index`.
    OvObject* entry(OvObject* box, int index) {
        // Evaluated anew on every call, so after a change of model the tests get the item that is
        // in the list now.
        return object(box, "popup.contentItem.itemAt(" + std::to_string(index) + ")");
    }
};
BUTTONS_TEST_SUITE(ComboBoxTest);

// The expected paddings and indicator position of a 200 wide box once `settings` are pasted into
// it.
struct PaddingCase {
    const char* name;
    const char* settings;
    double left, right, indicatorX;
};

// The side with the indicator gets `padding` plus the indicator's width plus `spacing`, the other
// side `padding` alone. With spacing 6 that is 0 + 32 + 6 = 38 on the right; mirroring swaps the
// sides.
TEST_P(ComboBoxTest, IndicatorSidePaddingsAndPlace) {
    // The default indicator is 32 wide; the box 200 wide.
    const PaddingCase cases[] = {
        {"plain", "", 0, 32, 168},
        {"mirrored", "mirrored: true", 32, 0, 0},
        {"spacing", "spacing: 6", 0, 38, 168},
        {"mirroredSpacing", "mirrored: true; spacing: 6", 38, 0, 0},
        {"padding", "padding: 4", 4, 36, 164},
        {"mirroredPadding", "mirrored: true; padding: 4", 36, 4, 4},
        {"hiddenIndicator", "padding: 3; spacing: 6; indicator.visible: false", 3, 3, 168 - 3},
        {"hiddenMirrored", "mirrored: true; indicator.visible: false", 0, 0, 0},
    };
    for (const PaddingCase& c : cases) {
        OvObject* box = make(std::string("ComboBox { width: 200; ") + c.settings + " }");
        ASSERT_TRUE(box) << c.name;
        EXPECT_EQ(number(box, "leftPadding"), c.left) << c.name;
        EXPECT_EQ(number(box, "rightPadding"), c.right) << c.name;
        // The indicator sits `padding` away from its edge: 200 - 32 - 4 = 164, or 4 when mirrored.
        // Hiding it takes its width and the spacing out of the paddings but does not move it, so
        // it stays at 165 with padding 3.
        EXPECT_EQ(number(box, "indicator.x"), c.indicatorX) << c.name;
        // The root sets no top or bottom padding: they follow `padding`.
        EXPECT_EQ(number(box, "topPadding"), number(box, "padding")) << c.name;
        // The text field keeps the background's paddings whatever the root's.
        EXPECT_EQ(number(box, "contentItem.leftPadding"), 12) << c.name;
        EXPECT_EQ(number(box, "contentItem.rightPadding"), 12) << c.name;
        EXPECT_EQ(number(box, "contentItem.topPadding"), 6) << c.name;
        EXPECT_EQ(number(box, "contentItem.bottomPadding"), 6) << c.name;
        // The text field takes what the two paddings leave: 200 - 38 - 0 = 162 in the mirrored
        // case with spacing.
        EXPECT_EQ(number(box, "contentItem.width"), 200 - c.left - c.right) << c.name;
    }
    // Without an indicator, or without a background.
    OvObject* bare = make("ComboBox { indicator: null; background: null; padding: 2 }");
    ASSERT_TRUE(bare);
    EXPECT_EQ(number(bare, "leftPadding"), 2);
    EXPECT_EQ(number(bare, "rightPadding"), 2);
    // The text field's paddings and the insets come from the background, so without one they are
    // 0.
    EXPECT_EQ(number(bare, "contentItem.leftPadding"), 0);
    EXPECT_EQ(number(bare, "topInset"), 0);
}

TEST_P(ComboBoxTest, IndicatorIsCentredInTheAvailableHeight) {
    OvObject* box = make("ComboBox { height: 50; topPadding: 4; bottomPadding: 10 }");
    ASSERT_TRUE(box);
    // 4 + (50 - 4 - 10 - 32) / 2, unrounded.
    EXPECT_EQ(number(box, "indicator.y"), 6);
    set(box, "bottomPadding", "11");
    // 4 + (50 - 4 - 11 - 32) / 2 = 5.5. The change also shows that the position follows the
    // padding after creation.
    EXPECT_EQ(number(box, "indicator.y"), 5.5);
}

TEST_P(ComboBoxTest, ImplicitSizeCountsTheBackgroundsPaddings) {
    OvObject* box = make("ComboBox { model: [\"A\"] }");
    ASSERT_TRUE(box);
    // The 120 x 32 picture, or the content and the indicator with the paddings 12 and 6: the
    // indicator's width is not counted, its height (32) is.
    EXPECT_EQ(number(box, "implicitWidth"),
              std::max(120.0, number(box, "contentItem.implicitWidth") + 24));
    // The indicator's 32 plus 6 above and 6 below, more than the picture's own 32.
    EXPECT_EQ(number(box, "implicitHeight"), 44);
    EXPECT_EQ(number(box, "height"), 44);
    OvObject* wide =
        make("ComboBox { model: [\"An entry far wider than the picture of the box\"] }");
    ASSERT_TRUE(wide);
    // Makes sure the next check is about the text: with content this wide the picture's 120 can no
    // longer be the larger of the two.
    EXPECT_GT(number(wide, "contentItem.implicitWidth"), 120);
    EXPECT_EQ(number(wide, "implicitWidth"), number(wide, "contentItem.implicitWidth") + 24);
    // Without a background the padding terms go, the indicator's height stays.
    OvObject* bare = make("ComboBox { background: null }");
    ASSERT_TRUE(bare);
    EXPECT_EQ(number(bare, "implicitHeight"),
              std::max(32.0, number(bare, "contentItem.implicitHeight")));
}

// The current and the highlighted entry are set to different rows, so a delegate that mixed up the
// two indices would fail.
TEST_P(ComboBoxTest, PopupListsItemDelegatesWithTheCurrentBoldAndTheHighlightedHighlighted) {
    OvObject* box = inWindow(300, "width: 150; model: [\"Red\", \"Green\", \"Blue\"]; "
                                  "currentIndex: 2");
    ASSERT_TRUE(box);
    // -1 stands for no highlight, the state while the popup is closed.
    EXPECT_EQ(number(box, "highlightedIndex"), -1);
    combo(box)->popup()->open();
    EXPECT_TRUE(eval(box, "down").toBoolean());
    // Opening moves the highlight to the current entry.
    EXPECT_EQ(number(box, "highlightedIndex"), 2);
    set(box, "highlightedIndex", "0");
    // Fatal, because the loop looks up entries 0 to 2.
    ASSERT_EQ(number(box, "popup.contentItem.count"), 3);
    const char* texts[] = {"Red", "Green", "Blue"};
    for (int i = 0; i < 3; ++i) {
        OvObject* item = entry(box, i);
        ASSERT_TRUE(ovobject_cast<OvSornItemDelegate*>(item)) << i;
        // `shown` returns text with its quotes, so the expected value needs them too.
        EXPECT_EQ(shown(item, "text"), std::string("\"") + texts[i] + "\"") << i;
        EXPECT_EQ(number(item, "font.weight"), i == 2 ? 600 : 400) << i;
        EXPECT_EQ(eval(item, "highlighted").toBoolean(), i == 0) << i;
        // As wide as the list: the popup's 150 less its paddings of 1.
        EXPECT_EQ(number(item, "width"), 148) << i;
        // Entries are stacked without gaps, each starting where the one before it ends.
        EXPECT_EQ(number(item, "y"), i * number(item, "height")) << i;
    }
    EXPECT_EQ(pickedFile(object(entry(box, 0), "background")),
              "itemdelegate-background-highlighted.9.png");
    // The list's own current index follows the box's highlight, not the box's current index, which
    // is still 2 here.
    EXPECT_EQ(number(box, "popup.contentItem.currentIndex"), 0);
    // The weight and the highlight follow the indices.
    set(box, "currentIndex", "0");
    set(box, "highlightedIndex", "1");
    // Both indices have moved: entry 0 turns bold and loses the highlight, entry 2 goes back to
    // the normal weight.
    EXPECT_EQ(number(entry(box, 0), "font.weight"), 600);
    EXPECT_EQ(number(entry(box, 2), "font.weight"), 400);
    EXPECT_TRUE(eval(entry(box, 1), "highlighted").toBoolean());
    EXPECT_FALSE(eval(entry(box, 0), "highlighted").toBoolean());
    combo(box)->popup()->close();
    // Closing clears the highlight and lets `down` go.
    EXPECT_EQ(number(box, "highlightedIndex"), -1);
    EXPECT_FALSE(eval(box, "down").toBoolean());
}

// `texts` holds the expected text of each entry, and its size is the expected count.
struct ModelCase {
    const char* name;
    const char* settings;
    std::vector<std::string> texts;
};

TEST_P(ComboBoxTest, EntryTextsComeFromEveryKindOfModel) {
    const ModelCase cases[] = {
        {"strings", "model: [\"one\", \"two\"]", {"one", "two"}},
        {"count", "model: 3", {"0", "1", "2"}},
        {"numbers", "model: [1.5, -2]", {"1.5", "-2"}},
        {"records",
         "model: [{name: \"Ann\", age: 30}, {name: \"Bo\", age: 4}]; textRole: \"name\"",
         {"Ann", "Bo"}},
        {"recordsOtherRole", "model: [{name: \"Ann\", age: 30}]; textRole: \"age\"", {"30"}},
        // The entry's text binding fails (the engine says so) and the text stays empty.
        {"recordsMissingRole", "model: [{name: \"Ann\"}]; textRole: \"nick\"", {""}},
        {"objects",
         "model: [a, b]; textRole: \"label\"\n"
         "property Item a: Item { property string label: \"first\" }\n"
         "property Item b: Item { property string label: \"second\" }",
         {"first", "second"}},
        {"oneObject",
         "model: Item { property string label: \"only\" }; textRole: \"label\"",
         {"only"}},
        {"stringsModelData", "model: [\"x\"]; textRole: \"modelData\"", {"x"}},
        {"empty", "model: []", {}},
    };
    expectMessageMatching(
        "^pak:/orva/imports/OrvaSorn/Controls/Ostrel/ComboBox\\.tev:[0-9]+:[0-9]+: "
        "Unable to assign \\[undefined\\] to OvString$");
    for (const ModelCase& c : cases) {
        OvObject* box = make(std::string("ComboBox { ") + c.settings + " }");
        ASSERT_TRUE(box) << c.name;
        const int n = int(c.texts.size());
        EXPECT_EQ(number(box, "count"), n) << c.name;
        EXPECT_EQ(number(box, "currentIndex"), n ? 0 : -1) << c.name;
        EXPECT_EQ(shown(box, "displayText"), "\"" + (n ? c.texts[0] : std::string()) + "\"")
            << c.name;
        // The texts come from the model while the list has no items yet.
        EXPECT_EQ(number(box, "popup.contentItem.count"), 0) << c.name;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(combo(box)->textAt(i).toStdString(), c.texts[i]) << c.name << " " << i;
            if (!c.texts[i].empty()) {
                EXPECT_EQ(combo(box)->find(OvString::fromUtf8(c.texts[i])), i) << c.name;
            }
        }
        combo(box)->popup()->open();
        EXPECT_EQ(number(box, "popup.contentItem.count"), n) << c.name;
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(shown(entry(box, i), "text"), "\"" + c.texts[i] + "\"") << c.name << " " << i;
        EXPECT_EQ(combo(box)->textAt(n).toStdString(), "") << c.name;
        EXPECT_EQ(combo(box)->textAt(-1).toStdString(), "") << c.name;
        EXPECT_EQ(combo(box)->find(OvString("no such entry")), -1) << c.name;
    }
}

// The item delegates anywhere below `object`.
std::vector<OvObject*> delegatesBelow(OvObject* object) {
    std::vector<OvObject*> found;
    for (OvObject* child : object->children()) {
        if (ovobject_cast<OvSornItemDelegate*>(child)) found.push_back(child);
        for (OvObject* below : delegatesBelow(child))
            found.push_back(below);
    }
    return found;
}

TEST_P(ComboBoxTest, EntriesAreMadeWhenThePopupFirstOpensAndKeptWhileTheModelStays) {
    OvObject* box = inWindow(300, "model: [\"Red\", \"Green\", \"Blue\"]; currentIndex: 1");
    ASSERT_TRUE(box);
    EXPECT_TRUE(delegatesBelow(box).empty());
    EXPECT_EQ(number(box, "box.delegateModel.length"), 0);
    EXPECT_EQ(number(box, "count"), 3);
    EXPECT_EQ(shown(box, "displayText"), "\"Green\"");
    EXPECT_EQ(shown(box, "box.textAt(2)"), "\"Blue\"");
    EXPECT_EQ(number(box, "box.find(\"Blue\")"), 2);
    const double width = number(box, "implicitWidth"), height = number(box, "implicitHeight");
    EXPECT_EQ(width, std::max(120.0, number(box, "contentItem.implicitWidth") + 24));
    EXPECT_EQ(height, 44);

    combo(box)->popup()->open();
    const std::vector<OvObject*> made = delegatesBelow(box);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(number(box, "popup.contentItem.count"), 3);
    EXPECT_EQ(shown(entry(box, 2), "text"), "\"Blue\"");
    EXPECT_EQ(number(box, "implicitWidth"), width);
    EXPECT_EQ(number(box, "implicitHeight"), height);
    // Closed and opened again, the popup shows the same items.
    combo(box)->popup()->close();
    EXPECT_EQ(delegatesBelow(box), made);
    combo(box)->popup()->open();
    EXPECT_EQ(delegatesBelow(box), made);
    EXPECT_EQ(entry(box, 0), made[0]);
    combo(box)->popup()->close();

    // A new model drops them; the next opening makes those of the new model.
    set(box, "model", "[\"X\", \"Y\"]");
    EXPECT_TRUE(delegatesBelow(box).empty());
    EXPECT_EQ(shown(box, "displayText"), "\"Y\"");
    EXPECT_EQ(number(box, "box.find(\"X\")"), 0);
    combo(box)->popup()->open();
    ASSERT_EQ(delegatesBelow(box).size(), 2u);
    EXPECT_EQ(shown(entry(box, 1), "text"), "\"Y\"");
    // While open a new model shows at once.
    set(box, "model", "3");
    EXPECT_EQ(number(box, "popup.contentItem.count"), 3);
    EXPECT_EQ(shown(entry(box, 2), "text"), "\"2\"");

    // A popup open from the start has its entries.
    OvObject* open = inWindow(300, "model: 2; popup.visible: true");
    ASSERT_TRUE(open);
    EXPECT_EQ(number(open, "popup.contentItem.count"), 2);
}

TEST_P(ComboBoxTest, DocumentsFindEntriesAndTheirTexts) {
    OvObject* box = inWindow(300, "model: [\"a\", \"b\", \"b\"]");
    ASSERT_TRUE(box);
    // With "b" at 1 and 2, the first match wins. The comparison minds case, so "B" is not found.
    EXPECT_EQ(number(box, "box.find(\"b\")"), 1);
    EXPECT_EQ(number(box, "box.find(\"B\")"), -1);
    // The second "b" can still be read by its index; 3 is one past the end.
    EXPECT_EQ(shown(box, "box.textAt(2)"), "\"b\"");
    EXPECT_EQ(shown(box, "box.textAt(3)"), "\"\"");
}

TEST_P(ComboBoxTest, ANewModelOrRoleChangesTheTexts) {
    OvObject* box = make("ComboBox { model: [{a: \"x\", b: \"y\"}]; textRole: \"a\" }");
    ASSERT_TRUE(box);
    EXPECT_EQ(shown(box, "displayText"), "\"x\"");
    set(box, "textRole", "\"b\"");
    EXPECT_EQ(shown(box, "displayText"), "\"y\"");
    combo(box)->popup()->open();
    EXPECT_EQ(shown(entry(box, 0), "text"), "\"y\"");
    set(box, "model", "[{b: \"p\"}, {b: \"q\"}]");
    set(box, "currentIndex", "1");
    EXPECT_EQ(shown(box, "displayText"), "\"q\"");
    EXPECT_EQ(shown(box, "editText"), "\"q\"");
    EXPECT_EQ(shown(entry(box, 1), "text"), "\"q\"");
    // An index outside the model shows nothing.
    set(box, "currentIndex", "5");
    EXPECT_EQ(shown(box, "displayText"), "\"\"");
    set(box, "displayText", "\"Choose\"");
    EXPECT_EQ(shown(box, "contentItem.text"), "\"Choose\"");
}

// `model` is source text too: a bare number, which gives that many entries.
struct HeightCase {
    const char* name;
    double windowHeight;
    const char* model;
    double popupHeight;
};

TEST_P(ComboBoxTest, PopupHeightIsBoundedByTheWindow) {
    // The popup picture's paddings are 1 and its insets (the margins) 6: the list's height plus
    // 2, at most the window's height less 12, and never below 0. Each entry is 30 high.
    const HeightCase cases[] = {
        {"fits", 300, "3", 92},
        {"bounded", 60, "3", 48},
        {"empty", 300, "0", 2},
        {"emptyInALowWindow", 14, "0", 2},
        {"windowAtTheMargins", 12, "3", 0},
        {"windowBelowTheMargins", 10, "3", 0},
        {"emptyWindowBelowTheMargins", 5, "0", 0},
    };
    for (const HeightCase& c : cases) {
        OvObject* box = inWindow(c.windowHeight, std::string("model: ") + c.model);
        ASSERT_TRUE(box) << c.name;
        combo(box)->popup()->open();
        EXPECT_EQ(number(box, "popup.topPadding"), 1) << c.name;
        EXPECT_EQ(number(box, "popup.bottomPadding"), 1) << c.name;
        EXPECT_EQ(number(box, "popup.topMargin"), 6) << c.name;
        EXPECT_EQ(number(box, "popup.topInset"), -6) << c.name;
        EXPECT_EQ(number(box, "popup.height"), c.popupHeight) << c.name;
    }
}

TEST_P(ComboBoxTest, PopupWithoutBackgroundHasNoInsets) {
    // The margins and paddings read the popup's background unguarded: those bindings fail (the
    // engine reports them) and keep the template's values; the insets are guarded.
    for (const char* side :
         {"topInset", "bottomInset", "topPadding", "leftPadding", "rightPadding", "bottomPadding"})
        expectReadOfNull("ComboBox.tev", side);
    OvObject* box = inWindow(300, "model: 2; popup.background: null");
    ASSERT_TRUE(box);
    combo(box)->popup()->open();
    for (const char* side : {"topInset", "leftInset", "rightInset", "bottomInset"})
        EXPECT_EQ(number(box, std::string("popup.") + side), 0) << side;
    EXPECT_EQ(number(box, "popup.topPadding"), 0);
    EXPECT_EQ(number(box, "popup.height"), 60);
}

// `windowHeight` and `boxY` set the scene; the other two are the expected results.
struct PlaceCase {
    const char* name;
    double windowHeight, boxY, popupY, popupItemY;
};

// In a 300 high window the popup must end by 294, so it can start at 202 at the latest. A box at
// 158 ends exactly there and opens downwards; at 159 the popup would end at 295, so it goes above,
// to 159 - 92 = 67.
TEST_P(ComboBoxTest, PopupOpensBelowOrAboveWithinTheWindow) {
    // A 44 high box with three entries: the popup is 92 high and keeps 6 from the window's
    // edges. popupY is relative to the box, popupItemY in the window.
    const PlaceCase cases[] = {
        {"below", 300, 10, 44, 54},
        {"aboveAtTheBottom", 300, 250, -92, 158},
        {"belowJustFits", 300, 158, 44, 202},
        {"aboveJustFits", 300, 159, -92, 67},
        // Room neither way: below, pushed up by the bottom margin.
        {"neither", 150, 50, 44, 52},
    };
    for (const PlaceCase& c : cases) {
        OvObject* box = inWindow(c.windowHeight, "y: " + std::to_string(c.boxY) + "; model: 3");
        ASSERT_TRUE(box) << c.name;
        set(box, "pressed", "true");
        set(box, "pressed", "false");
        // The press and release before this open the popup, as a click would. Fatal, because the
        // place is checked on an open popup.
        ASSERT_TRUE(combo(box)->popup()->isVisible()) << c.name;
        EXPECT_EQ(number(box, "popup.height"), 92) << c.name;
        EXPECT_EQ(number(box, "popup.x"), 0) << c.name;
        // When there is no room either way this keeps the wanted 44, and the push shows only in
        // the popup item.
        EXPECT_EQ(number(box, "popup.y"), c.popupY) << c.name;
        // Usually the box's y plus the popup's y, as in 10 + 44 = 54. In the last case that sum is
        // 94, but the bottom margin limits it to 150 - 6 - 92 = 52.
        EXPECT_EQ(number(box, "popup.popupItem.y"), c.popupItemY) << c.name;
    }
}

TEST_P(ComboBoxTest, ClickingAnEntryChoosesItAndClosesThePopup) {
    OvObject* box = inWindow(300, "model: [\"a\", \"b\", \"c\"]");
    ASSERT_TRUE(box);
    // The handlers below capture these by reference, so they are declared at test scope and
    // collect every signal up to the end.
    std::vector<int> activated, highlighted;
    OvObject receiver;
    // The signal's argument, the entry's index, is read from argv[1] as an int.
    OvObject::connect(box, box->metaObject()->indexOfSignal("activated"), &receiver,
                      [&](void** argv) { activated.push_back(*static_cast<int*>(argv[1])); });
    OvObject::connect(box, box->metaObject()->indexOfSignal("highlighted"), &receiver,
                      [&](void** argv) { highlighted.push_back(*static_cast<int*>(argv[1])); });
    // A click on the box opens the popup; "open" and "pressed" are separate words.
    set(box, "pressed", "true");
    // The press alone sets `down`; the popup opens on the release.
    EXPECT_TRUE(eval(box, "down").toBoolean());
    EXPECT_EQ(pickedFile(object(box, "background")), "combobox-background-pressed.9.png");
    set(box, "pressed", "false");
    EXPECT_TRUE(eval(box, "popup.visible").toBoolean());
    EXPECT_EQ(pickedFile(object(box, "background")), "combobox-background-open.9.png");
    // Hovering an entry highlights it; a click chooses it.
    set(entry(box, 1), "hovered", "true");
    EXPECT_EQ(number(box, "highlightedIndex"), 1);
    set(entry(box, 2), "pressed", "true");
    // Pressing an entry highlights it even though it was not hovered first.
    EXPECT_EQ(number(box, "highlightedIndex"), 2);
    set(entry(box, 2), "pressed", "false");
    // Letting go of the entry chooses it, closes the popup and clears the highlight.
    EXPECT_EQ(number(box, "currentIndex"), 2);
    EXPECT_EQ(shown(box, "displayText"), "\"c\"");
    EXPECT_FALSE(eval(box, "popup.visible").toBoolean());
    EXPECT_FALSE(eval(box, "down").toBoolean());
    EXPECT_EQ(number(box, "highlightedIndex"), -1);
    // One signal for the whole click: hovering entry 1 and pressing entry 2 activate nothing by
    // themselves.
    EXPECT_EQ(activated, std::vector<int>({2}));
    // 0 comes from opening with the first entry current, 1 from the hover, 2 from the press.
    // Clearing the highlight on closing sends nothing.
    EXPECT_EQ(highlighted, std::vector<int>({0, 1, 2}));
    // Without hovering, a hovered entry highlights nothing.
    set(box, "hoverEnabled", "false");
    combo(box)->popup()->open();
    // The entries take this setting from the box, so the write to `hovered` that follows has no
    // effect.
    EXPECT_FALSE(eval(entry(box, 0), "hoverEnabled").toBoolean());
    set(entry(box, 0), "hovered", "true");
    EXPECT_FALSE(eval(entry(box, 0), "hovered").toBoolean());
    // Still the current entry, highlighted when the popup was opened again.
    EXPECT_EQ(number(box, "highlightedIndex"), 2);
}

// The colour depends on two settings: `flat` gives the window text colour whether or not the box
// is editable; otherwise an editable box uses the text colour and a plain one the button text
// colour.
TEST_P(ComboBoxTest, TextFieldShowsEditOrDisplayTextInTheRightColour) {
    OvObject* box = make("ComboBox { model: [\"Alpha\", \"Beta\"] }");
    ASSERT_TRUE(box);
    EXPECT_EQ(shown(box, "contentItem.text"), "\"Alpha\"");
    EXPECT_EQ(shown(box, "contentItem.color"), shown(box, "palette.buttonText"));
    // A box that is not editable has its text field disabled, so it takes no typing.
    EXPECT_FALSE(eval(box, "contentItem.enabled").toBoolean());
    EXPECT_FALSE(eval(box, "contentItem.autoScroll").toBoolean());
    set(box, "editable", "true");
    EXPECT_TRUE(eval(box, "contentItem.enabled").toBoolean());
    EXPECT_TRUE(eval(box, "contentItem.autoScroll").toBoolean());
    EXPECT_EQ(shown(box, "contentItem.color"), shown(box, "palette.text"));
    // Typing changes the edit text, not the display text.
    set(box, "contentItem.cursorPosition", "5");
    set(box, "contentItem.keys", "\"!\"");
    // "Alpha" has five characters, so the cursor at 5 is at the end and the key is appended.
    EXPECT_EQ(shown(box, "editText"), "\"Alpha!\"");
    EXPECT_EQ(shown(box, "displayText"), "\"Alpha\"");
    EXPECT_EQ(shown(box, "contentItem.text"), "\"Alpha!\"");
    set(box, "flat", "true");
    EXPECT_EQ(shown(box, "contentItem.color"), shown(box, "palette.windowText"));
    set(box, "editable", "false");
    EXPECT_EQ(shown(box, "contentItem.color"), shown(box, "palette.windowText"));
    // Once the box is no longer editable the field goes back to the display text, and the typed
    // "!" is no longer shown.
    EXPECT_EQ(shown(box, "contentItem.text"), "\"Alpha\"");
    // Read-only while down, even when editable.
    set(box, "editable", "true");
    EXPECT_FALSE(eval(box, "contentItem.readOnly").toBoolean());
    set(box, "down", "true");
    // Set directly here, without opening the popup, so this follows `down` itself.
    EXPECT_TRUE(eval(box, "contentItem.readOnly").toBoolean());
}

TEST_P(ComboBoxTest, PicturesOfTheBoxAndItsIndicator) {
    using W = std::vector<std::string>;
    // The words and the file name are checked separately because their order differs: "disabled"
    // is the first active word, yet it comes last in the file name. `down` without a press gives
    // "open", and a press with `down` held false gives "pressed" alone.
    const StateCase backgrounds[] = {
        {"ComboBox", "", {}, "combobox-background.9.png"},
        {"ComboBox", "enabled: false", {"disabled"}, "combobox-background-disabled.9.png"},
        {"ComboBox", "editable: true", {"editable"}, "combobox-background-editable.9.png"},
        {"ComboBox",
         "editable: true; enabled: false",
         {"disabled", "editable"},
         "combobox-background-editable-disabled.9.png"},
        {"ComboBox",
         "editable: true; focus: true",
         {"editable", "focused"},
         "combobox-background-editable-focused.9.png"},
        {"ComboBox", "focus: true", {"focused"}, "combobox-background-focused.9.png"},
        {"ComboBox", "hovered: true", {"hovered"}, "combobox-background-hovered.9.png"},
        {"ComboBox", "down: true", {"open"}, "combobox-background-open.9.png"},
        {"ComboBox",
         "pressed: true; down: false",
         {"pressed"},
         "combobox-background-pressed.9.png"},
    };
    for (const StateCase& c : backgrounds)
        expectPicks(c, "background");
    // The indicator has plain .png files and one more word, "mirrored", which stands before
    // "disabled" in the file name.
    const StateCase indicators[] = {
        {"ComboBox", "", {}, "combobox-indicator.png"},
        {"ComboBox", "enabled: false", {"disabled"}, "combobox-indicator-disabled.png"},
        {"ComboBox", "editable: true", {"editable"}, "combobox-indicator-editable.png"},
        {"ComboBox",
         "editable: true; mirrored: true",
         {"editable", "mirrored"},
         "combobox-indicator-editable-mirrored.png"},
        {"ComboBox",
         "editable: true; mirrored: true; enabled: false",
         {"disabled", "editable", "mirrored"},
         "combobox-indicator-editable-mirrored-disabled.png"},
    };
    for (const StateCase& c : indicators)
        expectPicks(c, "indicator");
    // The popup's background takes its words from the box, never "open".
    OvObject* box = make("ComboBox { down: true; hovered: true; editable: true; focus: true }");
    ASSERT_TRUE(box);
    // `down` is true but adds no word here.
    EXPECT_EQ(activeWords(object(box, "popup.background")), W({"editable", "focused", "hovered"}));
    // Three words are active and the plain picture is still the one picked.
    EXPECT_EQ(pickedFile(object(box, "popup.background")), "combobox-popup.9.png");
    // The indicator's list has "open".
    EXPECT_EQ(activeWords(object(box, "indicator")), W({"editable", "open", "focused", "hovered"}));
}

} // namespace
