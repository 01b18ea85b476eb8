#include <orva/sorn/ovsornninepatch.h>

#include <gtest/gtest.h>

namespace {

// An expected segment lists source start, source length, target start, target length and whether
// it stretches.
struct GeometryCase {
    const char* name;
    double source;
    std::vector<OvSornStretchRun> runs;
    double target;
    double fixedScale;
    std::vector<OvSornNinePatchSegment> expected;
};

TEST(NinePatchGeometry, OnlyMarkedRunsGrow) {
    const std::vector<GeometryCase> cases = {
        {"one run grows",
         44,
         {{4, 36}},
         200,
         1,
         {{0, 4, 0, 4, false}, {4, 36, 4, 192, true}, {40, 4, 196, 4, false}}},
        {"two runs share in proportion",
         30,
         {{0, 10}, {20, 5}},
         45,
         1,
         {{0, 10, 0, 20, true},
          {10, 10, 20, 10, false},
          {20, 5, 30, 10, true},
          {25, 5, 40, 5, false}}},
        {"runs shrink below the natural size",
         44,
         {{4, 36}},
         20,
         1,
         {{0, 4, 0, 4, false}, {4, 36, 4, 12, true}, {40, 4, 16, 4, false}}},
        {"fixed parts shrink evenly when they do not fit",
         44,
         {{4, 36}},
         4,
         1,
         {{0, 4, 0, 2, false}, {4, 36, 2, 0, true}, {40, 4, 2, 2, false}}},
        {"fixed parts at half size for a 2x picture",
         88,
         {{8, 72}},
         200,
         0.5,
         {{0, 8, 0, 4, false}, {8, 72, 4, 192, true}, {80, 8, 196, 4, false}}},
        {"no runs: the whole axis stretches", 10, {}, 25, 1, {{0, 10, 0, 25, true}}},
        {"a run at the very start", 21, {{0, 21}}, 100, 1, {{0, 21, 0, 100, true}}},
        {"runs outside the source are dropped", 10, {{12, 3}}, 20, 1, {{0, 10, 0, 20, true}}},
    };
    for (const GeometryCase& c : cases) {
        EXPECT_EQ(ovSornNinePatchSegments(c.source, c.runs, c.target, c.fixedScale), c.expected)
            << c.name;
    }
}

TEST(NinePatchGeometry, EmptyAxes) {
    EXPECT_TRUE(ovSornNinePatchSegments(0, {{0, 1}}, 10).empty());
    const auto zero = ovSornNinePatchSegments(10, {{2, 6}}, -5);
    double total = 0;
    for (const auto& s : zero)
        total += s.targetLength;
    EXPECT_EQ(total, 0);
}

} // namespace
