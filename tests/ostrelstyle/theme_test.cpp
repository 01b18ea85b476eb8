// The theme: font family when installed, and the palette at system scope.
#include "childprocess.h"
#include "ostreltheme.h"

#include <orva/controls/ovsorntheme.h>
#include <orva/gui/ovfontdatabase.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// One expected colour for a group and role pair. The number holds no alpha, so opacity is checked
// apart from the table.
struct PaletteCase {
    OvPalette::ColorGroup group;
    OvPalette::ColorRole role;
    std::uint32_t rgb;
};

} // namespace

TEST(OstrelTheme, PaletteForEnabledAndDisabledGroups) {
    OvSornTheme theme;
    applyOstrelTheme(&theme);
    ASSERT_TRUE(theme.hasOwnPalette(OvSornTheme::System));
    const OvPalette palette = theme.palette(OvSornTheme::System);
    const PaletteCase cases[] = {
        {OvPalette::Active, OvPalette::ButtonText, 0xFFFFFF},
        {OvPalette::Active, OvPalette::BrightText, 0xFFFFFF},
        {OvPalette::Active, OvPalette::Highlight, 0x4FC1E9},
        {OvPalette::Active, OvPalette::HighlightedText, 0xFFFFFF},
        {OvPalette::Active, OvPalette::Text, 0x434A54},
        {OvPalette::Active, OvPalette::ToolTipText, 0xFFFFFF},
        {OvPalette::Active, OvPalette::WindowText, 0x434A54},
        {OvPalette::Inactive, OvPalette::Text, 0x434A54},
        {OvPalette::Inactive, OvPalette::Highlight, 0x4FC1E9},
        {OvPalette::Disabled, OvPalette::Text, 0xCCD1D9},
        {OvPalette::Disabled, OvPalette::WindowText, 0xCCD1D9},
        {OvPalette::Disabled, OvPalette::ButtonText, 0xFFFFFF},
        {OvPalette::Disabled, OvPalette::Highlight, 0x4FC1E9},
        {OvPalette::Disabled, OvPalette::HighlightedText, 0xFFFFFF},
    };
    for (const PaletteCase& c : cases) {
        const OvBrush& brush = palette.brush(c.group, c.role);
        EXPECT_EQ(brush.style(), Ov::SolidPattern) << c.group << "/" << c.role;
        EXPECT_EQ(brush.color(), OvColor::fromRgb(c.rgb)) << c.group << "/" << c.role;
        EXPECT_EQ(brush.color().alpha(), 255);
        EXPECT_TRUE(palette.isBrushSet(c.group, c.role));
    }
    // Roles the style does not set keep the default palette's colours.
    const OvPalette defaults;
    for (auto role : {OvPalette::Window, OvPalette::Base, OvPalette::Button,
                      OvPalette::PlaceholderText, OvPalette::Link}) {
        EXPECT_FALSE(palette.isBrushSet(OvPalette::Active, role));
        EXPECT_EQ(palette.brush(OvPalette::Active, role), defaults.brush(OvPalette::Active, role));
    }
    // Only the system scope is touched.
    EXPECT_FALSE(theme.hasOwnPalette(OvSornTheme::Button));
    EXPECT_FALSE(theme.hasOwnFont(OvSornTheme::Button));
}

TEST(OstrelTheme, TwiceSetsTheSameValues) {
    OvSornTheme theme;
    applyOstrelTheme(&theme);
    const OvPalette first = theme.palette(OvSornTheme::System);
    const std::optional<OvFont> firstFont = theme.font(OvSornTheme::System);
    applyOstrelTheme(&theme);
    EXPECT_EQ(theme.palette(OvSornTheme::System), first);
    EXPECT_EQ(theme.font(OvSornTheme::System), firstFont);
}

// Runs in the child, with the font configuration its parent chose.
TEST(ThemeChild, Check) {
    const char* expect = std::getenv("OSTREL_EXPECT_FONT");
    if (!expect) GTEST_SKIP() << "runs only as the child of a ThemeFont case";
    OvSornTheme theme;
    applyOstrelTheme(&theme);
    EXPECT_TRUE(theme.hasOwnPalette(OvSornTheme::System));
    if (std::string(expect) == "none") {
        EXPECT_FALSE(theme.font(OvSornTheme::System).has_value());
        return;
    }
    ASSERT_TRUE(theme.font(OvSornTheme::System).has_value());
    const OvFont font = *theme.font(OvSornTheme::System);
    EXPECT_EQ(font.families(), std::vector<OvString>{OvString("Open Sans")});
    EXPECT_EQ(font.pointSize(), -1);
    EXPECT_EQ(font.weight(), -1);
    EXPECT_FALSE(font.italic());
}

TEST(ThemeFont, WithTheSystemFonts) {
    const ChildResult child = runChild({selfExecutable(), "--gtest_filter=ThemeChild.Check"},
                                       {{"OSTREL_EXPECT_FONT", "Open Sans"}});
    EXPECT_EQ(child.exitCode, 0) << child.output;
    EXPECT_NE(child.output.find("[  PASSED  ] 1 test"), std::string::npos) << child.output;
}

TEST(ThemeFont, WithAFontConfigurationThatSeesNoFonts) {
    const std::filesystem::path conf = std::filesystem::path(testing::TempDir()) /
                                       ("no-fonts-" + std::to_string(::getpid()) + ".conf");
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                           "<fontconfig><cachedir>"
                        << testing::TempDir() << "/no-fonts-cache</cachedir></fontconfig>\n";
    const ChildResult child =
        runChild({selfExecutable(), "--gtest_filter=ThemeChild.Check"},
                 {{"OSTREL_EXPECT_FONT", "none"}, {"FONTCONFIG_FILE", conf.string()}});
    EXPECT_EQ(child.exitCode, 0) << child.output;
    EXPECT_NE(child.output.find("[  PASSED  ] 1 test"), std::string::npos) << child.output;
    std::filesystem::remove(conf);
}

namespace {

// One family lookup. The name becomes the end of the test's name, so it must be unique and use
// only letters, digits and underscores.
struct FamilyCase {
    const char* name;
    const char* family;
    bool installed;
};

// GoogleTest finds this through the argument's namespace and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const FamilyCase& c, std::ostream* out) {
    *out << c.name;
}

class FontFamily : public testing::TestWithParam<FamilyCase> {};

} // namespace

// Family names are matched whole, ASCII case ignored, against the system's fonts (Open Sans
// is installed with the build's packages). The answer is the same when asked again.
TEST_P(FontFamily, FoundOnlyByItsWholeName) {
    const FamilyCase& c = GetParam();
    EXPECT_EQ(OvFontDatabase::hasFamily(OvString(c.family)), c.installed) << c.family;
    EXPECT_EQ(OvFontDatabase::hasFamily(OvString(c.family)), c.installed) << c.family;
}

// The refused names sit close to the real one: "Open" would pass a prefix match, "Open Sans
// Nowhere" a match the other way round, and the blank variants a comparison that ignores or merges
// spaces.
INSTANTIATE_TEST_SUITE_P(Names, FontFamily,
                         testing::Values(FamilyCase{"exact", "Open Sans", true},
                                         FamilyCase{"lower_case", "open sans", true},
                                         FamilyCase{"upper_case", "OPEN SANS", true},
                                         FamilyCase{"no_blank", "OpenSans", false},
                                         FamilyCase{"two_blanks", "Open  Sans", false},
                                         FamilyCase{"longer_name", "Open Sans Nowhere", false},
                                         FamilyCase{"part_of_the_name", "Open", false},
                                         FamilyCase{"empty", "", false},
                                         FamilyCase{"unknown", "No Such Family Anywhere", false}),
                         [](const testing::TestParamInfo<FamilyCase>& info) {
                             return std::string(info.param.name);
                         });
