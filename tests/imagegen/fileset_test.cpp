// The drawn folder holds exactly the expected variants at the four scales, named by the grammar.

#include "imageset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

using namespace imageset;

namespace {

std::set<std::string> expectedNames() {
    std::set<std::string> names;
    for (const auto& v : expectedVariants())
        for (int scale = 1; scale <= 4; ++scale)
            names.insert(fileName(v.base, v.states, v.kind, scale));
    return names;
}

std::set<std::string> drawnNames() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(imageDir()))
        names.insert(entry.path().filename().string());
    return names;
}

// The state words of a file name: the part between the base name and the scale or extension.
std::multiset<std::string> stateWords(std::string_view states) {
    std::multiset<std::string> words;
    while (!states.empty()) {
        std::size_t cut = states.find('-');
        if (states.substr(0, 17) == "partially-checked") cut = states.find('-', 10);
        words.insert(std::string(states.substr(0, cut)));
        states = cut == std::string_view::npos ? std::string_view() : states.substr(cut + 1);
    }
    return words;
}

} // namespace

TEST(ImageSet, HoldsEveryVariantAtFourScalesAndNothingElse) {
    const std::set<std::string> expected = expectedNames();
    const std::set<std::string> drawn = drawnNames();
    std::vector<std::string> missing, extra;
    std::set_difference(expected.begin(), expected.end(), drawn.begin(), drawn.end(),
                        std::back_inserter(missing));
    std::set_difference(drawn.begin(), drawn.end(), expected.begin(), expected.end(),
                        std::back_inserter(extra));
    EXPECT_TRUE(missing.empty()) << "missing, e.g. " << (missing.empty() ? "" : missing.front());
    EXPECT_TRUE(extra.empty()) << "unexpected, e.g. " << (extra.empty() ? "" : extra.front());

    std::map<Kind, int> byKind;
    std::set<std::string> bases;
    for (const auto& v : expectedVariants()) {
        ++byKind[v.kind];
        bases.insert(v.base);
    }
    EXPECT_EQ(expected.size(), 1288u);
    EXPECT_EQ(byKind[Kind::NinePatch], 167);
    EXPECT_EQ(byKind[Kind::Plain], 153);
    EXPECT_EQ(byKind[Kind::Animation], 2);
    EXPECT_EQ(bases.size(), 67u);
}

TEST(ImageSet, ManifestListsTheFolderSorted) {
    std::ifstream in(OSTREL_IMAGE_MANIFEST);
    ASSERT_TRUE(in) << OSTREL_IMAGE_MANIFEST;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
    const std::set<std::string> drawn = drawnNames();
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()), drawn);
    EXPECT_EQ(lines.size(), drawn.size());
}

// The words of a name form a set: within a base no two variants carry the same set, and only
// the 22 words that occur in file names are used.
TEST(ImageSet, StateWordsFormDistinctSetsPerBase) {
    const std::set<std::string> fileWords{"disabled",
                                          "mirrored",
                                          "hovered",
                                          "focused",
                                          "pressed",
                                          "checked",
                                          "partially-checked",
                                          "highlighted",
                                          "flat",
                                          "editable",
                                          "open",
                                          "horizontal",
                                          "vertical",
                                          "modal",
                                          "interactive",
                                          "current",
                                          "up",
                                          "down",
                                          "top",
                                          "bottom",
                                          "left",
                                          "right"};
    std::map<std::string, std::set<std::multiset<std::string>>> setsByBase;
    for (const auto& v : expectedVariants()) {
        const auto words = stateWords(v.states);
        for (const auto& w : words)
            EXPECT_TRUE(fileWords.count(w)) << v.base << "-" << v.states << ": " << w;
        EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), words.size())
            << v.states;
        EXPECT_TRUE(setsByBase[v.base].insert(words).second) << v.base << "-" << v.states;
        if (v.kind == Kind::Animation) {
            EXPECT_TRUE(words.empty()) << v.base;
        }
    }
    EXPECT_TRUE(setsByBase["checkbox-indicator"].count({"partially-checked", "pressed"}));
}

// {"checked", "disabled"} has exactly one file per base, under the order that base uses.
TEST(ImageSet, CheckedDisabledNameOrderPerBase) {
    const std::set<std::string> drawn = drawnNames();
    struct Case {
        const char* base;
        const char* present;
        const char* absent;
    };
    const Case cases[] = {
        {"button-background", "checked-disabled", "disabled-checked"},
        {"delaybutton-background", "disabled-checked", "checked-disabled"},
        {"tabbutton-background", "disabled-checked", "checked-disabled"},
        {"toolbutton-background", "disabled-checked", "checked-disabled"},
    };
    for (const Case& c : cases) {
        for (int scale = 1; scale <= 4; ++scale) {
            EXPECT_TRUE(drawn.count(fileName(c.base, c.present, Kind::NinePatch, scale))) << c.base;
            EXPECT_FALSE(drawn.count(fileName(c.base, c.absent, Kind::NinePatch, scale))) << c.base;
        }
    }
    EXPECT_TRUE(drawn.count("roundbutton-background-disabled-checked@3x.png"));
    EXPECT_FALSE(drawn.count("roundbutton-background-checked-disabled.png"));
}

// A plain picture at scale N is exactly N times its 1x size.
TEST(ImageSet, PlainSizesScaleExactly) {
    const std::map<std::string, std::pair<int, int>> sizes{
        {"applicationwindow-background", {1, 1}},
        {"applicationwindow-overlay", {1, 1}},
        {"checkbox-indicator", {20, 20}},
        {"checkdelegate-indicator", {20, 20}},
        {"combobox-indicator", {32, 32}},
        {"dial-background", {160, 160}},
        {"dial-handle", {10, 5}},
        {"dialog-overlay", {1, 1}},
        {"drawer-overlay", {1, 1}},
        {"menuitem-arrow", {6, 11}},
        {"menuitem-indicator", {20, 20}},
        {"page-background", {1, 1}},
        {"pageindicator-delegate", {20, 20}},
        {"popup-overlay", {1, 1}},
        {"progressbar-progress", {1, 20}},
        {"radiobutton-indicator", {20, 20}},
        {"radiodelegate-indicator", {20, 20}},
        {"rangeslider-handle", {22, 22}},
        {"roundbutton-background", {40, 40}},
        {"scrollbar-handle", {3, 3}},
        {"scrollindicator-handle", {3, 3}},
        {"slider-handle", {22, 22}},
        {"splitview-handle", {6, 6}},
        {"switch-handle", {26, 26}},
        {"switch-indicator", {52, 26}},
        {"switchdelegate-handle", {26, 26}},
        {"switchdelegate-indicator", {52, 26}},
        {"tabbar-background", {1, 32}},
        {"toolbar-background", {1, 32}},
    };
    for (const auto& v : expectedVariants()) {
        if (v.kind != Kind::Plain) continue;
        ASSERT_TRUE(sizes.count(v.base)) << v.base;
        auto [w, h] = sizes.at(v.base);
        if (v.states.starts_with("interactive")) w = h = 8;
        for (int scale = 1; scale <= 4; ++scale) {
            const std::string name = fileName(v.base, v.states, v.kind, scale);
            const auto image = loadPng(name);
            EXPECT_EQ(image.width, w * scale) << name;
            EXPECT_EQ(image.height, h * scale) << name;
        }
    }
}
