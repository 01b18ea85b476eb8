// The content's alignment by display mode: the five item delegates centre icon-only and
// text-under-icon content and align everything else left; a menu item always aligns left.
#include "support.h"

#include <orva/controlsimpl/ovsorniconlabel.h>
#include <orva/sorn/ovsorntext.h>

namespace {

class AlignmentTest : public ButtonsTest {};
BUTTONS_TEST_SUITE(AlignmentTest);

const char* const displays[] = {"IconOnly", "TextOnly", "TextBesideIcon", "TextUnderIcon"};

bool centres(const std::string& type, const std::string& display) {
    return type != "MenuItem" && (display == "IconOnly" || display == "TextUnderIcon");
}

TEST_P(AlignmentTest, DisplayChoosesTheAlignment) {
    for (const char* type : {"ItemDelegate", "SwipeDelegate", "CheckDelegate", "RadioDelegate",
                             "SwitchDelegate", "MenuItem"}) {
        for (const char* display : displays) {
            OvObject* d = make(std::string("import OrvaSorn.Controls.impl\n") + type +
                               " { text: \"Row\"; display: IconLabel." + display + " }");
            ASSERT_TRUE(d);
            const double expected =
                number(d, centres(type, display) ? "Orva.AlignCenter" : "Orva.AlignLeft");
            EXPECT_EQ(number(d, "contentItem.alignment"), expected) << type << " " << display;
            EXPECT_EQ(number(d, "contentItem.display"),
                      number(d, std::string("IconLabel.") + display))
                << type;
        }
    }
}

TEST_P(AlignmentTest, ChangingTheDisplayAtRunTimeChangesTheAlignment) {
    for (const char* type : {"ItemDelegate", "SwipeDelegate", "CheckDelegate", "RadioDelegate",
                             "SwitchDelegate", "MenuItem"}) {
        OvObject* d =
            make(std::string("import OrvaSorn.Controls.impl\n") + type + " { text: \"\" }");
        ASSERT_TRUE(d);
        // Every change, back and forth, including an empty text that changes nothing.
        for (const char* display : {"TextUnderIcon", "TextBesideIcon", "IconOnly", "TextOnly",
                                    "IconOnly", "TextUnderIcon"}) {
            set(d, "display", std::string("IconLabel.") + display);
            const double expected =
                number(d, centres(type, display) ? "Orva.AlignCenter" : "Orva.AlignLeft");
            EXPECT_EQ(number(d, "contentItem.alignment"), expected) << type << " " << display;
        }
        EXPECT_EQ(shown(d, "contentItem.text"), "\"\"");
    }
}

TEST_P(AlignmentTest, LeftAlignedContentKeepsToTheLeadingSide) {
    // The label's own layout: a left-aligned text sits at its left padding, or, mirrored,
    // against its right padding.
    OvObject* d = make("CheckDelegate { width: 240; height: 40; text: \"Row\" }");
    ASSERT_TRUE(d);
    auto* label = ovobject_cast<OvSornIconLabel*>(object(d, "contentItem"));
    ASSERT_TRUE(label && label->textItem());
    const double textWidth = label->textItem()->implicitWidth();
    EXPECT_EQ(label->implicitWidth(), 32 + textWidth);
    EXPECT_EQ(label->width(), 220);
    EXPECT_EQ(label->textItem()->x(), 0);
    set(d, "mirrored", "true");
    EXPECT_EQ(label->textItem()->x(), 220 - textWidth);
}

} // namespace
