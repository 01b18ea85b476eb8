// The rule that decides which entries are stored compressed.

#include "resourcetestutil.h"

#include <pakc/compressionrule.h>

#include <random>

namespace {

TEST(CompressionRule, SavingBoundary) {
    struct Case {
        std::uint64_t plain, stored;
        bool compress;
    };
    const Case cases[] = {
        {1000, 300, true},  // exactly 70 percent
        {1000, 301, false}, // 69.9 truncates to 69
        {1000, 310, false}, // 69
        {1000, 299, true},
        {100, 30, true},
        {100, 31, false},
        {10, 3, true},
        {3, 1, false},       // 66
        {1000, 1000, false}, // no saving
        {1000, 1200, false}, // larger when compressed
        {0, 4, false},       // empty files stay plain
        {1, 0, true},
        {4000000000ull, 1200000000ull, true},
        {4000000000ull, 1200000001ull, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pakc::shouldCompress(c.plain, c.stored), c.compress)
            << c.plain << " -> " << c.stored;
    EXPECT_EQ(pakc::savingPercent(1000, 301), 69);
    EXPECT_EQ(pakc::savingPercent(1000, 300), 70);
}

// Random bytes followed by zeros: the random share sets how well the input compresses.
std::string mixed(std::size_t size, std::size_t randomBytes) {
    std::mt19937 rng(7);
    std::string s(size, '\0');
    for (std::size_t i = 0; i < randomBytes; ++i)
        s[i] = static_cast<char>(rng());
    return s;
}

// Finds an input whose real compression saves exactly `percent`.
std::optional<std::string> inputSaving(int percent) {
    for (std::size_t r = 0; r < 1000; ++r) {
        std::string s = mixed(1000, r);
        if (pakc::savingPercent(s.size(), pakc::compressEntry(s).size()) == percent) return s;
    }
    return std::nullopt;
}

TEST(CompressionRule, RealInputsOnEachSideOfTheBoundary) {
    const auto at70 = inputSaving(70);
    const auto at69 = inputSaving(69);
    ASSERT_TRUE(at70 && at69);
    ScopedCollection c("/rule-test", {{"seventy", *at70}, {"sixty-nine", *at69}});
    const auto seventy = OvResource::open(":/rule-test/seventy");
    const auto sixtyNine = OvResource::open(":/rule-test/sixty-nine");
    ASSERT_TRUE(seventy && sixtyNine);
    EXPECT_TRUE(seventy->compressed);
    EXPECT_FALSE(sixtyNine->compressed);
    EXPECT_EQ(seventy->stored.size(), pakc::compressEntry(*at70).size());
    EXPECT_EQ(OvResource::read(":/rule-test/seventy"), *at70);
    EXPECT_EQ(OvResource::read(":/rule-test/sixty-nine"), *at69);
}

} // namespace
