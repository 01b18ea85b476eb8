#include "tevtestsupport.h"

#include <orva/tev/ovtevdisassembler.h>

namespace {

OvTevUnit buttonUnit() {
    return compileDocument(readTestFile(std::string(TEV_TEST_DATA) + "/Button.tev"), "Button.tev");
}

struct FunctionRow {
    const char* property;
    uint32_t object;
    uint32_t first;
    uint32_t last;
};

// Button's 20 functions and the lookup ranges they own.
const FunctionRow buttonFunctions[] = {
    {"implicitWidth", 0, 0, 7}, {"implicitHeight", 0, 8, 15}, {"topPadding", 0, 16, 18},
    {"leftPadding", 0, 19, 21}, {"rightPadding", 0, 22, 24},  {"bottomPadding", 0, 25, 27},
    {"topInset", 0, 28, 30},    {"leftInset", 0, 31, 33},     {"rightInset", 0, 34, 36},
    {"bottomInset", 0, 37, 39}, {"icon.color", 0, 40, 69},    {"spacing", 1, 70, 71},
    {"mirrored", 1, 72, 73},    {"display", 1, 74, 75},       {"icon", 1, 76, 77},
    {"text", 1, 78, 79},        {"font", 1, 80, 81},          {"color", 1, 82, 111},
    {"source", 2, 112, 113},    {"states", 3, 114, 133},
};

} // namespace

TEST(TevLookupNumbering, ButtonFunctionsAndRanges) {
    const OvTevUnit unit = buttonUnit();
    ASSERT_EQ(unit.functions.size(), 20u);
    ASSERT_EQ(unit.lookups.size(), 134u);
    for (size_t i = 0; i < std::size(buttonFunctions); ++i) {
        SCOPED_TRACE(i);
        const FunctionRow& row = buttonFunctions[i];
        const OvTevUnit::Function& f = unit.functions[i];
        EXPECT_EQ(unit.string(f.property), row.property);
        const std::string property = row.property;
        EXPECT_EQ(unit.string(f.name),
                  "expression for " + property.substr(property.rfind('.') + 1));
        EXPECT_EQ(f.object, row.object);
        EXPECT_EQ(f.firstLookup, row.first);
        EXPECT_EQ(f.firstLookup + f.lookupCount - 1, row.last);
        for (uint32_t l = row.first; l <= row.last; ++l)
            EXPECT_EQ(unit.lookups[l].function, i);
    }
    // 6 and 24 are constants of the unit, not functions.
    for (const auto& a : unit.objects[0].assignments) {
        const std::string name = unit.string(a.property);
        if (name == "spacing" || name == "icon.width" || name == "icon.height") {
            EXPECT_EQ(a.kind, OvTevUnit::ValueKind::Constant) << name;
        }
    }
}

TEST(TevLookupNumbering, ButtonEntriesInAccessOrder) {
    const OvTevUnit unit = buttonUnit();
    struct Entry {
        uint32_t index;
        OvTevLookupKind kind;
        const char* name;
    };
    using K = OvTevLookupKind;
    const Entry entries[] = {
        // implicitWidth: Math, the six operands, then max
        {0, K::Global, "Math"},
        {1, K::Name, "implicitBackgroundWidth"},
        {2, K::Name, "leftInset"},
        {3, K::Name, "rightInset"},
        {4, K::Name, "implicitContentWidth"},
        {5, K::Name, "leftPadding"},
        {6, K::Name, "rightPadding"},
        {7, K::Call, "max"},
        {8, K::Global, "Math"},
        {15, K::Call, "max"},
        // paddings and insets: background, background, the side
        {16, K::Name, "background"},
        {17, K::Name, "background"},
        {18, K::Member, "topPadding"},
        {27, K::Member, "bottomPadding"},
        {30, K::Member, "topInset"},
        {39, K::Member, "bottomInset"},
        // the colour chain
        {40, K::Id, "control"},
        {41, K::Member, "enabled"},
        {46, K::Id, "control"},
        {47, K::Member, "palette"},
        {48, K::Member, "highlight"},
        {60, K::Member, "palette"},
        {61, K::Member, "brightText"},
        {66, K::Member, "windowText"},
        {69, K::Member, "buttonText"},
        // content item
        {70, K::Id, "control"},
        {71, K::Member, "spacing"},
        {81, K::Member, "font"},
        {111, K::Member, "buttonText"},
        // image source
        {112, K::Attached, "Ostrel"},
        {113, K::Member, "url"},
        // state list
        {114, K::Id, "control"},
        {115, K::Member, "enabled"},
        {130, K::Id, "control"},
        {131, K::Member, "enabled"},
        {132, K::Id, "control"},
        {133, K::Member, "hovered"},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.index);
        EXPECT_EQ(unit.lookups[e.index].kind, e.kind);
        EXPECT_EQ(unit.string(unit.lookups[e.index].name), e.name);
    }
    // The colour chain reads `palette` once per role, four times.
    int palettes = 0;
    for (uint32_t l = 40; l <= 69; ++l)
        palettes += unit.string(unit.lookups[l].name) == "palette";
    EXPECT_EQ(palettes, 4);
}

TEST(TevLookupNumbering, ButtonAccessOffsets) {
    const OvTevUnit unit = buttonUnit();
    auto offsets = [&](uint32_t first, uint32_t last) {
        std::vector<uint32_t> out;
        for (uint32_t l = first; l <= last; ++l)
            out.push_back(unit.lookups[l].codeOffset);
        return out;
    };
    // The six operands of the implicit width.
    EXPECT_EQ(offsets(1, 6), (std::vector<uint32_t>{6, 10, 16, 22, 26, 32}));
    // Each content binding: `control`, then the property.
    for (uint32_t f = 11; f <= 16; ++f)
        EXPECT_EQ(offsets(unit.functions[f].firstLookup, unit.functions[f].firstLookup + 1),
                  (std::vector<uint32_t>{2, 4}));
    // The image source: the attached object, then `url`.
    EXPECT_EQ(offsets(112, 113), (std::vector<uint32_t>{2, 4}));
    // The 30 reads of the colour chain run from 2 to 85, in order.
    for (uint32_t first : {40u, 82u}) {
        const auto chain = offsets(first, first + 29);
        EXPECT_EQ(chain.front(), 2u);
        EXPECT_EQ(chain.back(), 85u);
        EXPECT_TRUE(std::is_sorted(chain.begin(), chain.end()));
    }
}

TEST(TevLookupNumbering, CallsAndNesting) {
    // Inner call's member before the outer's; no entry shared even for repeated names.
    const OvTevUnit unit =
        compileDocument(expressionDocument("Math.max(minPos, Math.min(maxPos, v + v))"));
    const char* expected[] = {"global Math", "name minPos", "global Math", "name maxPos",
                              "name v",      "name v",      "call min",    "call max"};
    ASSERT_EQ(unit.lookups.size(), std::size(expected));
    for (size_t i = 0; i < unit.lookups.size(); ++i)
        EXPECT_EQ(std::string(ovTevLookupKindName(unit.lookups[i].kind)) + " " +
                      unit.string(unit.lookups[i].name),
                  expected[i]);
}

TEST(TevLookupNumbering, TypesNamedThroughANamespace) {
    // One entry per type named with its namespace: an enumeration owner, an attached type of the
    // scope object, and an attached type of an object in hand (the namespace makes no entry).
    struct Case {
        const char* expression;
        std::vector<const char*> entries;
    };
    // T is the namespace that expressionDocument imports. The same T.X form becomes a type entry
    // before an enumeration value, an attached entry when it stands alone before a member, and a
    // member-attached entry after an object such as control.
    const Case cases[] = {
        {"control.policy === T.ScrollBar.AlwaysOn",
         {"id control", "member policy", "type T.ScrollBar", "enum AlwaysOn"}},
        {"T.Overlay.overlay", {"attached T.Overlay", "member overlay"}},
        {"control.T.ScrollBar.horizontal.active",
         {"id control", "member-attached T.ScrollBar", "member horizontal", "member active"}},
        {"T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent",
         {"type T.Popup", "enum CloseOnEscape", "type T.Popup", "enum CloseOnPressOutsideParent"}},
    };
    for (const Case& c : cases) {
        std::string document = expressionDocument(c.expression);
        // Renames the root's id so that control resolves as an id entry. The 8 is the length of
        // "id: root"; if expressionDocument stopped writing that text, find would give npos and
        // replace would throw.
        document.replace(document.find("id: root"), 8, "id: control");
        const OvTevUnit unit = compileDocument(document);
        ASSERT_EQ(unit.lookups.size(), c.entries.size()) << c.expression;
        for (size_t i = 0; i < unit.lookups.size(); ++i)
            EXPECT_EQ(std::string(ovTevLookupKindName(unit.lookups[i].kind)) + " " +
                          unit.string(unit.lookups[i].name),
                      c.entries[i])
                << c.expression;
    }
}
