// The style's model readers past the limit of entries: Tumbler, ComboBox and PageIndicator
// report an engine error naming the property and the count, and show nothing.
#include "support.h"

#include <orva/templates/ovsornpageindicator.h>
#include <orva/templates/ovsorntumbler.h>

#include <string>

namespace {

using ModelLimitTest = ButtonsTest;
BUTTONS_TEST_SUITE(ModelLimitTest);

struct ControlCase {
    const char* document;
    const char* count;   // the expression of the control's entry count
    const char* message; // the engine error
};

TEST_P(ModelLimitTest, ControlsPastTheLimitReportAndStayEmpty) {
    const ControlCase cases[] = {
        {"Tumbler { model: 1e9 }", "count",
         "Tumbler.model: 1000000000 entries are more than the limit of 100000, so none are shown"},
        {"Tumbler { model: Infinity; currentIndex: 3 }", "currentIndex + 1",
         "Tumbler.model: Infinity entries are more than the limit of 100000, so none are shown"},
        {"ComboBox { model: 1000000 }", "count",
         "ComboBox.model: 1000000 entries are more than the limit of 100000, so none are shown"},
        {"ComboBox { model: 1000000; popup.visible: true }", "popup.contentItem.count",
         "ComboBox.model: 1000000 entries are more than the limit of 100000, so none are shown"},
        {"PageIndicator { count: 1e9 }", "count",
         "PageIndicator.count: 1000000000 entries are more than the limit of 100000, so none are "
         "shown"},
        {"PageIndicator { count: 1e9; spacing: 6 }", "contentItem.implicitWidth",
         "PageIndicator.count: 1000000000 entries are more than the limit of 100000, so none are "
         "shown"},
    };
    for (const ControlCase& c : cases) {
        expectMessage(c.message);
        const std::size_t before = engine->messages().size();
        OvObject* control = make(c.document);
        ASSERT_TRUE(control) << c.document;
        EXPECT_EQ(number(control, c.count), 0) << c.document;
        const std::vector<std::string>& messages = engine->messages();
        ASSERT_EQ(messages.size(), before + 1) << c.document;
        EXPECT_EQ(messages.back(), c.message) << c.document;
        // No items: the tumbler's view and the indicator's row hold none.
        if (auto* tumbler = ovobject_cast<OvSornTumbler*>(control)) {
            EXPECT_TRUE(tumbler->contentItem()->childItems().empty()) << c.document;
        }
        if (auto* indicator = ovobject_cast<OvSornPageIndicator*>(control)) {
            EXPECT_EQ(indicator->contentItem()->childItems().size(), 1u) << c.document;
        }
    }
    // A tumbler and a combo box that had entries lose them, and show no text.
    OvObject* tumbler = make("Tumbler { model: 5 }");
    ASSERT_TRUE(tumbler);
    set(tumbler, "model", "1e9");
    EXPECT_EQ(number(tumbler, "count"), 0);
    EXPECT_EQ(number(tumbler, "currentIndex"), -1);
    OvObject* box = make("ComboBox { model: [\"a\", \"b\"] }");
    ASSERT_TRUE(box);
    expectMessage(
        "ComboBox.model: 1000000000 entries are more than the limit of 100000, so none are "
        "shown");
    set(box, "model", "1e9");
    EXPECT_EQ(number(box, "count"), 0);
    EXPECT_EQ(shown(box, "displayText"), "\"\"");
}

} // namespace
