// Damaged compressed entries read as failures.

#include "resourcetestutil.h"

#include <functional>

namespace {

std::string sampleText() {
    std::string s;
    for (int i = 0; i < 200; ++i)
        s += "line " + std::to_string(i % 10) + " of a repetitive source\n";
    return s;
}

void setPrefix(std::string& stored, std::uint32_t n) {
    for (int i = 0; i < 4; ++i)
        stored[i] = static_cast<char>(n >> (24 - 8 * i));
}

TEST(CompressedEntry, IntactEntryInflates) {
    const std::string plain = sampleText();
    std::string out;
    EXPECT_TRUE(OvResource::inflateStored(pakc::compressEntry(plain), out));
    EXPECT_EQ(out, plain);
    EXPECT_TRUE(OvResource::inflateStored(pakc::compressEntry(""), out));
    EXPECT_EQ(out, "");
}

TEST(CompressedEntry, DamagedEntriesFail) {
    const std::string plain = sampleText();
    using Damage = std::function<void(std::string&)>;
    const std::vector<std::pair<const char*, Damage>> cases = {
        {"length one more", [&](std::string& s) { setPrefix(s, plain.size() + 1); }},
        {"length one less", [&](std::string& s) { setPrefix(s, plain.size() - 1); }},
        {"length zero", [](std::string& s) { setPrefix(s, 0); }},
        {"length huge", [](std::string& s) { setPrefix(s, 0xffffffffu); }},
        {"bad zlib header", [](std::string& s) { s[4] ^= 0xff; }},
        {"flipped byte in the stream", [](std::string& s) { s[s.size() / 2] ^= 0x55; }},
        {"bad checksum", [](std::string& s) { s.back() ^= 0x01; }},
        {"truncated stream", [](std::string& s) { s.resize(s.size() - 6); }},
        {"no stream", [](std::string& s) { s.resize(4); }},
        {"short prefix", [](std::string& s) { s.resize(3); }},
        {"nothing", [](std::string& s) { s.clear(); }},
        {"trailing bytes", [](std::string& s) { s += "xyz"; }},
        {"plain bytes instead of a stream", [&](std::string& s) { s = s.substr(0, 4) + plain; }},
    };
    for (const auto& [what, damage] : cases) {
        std::string stored = pakc::compressEntry(plain);
        damage(stored);
        std::string out = "stale";
        EXPECT_FALSE(OvResource::inflateStored(stored, out)) << what;
        EXPECT_TRUE(out.empty()) << what;
    }
}

TEST(CompressedEntry, DamagedEntryInARegisteredCollectionReadsAsFailure) {
    pakc::Tables t = buildTables("/damaged", {{"good", sampleText()}, {"bad", sampleText()}});
    // Flip a byte in the middle of the first data record's stream.
    const std::size_t record = 4;
    const std::size_t length = (std::size_t(t.data[record]) << 24) |
                               (std::size_t(t.data[record + 1]) << 16) |
                               (std::size_t(t.data[record + 2]) << 8) | t.data[record + 3];
    t.data[record + 4 + length / 2] ^= 0x55;
    ScopedCollection c(std::move(t));
    ASSERT_TRUE(c.registered());
    const auto good = OvResource::read(":/damaged/good");
    const auto bad = OvResource::read(":/damaged/bad");
    EXPECT_NE(good.has_value(), bad.has_value());
    EXPECT_EQ(good.value_or(bad.value_or("")), sampleText());
    EXPECT_TRUE(OvResource::open(":/damaged/bad")->compressed);
}

} // namespace
