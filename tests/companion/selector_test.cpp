#include "support.h"

#include <orva/ostrelimpl/ovsornimageselector.h>
#include <orva/ostrelimpl/ovsornninepatchimage.h>
#include <orva/sorn/ovsornanimatedimage.h>
#include <orva/sorn/ovsornimage.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

using companiontest::states;

const std::vector<const char*> buttonWords = {"disabled",  "pressed", "checked",
                                              "checkable", "focused", "highlighted",
                                              "mirrored",  "flat",    "hovered"};
const std::vector<const char*> toolButtonWords = {"disabled",  "pressed",  "checked",
                                                  "checkable", "focused",  "highlighted",
                                                  "flat",      "mirrored", "hovered"};
const std::vector<const char*> tabButtonWords = {"disabled", "pressed",  "checked",
                                                 "focused",  "mirrored", "hovered"};
const std::vector<const char*> delayButtonWords = tabButtonWords;
const std::vector<const char*> checkBoxWords = {
    "disabled", "pressed", "checked", "partially-checked", "focused", "mirrored", "hovered"};
const std::vector<const char*> spinUpWords = {"up",      "disabled", "editable", "pressed",
                                              "focused", "mirrored", "hovered"};

struct Metrics {
    double left, top, right, bottom;
};

// One case of the table. `words` points at one of the lists above, and `active` names those that
// are true; its own order plays no part, because states() walks `words`. An empty `expected` means
// that no file may be chosen and that the metrics are all zero.
struct Row {
    const char* base;
    const std::vector<const char*>* words;
    std::vector<const char*> active;
    const char* expected; // the file at 1x
    Metrics paddings;
    double implicitWidth, implicitHeight;
};

// Control states from the button controls' descriptions and the files they name; the metrics
// are those of the image set's table.
const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {"button-background", &buttonWords, {}, "button-background.9.png", {12, 6, 12, 6}, 44, 32},
        {"button-background",
         &buttonWords,
         {"disabled", "checked"},
         "button-background-checked-disabled.9.png",
         {12, 6, 12, 6},
         44,
         32},
        {"button-background",
         &buttonWords,
         {"disabled", "checked", "highlighted"},
         "button-background-checked-disabled.9.png",
         {12, 6, 12, 6},
         44,
         32},
        {"button-background",
         &buttonWords,
         {"flat"},
         "button-background-flat.9.png",
         {12, 6, 12, 6},
         44,
         32},
        {"button-background",
         &buttonWords,
         {"flat", "pressed"},
         "button-background-flat-pressed.9.png",
         {12, 6, 12, 6},
         44,
         32},
        {"button-background",
         &buttonWords,
         {"flat", "highlighted", "pressed"},
         "button-background-flat-highlighted-pressed.9.png",
         {12, 6, 12, 6},
         44,
         32},
        {"button-background",
         &buttonWords,
         {"highlighted", "hovered"},
         "button-background-highlighted-hovered.9.png",
         {12, 6, 12, 6},
         44,
         32},
        {"button-background",
         &buttonWords,
         {"mirrored"},
         "button-background.9.png",
         {12, 6, 12, 6},
         44,
         32},
        {"button-background",
         &buttonWords,
         {"checkable", "checked"},
         "button-background-checked.9.png",
         {12, 6, 12, 6},
         44,
         32},
        {"button-background",
         &buttonWords,
         {"pressed", "hovered"},
         "button-background-pressed.9.png",
         {12, 6, 12, 6},
         44,
         32},
        {"button-background",
         &buttonWords,
         {"focused", "hovered"},
         "button-background-focused.9.png",
         {12, 6, 12, 6},
         44,
         32},
        {"toolbutton-background",
         &toolButtonWords,
         {"checked", "hovered"},
         "toolbutton-background-checked-hovered.9.png",
         {12, 6, 12, 6},
         25,
         32},
        {"toolbutton-background",
         &toolButtonWords,
         {"disabled", "checked"},
         "toolbutton-background-disabled-checked.9.png",
         {12, 6, 12, 6},
         25,
         32},
        {"toolbutton-background",
         &toolButtonWords,
         {"checkable", "checked"},
         "toolbutton-background-checked.9.png",
         {12, 6, 12, 6},
         25,
         32},
        {"toolbutton-background",
         &toolButtonWords,
         {"disabled"},
         "toolbutton-background.9.png",
         {12, 6, 12, 6},
         25,
         32},
        {"tabbutton-background",
         &tabButtonWords,
         {"focused"},
         "tabbutton-background.9.png",
         {19, 10, 19, 10},
         40,
         32},
        {"tabbutton-background",
         &tabButtonWords,
         {"checked", "disabled"},
         "tabbutton-background-disabled-checked.9.png",
         {19, 10, 19, 10},
         40,
         32},
        {"delaybutton-background",
         &delayButtonWords,
         {"disabled", "checked"},
         "delaybutton-background-disabled-checked.9.png",
         {12, 6, 12, 6},
         44,
         32},
        {"checkbox-indicator",
         &checkBoxWords,
         {"partially-checked", "pressed"},
         "checkbox-indicator-partially-checked-pressed.png",
         {0, 0, 0, 0},
         20,
         20},
        {"checkbox-indicator",
         &checkBoxWords,
         {"partially-checked", "disabled"},
         "checkbox-indicator-disabled.png",
         {0, 0, 0, 0},
         20,
         20},
        {"roundbutton-background",
         &buttonWords,
         {"flat", "checked"},
         "roundbutton-background-checked.png",
         {0, 0, 0, 0},
         40,
         40},
        {"switch-indicator",
         &tabButtonWords,
         {"checked", "pressed"},
         "switch-indicator-checked-pressed.png",
         {0, 0, 0, 0},
         52,
         26},
        {"spinbox-indicator",
         &spinUpWords,
         {"up", "mirrored", "disabled"},
         "spinbox-indicator-up-mirrored-disabled.9.png",
         {0, 0, 0, 0},
         30,
         30},
        {"spinbox-indicator",
         &spinUpWords,
         {"up", "editable", "disabled"},
         "spinbox-indicator-up-disabled.9.png",
         {0, 0, 0, 0},
         30,
         30},
        {"checkbox-background", &checkBoxWords, {"checked"}, "", {0, 0, 0, 0}, 0, 0},
    };
    return table;
}

std::string activeText(const Row& r) {
    std::string s;
    for (const char* a : r.active)
        s += std::string(s.empty() ? "" : ",") + a;
    return std::string(r.base) + " {" + s + "}";
}

TEST(ImageSelector, ButtonStatesPickTheNamedFilesWithTheirMetrics) {
    REQUIRE_IMAGE_SET();
    for (const Row& r : rows()) {
        OvSornNinePatchImage image;
        OvSornNinePatchImageSelector selector;
        selector.setTarget(&image, image.metaObject()->indexOfProperty("source"));
        selector.setStates(states(*r.words, r.active));
        selector.write(OvVariant(OvUrl(OvString::fromUtf8(companiontest::imageDirUrl() + r.base))));
        EXPECT_EQ(selector.fileName(), r.expected) << activeText(r);
        if (*r.expected) {
            EXPECT_EQ(image.source().toString().toStdString(),
                      companiontest::imageDirUrl() + r.expected)
                << activeText(r);
            EXPECT_EQ(image.status(), OvSornImage::Ready) << activeText(r);
        } else {
            EXPECT_TRUE(image.source().isEmpty()) << activeText(r);
            EXPECT_EQ(image.status(), OvSornImage::Null) << activeText(r);
        }
        const Metrics got{image.leftPadding(), image.topPadding(), image.rightPadding(),
                          image.bottomPadding()};
        EXPECT_EQ(got.left, r.paddings.left) << activeText(r);
        EXPECT_EQ(got.top, r.paddings.top) << activeText(r);
        EXPECT_EQ(got.right, r.paddings.right) << activeText(r);
        EXPECT_EQ(got.bottom, r.paddings.bottom) << activeText(r);
        EXPECT_EQ(image.leftInset() + image.topInset() + image.rightInset() + image.bottomInset(),
                  0)
            << activeText(r);
        EXPECT_EQ(image.implicitWidth(), r.implicitWidth) << activeText(r);
        EXPECT_EQ(image.implicitHeight(), r.implicitHeight) << activeText(r);
    }
}

TEST(ImageSelector, ChoosesAgainWhenAConditionChanges) {
    REQUIRE_IMAGE_SET();
    OvSornNinePatchImage image;
    OvSornNinePatchImageSelector selector;
    selector.setTarget(&image, image.metaObject()->indexOfProperty("source"));
    selector.setSource(
        OvUrl(OvString::fromUtf8(companiontest::imageDirUrl() + "button-background")));
    int writes = 0;
    OvObject::connect(&image, image.metaObject()->indexOfSignal("sourceChanged"), nullptr,
                      [&](void**) { ++writes; });
    struct Step {
        std::vector<const char*> active;
        const char* file;
        int writes;
    };
    for (const Step& s :
         {Step{{}, "button-background.9.png", 0},
          Step{{"pressed"}, "button-background-pressed.9.png", 1},
          Step{
              {"pressed", "mirrored"}, "button-background-pressed.9.png", 1}, // same file: no write
          Step{{"disabled"}, "button-background-disabled.9.png", 2}}) {
        selector.setStates(states(buttonWords, s.active));
        EXPECT_EQ(image.source().fileName().toStdString(), s.file);
        EXPECT_EQ(writes, s.writes);
    }
    // Another base from the same folder.
    selector.write(OvVariant(
        OvUrl(OvString::fromUtf8(companiontest::imageDirUrl() + "delaybutton-background"))));
    EXPECT_EQ(image.source().fileName().toStdString(), "delaybutton-background-disabled.9.png");
}

// One condition handed over alone chooses as the whole list with that condition would; a word
// the list held does not have at that place is refused.
TEST(ImageSelector, OneConditionChangesAsTheWholeListWould) {
    REQUIRE_IMAGE_SET();
    OvSornNinePatchImage image;
    OvSornNinePatchImageSelector selector;
    selector.setTarget(&image, image.metaObject()->indexOfProperty("source"));
    selector.setSource(
        OvUrl(OvString::fromUtf8(companiontest::imageDirUrl() + "button-background")));
    // The full list has to be in place first, because setRecordValue() checks a word against the
    // one held at its index. Setting it before the connection below also keeps its own
    // notification out of the count.
    selector.setStates(states(buttonWords, {}));
    int notified = 0;
    OvObject::connect(&selector, selector.metaObject()->indexOfSignal("statesChanged"), nullptr,
                      [&](void**) { ++notified; });
    // The property whose entries setRecordValue() changes one at a time.
    EXPECT_EQ(selector.recordListProperty(), selector.metaObject()->indexOfProperty("states"));
    // The steps build on each other, and `notified` is a running total. Pressed turned on gives 1;
    // 1.0 is still true and adds nothing; flat makes it 2; an empty string counts as false, drops
    // pressed and makes it 3. After that the count stays. Index 9 is one past the nine button
    // words and is refused, while index 64 is accepted but changes neither the file nor the count.
    const struct {
        std::size_t index;
        const char* word;
        OvVariant condition;
        bool taken;
        const char* file;
        int notified;
    } steps[] = {
        {1, "pressed", OvVariant(true), true, "button-background-pressed.9.png", 1},
        {1, "pressed", OvVariant(1.0), true, "button-background-pressed.9.png", 1}, // still true
        {7, "flat", OvVariant(true), true, "button-background-flat-pressed.9.png", 2},
        {1, "pressed", OvVariant(OvString()), true, "button-background-flat.9.png", 3},
        {2, "pressed", OvVariant(true), false, "button-background-flat.9.png", 3}, // not its word
        {9, "pressed", OvVariant(true), false, "button-background-flat.9.png", 3}, // past the list
        {64, "extra", OvVariant(true), true, "button-background-flat.9.png", 3},   // past any set
    };
    // The same selector is used throughout, so reordering the steps changes what each one expects.
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.index) + " " + s.word);
        EXPECT_EQ(selector.setRecordValue(s.index, OvString(s.word), s.condition), s.taken);
        EXPECT_EQ(image.source().fileName().toStdString(), s.file);
        EXPECT_EQ(notified, s.notified);
    }
    OvSornNinePatchImageSelector whole;
    // After the steps only flat is still true, so the list must equal one set in a single call,
    // even though pressed was last given as an empty string.
    whole.setStates(states(buttonWords, {"flat"}));
    EXPECT_TRUE(selector.states() == whole.states());
}

TEST(ImageSelector, PlainAndAnimatedSelectors) {
    REQUIRE_IMAGE_SET();
    OvSornImage image;
    OvSornImageSelector plain;
    plain.setTarget(&image, image.metaObject()->indexOfProperty("source"));
    plain.setStates(states(checkBoxWords, {"checked", "hovered"}));
    plain.setSource(OvUrl(OvString::fromUtf8(companiontest::imageDirUrl() + "checkbox-indicator")));
    EXPECT_EQ(plain.fileName(), "checkbox-indicator-checked-hovered.png");
    EXPECT_EQ(image.implicitWidth(), 20);
    // A plain selector never picks a nine-patch file.
    plain.setSource(OvUrl(OvString::fromUtf8(companiontest::imageDirUrl() + "button-background")));
    EXPECT_EQ(plain.fileName(), "");
    EXPECT_EQ(image.status(), OvSornImage::Null);

    OvSornAnimatedImage animated;
    OvSornAnimatedImageSelector animation;
    animation.setTarget(&animated, animated.metaObject()->indexOfProperty("source"));
    animation.setStates(states({{"running", true}}));
    animation.setSource(
        OvUrl(OvString::fromUtf8(companiontest::imageDirUrl() + "busyindicator-animation")));
    EXPECT_EQ(animation.fileName(), "busyindicator-animation.webp");
    EXPECT_EQ(animated.status(), OvSornImage::Ready);
    EXPECT_EQ(animated.frameCount(), 30);
}

TEST(ImageSelector, StatesReadableAndUrlNotified) {
    OvSornNinePatchImageSelector selector;
    const OvList<OvVariant> list = states(buttonWords, {"pressed"});
    const int statesIndex = selector.metaObject()->indexOfProperty("states");
    EXPECT_TRUE(OvMetaObject::writeProperty(&selector, statesIndex, &list));
    OvList<OvVariant> back;
    OvMetaObject::readProperty(&selector, statesIndex, &back);
    EXPECT_EQ(back.size(), list.size());
    EXPECT_STREQ(selector.metaObject()->classInfoValue("TEV.Element"), "NinePatchImageSelector");
    // A base with no folder part and no file: an empty choice, and no crash.
    selector.setSource(OvUrl("nothing-here"));
    EXPECT_TRUE(selector.url().isEmpty());
}

TEST(ImageSelector, ResourceFolderGivesTheSameChoices) {
    for (const Row& r : rows()) {
        OvSornNinePatchImage image;
        OvSornNinePatchImageSelector selector;
        selector.setTarget(&image, image.metaObject()->indexOfProperty("source"));
        selector.setStates(states(*r.words, r.active));
        selector.setSource(OvUrl(OvString("pak:/orva/imports/OrvaSorn/Controls/Ostrel/images/") +
                                 OvString(r.base)));
        EXPECT_EQ(selector.fileName(), r.expected) << activeText(r);
        EXPECT_EQ(image.leftPadding(), r.paddings.left) << activeText(r);
        EXPECT_EQ(image.implicitWidth(), r.implicitWidth) << activeText(r);
    }
}

} // namespace
