#include "support.h"

#include <orva/controlsimpl/ovsorniconlabel.h>
#include <orva/sorn/ovsornitem.h>
#include <orva/sorn/ovsornsoftwarerenderer.h>
#include <orva/sorn/ovsorntext.h>

#include <gtest/gtest.h>

namespace {

const char* const fortyCharacters = "Forty characters of label text, no less.";
constexpr double controlWidth = 160;

struct LongLabelCase {
    const char* name;
    const char* type;
    const char* settings;
    const char* message = nullptr; // what making the control warns
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const LongLabelCase& c, std::ostream* out) {
    *out << c.name;
}

// Gives nullptr both for a property that cannot be read and for an object that is no item, so
// callers can probe for optional parts.
OvSornItem* itemProperty(OvObject* object, const char* name) {
    OvVariant value;
    return ovTevReadProperty(object, name, value) ? ovobject_cast<OvSornItem*>(value.toObject())
                                                  : nullptr;
}

// A property that cannot be read counts as 0, so a control without that padding is held to its
// bare edge.
double numberProperty(OvObject* object, const char* name) {
    OvVariant value;
    return ovTevReadProperty(object, name, value) ? value.toDouble() : 0;
}

// The x of an item in the coordinates of one of its ancestors.
double xIn(const OvSornItem* item, const OvSornItem* ancestor) {
    // Adds up positions only; a scaled or rotated parent is not accounted for. If `ancestor` is
    // not among the parents, the sum runs to the topmost item.
    double x = 0;
    for (; item && item != ancestor; item = item->parentItem())
        x += item->x();
    return x;
}

class LongLabel : public MessageChecked<testing::TestWithParam<LongLabelCase>> {};

// A label longer than its control is elided inside the control's paddings, clear of the
// indicator and the arrow, and nothing is drawn past the control's edge.
TEST_P(LongLabel, IsElidedWithinTheControl) {
    const LongLabelCase& c = GetParam();
    if (c.message) expectMessage(c.message);
    LabelsEngine labels(1, messageLog);
    OvSornItem* root =
        labels.make("import OrvaSorn.Templates as T\nItem {\n width: 400; height: 80\n " +
                    std::string(c.type) + " { id: control; width: " + std::to_string(controlWidth) +
                    "; text: \"" + fortyCharacters + "\"; " + c.settings + " }\n}\n");
    ASSERT_NE(root, nullptr);
    auto* control = ovobject_cast<OvSornItem*>(labels.engine().objectById(root, "control"));
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(control->width(), controlWidth);

    OvSornItem* content = itemProperty(control, "contentItem");
    ASSERT_NE(content, nullptr);
    auto* iconLabel = ovobject_cast<OvSornIconLabel*>(content);
    auto* text = iconLabel ? const_cast<OvSornText*>(iconLabel->textItem())
                           : ovobject_cast<OvSornText*>(content);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text().toStdString(), fortyCharacters);

    const double left = xIn(text, control) + text->leftPadding();
    const double right = xIn(text, control) + text->width() - text->rightPadding();
    constexpr double slack = 1e-6;
    EXPECT_GE(left, numberProperty(control, "leftPadding") - slack);
    EXPECT_LE(right, controlWidth - numberProperty(control, "rightPadding") + slack);
    for (const char* part : {"indicator", "arrow"}) {
        OvSornItem* item = itemProperty(control, part);
        if (!item || !shown(item) || item->width() <= 0) continue;
        const double partLeft = xIn(item, control), partRight = partLeft + item->width();
        EXPECT_TRUE(right <= partLeft + slack || left >= partRight - slack)
            << "the text [" << left << ", " << right << "] runs under the " << part << " ["
            << partLeft << ", " << partRight << "]";
    }

    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        EXPECT_TRUE(drawnElided(text, scale));
        const OvImage picture =
            OvSornSoftwareRenderer::render(root, root->width(), root->height(), scale, 0xffffffffu);
        ASSERT_FALSE(picture.isNull());
        int drawnOutside = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = int(controlWidth * scale); x < picture.width(); ++x)
                drawnOutside += picture.pixel(x, y) != 0xffffffffu;
        EXPECT_EQ(drawnOutside, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, LongLabel,
    testing::Values(
        LongLabelCase{"Button", "Button", ""}, LongLabelCase{"RoundButton", "RoundButton", ""},
        LongLabelCase{"ToolButton", "ToolButton", ""}, LongLabelCase{"TabButton", "TabButton", ""},
        LongLabelCase{"CheckBox", "CheckBox", ""}, LongLabelCase{"RadioButton", "RadioButton", ""},
        LongLabelCase{"Switch", "Switch", ""}, LongLabelCase{"DelayButton", "DelayButton", ""},
        LongLabelCase{"ItemDelegate", "ItemDelegate", ""},
        LongLabelCase{"SwipeDelegate", "SwipeDelegate", ""},
        LongLabelCase{"CheckDelegate", "CheckDelegate", ""},
        LongLabelCase{"CheckDelegateMirrored", "CheckDelegate", "mirrored: true"},
        LongLabelCase{"RadioDelegate", "RadioDelegate", ""},
        LongLabelCase{"SwitchDelegate", "SwitchDelegate", ""},
        LongLabelCase{"MenuItemCheckable", "MenuItem", "checkable: true; checked: true"},
        LongLabelCase{"MenuItemSubMenu", "MenuItem", "subMenu: T.Menu { }"},
        LongLabelCase{"ButtonWithIcon", "Button",
                      "icon.source: \"file:///no-such-icon.png\"; icon.width: 24",
                      "warning: cannot load image file:///no-such-icon.png: file not found or not "
                      "readable"}),
    [](const testing::TestParamInfo<LongLabelCase>& info) { return std::string(info.param.name); });

} // namespace
