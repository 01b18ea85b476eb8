// PageIndicator: one dot per page in a row, the current page's dot marked, a pressed dot, and
// the size of the row.
#include "support.h"

#include <orva/sorn/ovsornitem.h>
#include <orva/sorn/ovsornmodelentry.h>
#include <orva/templates/ovsornpageindicator.h>

namespace {

// Builds page indicators from source text and checks what they turn into: the row's size, the
// state words that hold for each dot, and the picture picked from those words. The tests change
// properties with set or call press and release on the control, then read the dots in page order
// through dots. A press only marks a dot; the release is what moves currentIndex.
class PageIndicatorTest : public ButtonsTest {
protected:
    // The dots of the indicator in page order.
    static std::vector<OvSornItem*> dots(OvObject* indicator) {
        std::vector<OvSornItem*> out;
        auto* p = ovobject_cast<OvSornPageIndicator*>(indicator);
        if (!p || !p->contentItem()) return out;
        // Children without a model entry are passed over, so an index into the result is a page
        // number starting at 0.
        for (OvSornItem* child : p->contentItem()->childItems())
            if (OvSornModelEntry::of(child)) out.push_back(child);
        return out;
    }
};
BUTTONS_TEST_SUITE(PageIndicatorTest);

TEST_P(PageIndicatorTest, SizeOfTheRow) {
    struct Case {
        const char* settings;
        double width, height;
    };
    // A dot takes 20 and spacing falls only between dots: 5 * 20 + 4 * 6 = 124. With no dots the
    // width is 0, not a negative spacing.
    const Case cases[] = {
        {"count: 5; spacing: 6", 124, 20}, {"count: 1", 20, 20}, {"count: 0; spacing: 6", 0, 0}};
    for (const Case& c : cases) {
        OvObject* p = make(std::string("PageIndicator { ") + c.settings + " }");
        ASSERT_TRUE(p) << c.settings;
        EXPECT_EQ(number(p, "implicitWidth"), c.width) << c.settings;
        EXPECT_EQ(number(p, "implicitHeight"), c.height) << c.settings;
        EXPECT_EQ(pickedFile(object(p, "background")), "") << c.settings;
    }
}

TEST_P(PageIndicatorTest, CurrentDisabledAndOutOfRange) {
    OvObject* p = make("PageIndicator { count: 3; currentIndex: 1 }");
    ASSERT_TRUE(p);
    auto d = dots(p);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(pickedFile(d[0]), "pageindicator-delegate.png");
    EXPECT_EQ(pickedFile(d[1]), "pageindicator-delegate-current.png");
    set(p, "enabled", "false");
    EXPECT_EQ(activeWords(d[1]), (std::vector<std::string>{"disabled", "current"}));
    EXPECT_EQ(pickedFile(d[1]), "pageindicator-delegate-disabled-current.png");
    EXPECT_EQ(activeWords(object(p, "background")), std::vector<std::string>{"disabled"});
    // One below the first index and one past the last of 3 dots: neither is clamped to a dot, so
    // no dot has the word current.
    for (const char* index : {"-1", "3"}) {
        set(p, "currentIndex", index);
        for (OvSornItem* dot : dots(p))
            EXPECT_EQ(activeWords(dot), std::vector<std::string>{"disabled"}) << index;
    }
}

TEST_P(PageIndicatorTest, PressingADotMarksOnlyThatDot) {
    OvObject* p = make("PageIndicator { count: 4; interactive: true; hovered: true }");
    ASSERT_TRUE(p);
    auto* indicator = ovobject_cast<OvSornPageIndicator*>(p);
    indicator->press(2);
    auto d = dots(p);
    ASSERT_EQ(d.size(), 4u);
    // Dot 2 is pressed while dot 0 keeps the word current until the release.
    EXPECT_EQ(activeWords(d[2]), (std::vector<std::string>{"pressed", "hovered"}));
    EXPECT_EQ(activeWords(d[1]), std::vector<std::string>{"hovered"});
    EXPECT_EQ(activeWords(d[0]), (std::vector<std::string>{"current", "hovered"}));
    indicator->release();
    EXPECT_EQ(number(p, "currentIndex"), 2);
    EXPECT_EQ(activeWords(d[2]), (std::vector<std::string>{"current", "hovered"}));
    // Not interactive: presses are not taken.
    set(p, "interactive", "false");
    indicator->press(1);
    EXPECT_EQ(activeWords(d[1]), std::vector<std::string>{"hovered"});
}

} // namespace
