// CheckDelegate and RadioDelegate: the trailing indicator, the label's room for it, the
// implicit sizes, and what a missing background or indicator leaves. ItemDelegate's sizes.
#include "support.h"

#include <algorithm>
#include <cmath>

namespace {

class PlacementTest : public ButtonsTest {};
BUTTONS_TEST_SUITE(PlacementTest);

// Both delegates share the same paddings, spacing and indicator size, so one table of numbers
// serves the two.
const char* const choiceDelegates[] = {"CheckDelegate", "RadioDelegate"};

TEST_P(PlacementTest, IndicatorSitsOnTheTrailingSideAndTheLabelKeepsClearOfIt) {
    // The built-in background at 1x: paddings 10, 6, 10, 6; spacing 12; a 20 x 20 indicator.
    struct Case {
        bool mirrored;
        double height, x, y, labelLeft, labelRight;
    };
    const Case table[] = {
        {false, 40, 170, 10, 0, 32},
        {true, 40, 10, 10, 32, 0},
        {false, 16, 170, -2, 0, 32}, // available height 4: overlaps both paddings evenly
        {true, 16, 10, -2, 32, 0},
    };
    for (const char* type : choiceDelegates) {
        for (const Case& c : table) {
            OvObject* d =
                make(std::string(type) + " { width: 200; height: " + std::to_string(c.height) +
                     "; text: \"Row\"; mirrored: " + (c.mirrored ? "true" : "false") + " }");
            ASSERT_TRUE(d);
            const std::string what = std::string(type) + (c.mirrored ? " mirrored" : "") +
                                     " height " + std::to_string(c.height);
            EXPECT_EQ(number(d, "leftPadding"), 10) << what;
            EXPECT_EQ(number(d, "topPadding"), 6) << what;
            EXPECT_EQ(number(d, "indicator.width"), 20) << what;
            EXPECT_EQ(number(d, "indicator.x"), c.x) << what;
            EXPECT_EQ(number(d, "indicator.y"), c.y) << what;
            EXPECT_EQ(number(d, "contentItem.leftPadding"), c.labelLeft) << what;
            EXPECT_EQ(number(d, "contentItem.rightPadding"), c.labelRight) << what;
            const std::vector<std::string> words =
                c.mirrored ? std::vector<std::string>{"mirrored"} : std::vector<std::string>{};
            EXPECT_EQ(activeWords(object(d, "indicator")), words) << what;
            EXPECT_EQ(activeWords(object(d, "background")), words) << what;
        }
    }
}

TEST_P(PlacementTest, EmptyTextAndNarrowIndicatorStillKeepTheRoom) {
    for (const char* type : choiceDelegates) {
        OvObject* d = make(std::string(type) + " { width: 200; height: 40; text: \"\" }");
        ASSERT_TRUE(d);
        EXPECT_EQ(number(d, "contentItem.rightPadding"), 32) << type;
        EXPECT_EQ(number(d, "implicitHeight"), 32) << type; // the indicator plus the paddings
        set(d, "indicator.width", "0");
        EXPECT_EQ(number(d, "contentItem.rightPadding"), 12) << type;
        EXPECT_EQ(number(d, "indicator.x"), 190) << type;
    }
}

TEST_P(PlacementTest, ImplicitHeightTakesTheLargestOfThreeTerms) {
    // Background 13 high, paddings 6 and 6, indicator 20: content 17 gives the indicator term,
    // content 24 the content term.
    for (const char* type : choiceDelegates) {
        for (auto [content, height] : {std::pair{17.0, 32.0}, std::pair{24.0, 36.0}}) {
            OvObject* d = make(std::string(type) +
                               " { contentItem: Item { implicitWidth: 50; implicitHeight: " +
                               std::to_string(content) + " } }");
            ASSERT_TRUE(d);
            EXPECT_EQ(number(d, "implicitBackgroundHeight"), 13) << type;
            EXPECT_EQ(number(d, "implicitIndicatorHeight"), 20) << type;
            EXPECT_EQ(number(d, "implicitHeight"), height) << type << " content " << content;
            EXPECT_EQ(number(d, "implicitWidth"), 70) << type;
        }
    }
}

TEST_P(PlacementTest, WithoutBackgroundPaddingsAndInsetsAreZero) {
    for (const char* type : choiceDelegates) {
        for (bool mirrored : {false, true}) {
            OvObject* d =
                make(std::string(type) + " { width: 200; height: 40; background: null; mirrored: " +
                     (mirrored ? "true" : "false") +
                     "; contentItem: Item { implicitWidth: 50; implicitHeight: 10 } }");
            ASSERT_TRUE(d);
            for (const char* p : {"topPadding", "leftPadding", "rightPadding", "bottomPadding",
                                  "topInset", "leftInset", "rightInset", "bottomInset"})
                EXPECT_EQ(number(d, p), 0) << type << " " << p;
            EXPECT_EQ(number(d, "indicator.x"), mirrored ? 0 : 180) << type;
            EXPECT_EQ(number(d, "indicator.y"), 10) << type;
            EXPECT_EQ(number(d, "implicitWidth"), 50) << type;
            EXPECT_EQ(number(d, "implicitHeight"), 20) << type;
        }
    }
}

TEST_P(PlacementTest, NullIndicatorIsAnEngineErrorThatLeavesZero) {
    // The label reads the indicator's width on the indicator's side only: that read of a null
    // object is reported, and the padding stays 0.
    for (const char* type : {"CheckDelegate", "RadioDelegate", "SwitchDelegate"}) {
        expectReadOfNull(std::string(type) + ".tev", "width");
        for (bool mirrored : {false, true}) {
            const std::size_t before = engine->messages().size();
            OvObject* d = make(std::string(type) +
                               " { width: 200; text: \"Row\"; indicator: null; mirrored: " +
                               (mirrored ? "true" : "false") + " }");
            ASSERT_TRUE(d);
            const std::string what = std::string(type) + (mirrored ? " mirrored" : "");
            EXPECT_EQ(number(d, "contentItem.leftPadding"), 0) << what;
            EXPECT_EQ(number(d, "contentItem.rightPadding"), 0) << what;
            const std::vector<std::string>& messages = engine->messages();
            const bool reported = std::any_of(
                messages.begin() + long(before), messages.end(), [](const std::string& m) {
                    return m.find("Cannot read property 'width' of null") != std::string::npos;
                });
            EXPECT_TRUE(reported) << what;
        }
    }
}

TEST_P(PlacementTest, ItemDelegateSizesFromItsBackgroundAndAnIndicatorSetOnIt) {
    for (const char* type : {"ItemDelegate", "SwipeDelegate"}) {
        OvObject* d = make(std::string(type) +
                           " { contentItem: Item { implicitWidth: 50; implicitHeight: 10 } }");
        ASSERT_TRUE(d);
        EXPECT_EQ(number(d, "implicitWidth"), 70) << type;
        EXPECT_EQ(number(d, "implicitHeight"), 22) << type;
        EXPECT_EQ(number(d, "spacing"), 12) << type;
        EXPECT_EQ(number(d, "icon.width"), 24) << type;
        // An indicator an application sets counts with the paddings.
        OvObject* withIndicator =
            make(std::string(type) + " { contentItem: Item { implicitHeight: 10 }; indicator: Item "
                                     "{ implicitHeight: 30 } }");
        ASSERT_TRUE(withIndicator);
        EXPECT_EQ(number(withIndicator, "implicitHeight"), 42) << type;
        // Without a background only the content and the indicator count.
        OvObject* bare = make(
            std::string(type) +
            " { background: null; contentItem: Item { implicitWidth: 50; implicitHeight: 10 } }");
        ASSERT_TRUE(bare);
        EXPECT_EQ(number(bare, "implicitWidth"), 50) << type;
        EXPECT_EQ(number(bare, "implicitHeight"), 10) << type;
    }
}

TEST_P(PlacementTest, ImplicitSizeFollowsTheLanguagesMaximum) {
    OvObject* d =
        make("ItemDelegate { contentItem: Item { implicitWidth: NaN; implicitHeight: 10 } }");
    ASSERT_TRUE(d);
    EXPECT_TRUE(std::isnan(number(d, "implicitWidth")));
    EXPECT_EQ(number(d, "implicitHeight"), 22);
}

} // namespace
