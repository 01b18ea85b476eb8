// Models past the limit of entries: each reader reports an engine error naming its property and
// the count, and stays empty; negative, NaN and fractional counts are read soundly.

#include "viewdocument.h"

#include <orva/sorn/ovsornlistview.h>
#include <orva/sorn/ovsornmodelentry.h>
#include <orva/sorn/ovsornrepeater.h>
#include <orva/sorn/ovsorntableview.h>

#include <string>

namespace {

using ModelLimit = ViewDocument;

struct LimitCase {
    const char* model;
    int count;         // entries made
    const char* shown; // the count named by the error; null for none
};

const LimitCase limitCases[] = {
    {"1e9", 0, "1000000000"},  {"Infinity", 0, "Infinity"}, {"2147483648", 0, "2147483648"},
    {"100001", 0, "100001"},   {"1e300", 0, "1e+300"},      {"-5", 0, nullptr},
    {"-Infinity", 0, nullptr}, {"NaN", 0, nullptr},         {"0.5", 0, nullptr},
    {"2.5", 2, nullptr},       {"3", 3, nullptr},
};

// The error expected for `property` of `type`, or nothing.
std::string expectedError(const char* type, const char* property, const LimitCase& c) {
    if (!c.shown) return {};
    return std::string(type) + "." + property + ": " + c.shown +
           " entries are more than the limit of 100000, so none are shown\n";
}

TEST_F(ModelLimit, RepeatersAndListViewsReportAndStayEmpty) {
    for (const LimitCase& c : limitCases) {
        messages.clear();
        make(std::string("Item { Repeater { id: r; model: ") + c.model +
             "; delegate: Item { } }\n ListView { id: l; model: " + c.model +
             "; delegate: Item { } }\n ListView { id: bare; model: " + c.model + " } }");
        auto* repeater = byId<OvSornRepeater>("r");
        auto* list = byId<OvSornListView>("l");
        auto* bare = byId<OvSornListView>("bare");
        ASSERT_TRUE(repeater && list && bare) << c.model;
        EXPECT_EQ(repeater->count(), c.count) << c.model;
        EXPECT_EQ(list->count(), c.count) << c.model;
        EXPECT_EQ(bare->count(), c.count) << c.model;
        EXPECT_EQ(messages, expectedError("Repeater", "model", c) +
                                expectedError("ListView", "model", c) +
                                expectedError("ListView", "model", c))
            << c.model;
    }
}

TEST_F(ModelLimit, AModelPastTheLimitEmptiesAReaderThatHadEntries) {
    make("Item { Repeater { id: r; model: 4; delegate: Item { } }\n"
         " TableView { id: t; model: [[1, 2], [3, 4]]; delegate: Item { } } }");
    auto* repeater = byId<OvSornRepeater>("r");
    auto* table = byId<OvSornTableView>("t");
    ASSERT_TRUE(repeater && table);
    EXPECT_EQ(repeater->count(), 4);
    set(repeater, "model", OvTevValue(1e9));
    EXPECT_EQ(repeater->count(), 0);
    EXPECT_EQ(print("r.model"), "undefined");
    set(table, "model", OvTevValue(1e6));
    EXPECT_EQ(print("t.rows"), "0");
    EXPECT_EQ(messages,
              "Repeater.model: 1000000000 entries are more than the limit of 100000, so none are "
              "shown\nTableView.model: 1000000 entries are more than the limit of 100000, so "
              "none are shown\n");
    // The limit itself is allowed.
    messages.clear();
    make("ListView { id: l; model: 100000 }");
    EXPECT_EQ(byId<OvSornListView>("l")->count(), OvSornModelEntry::maxEntries);
    EXPECT_EQ(messages, "");
}

} // namespace
