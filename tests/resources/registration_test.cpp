// Registration and unregistration: versions, damaged tables, threads.

#include "resourcetestutil.h"

#include <atomic>
#include <functional>
#include <thread>

namespace {

// Registers freshly built tables, whole or edited byte by byte, and checks which are accepted and
// what lookups then show, also while several threads read. The tree table is a 4-byte entry count
// followed by entries of 22 bytes, so entry 2 starts at 4 + 2 * 22 = 48. put32 and get32 write and
// read fields at such offsets. A registration that succeeds is undone with the same tables before
// its test ends, so that nothing is left for the next one.
constexpr std::size_t entryAt(std::size_t i) {
    return 4 + i * 22;
}

// Numbers in the tables are stored high byte first: 0x10000 becomes the bytes 00 01 00 00. The
// vector must already reach at + 4, as nothing is appended.
void put32(std::vector<unsigned char>& v, std::size_t at, std::uint32_t x) {
    for (int i = 0; i < 4; ++i)
        v[at + i] = static_cast<unsigned char>(x >> (24 - 8 * i));
}

// The reverse of put32. The bytes are widened before shifting so that the top one cannot run into
// a sign bit.
std::uint32_t get32(const std::vector<unsigned char>& v, std::size_t at) {
    return (std::uint32_t(v[at]) << 24) | (std::uint32_t(v[at + 1]) << 16) |
           (std::uint32_t(v[at + 2]) << 8) | v[at + 3];
}

// Entries: 0 root, 1 "r", 2 and 3 the files "a" and "b" in hash order.
pakc::Tables sample() {
    return buildTables("/r", {{"a", "alpha"}, {"b", "beta"}});
}

// The call takes bare pointers without lengths, so sizes can come from nothing but the tables' own
// contents. That is why damaged counts and offsets matter below.
bool registerTables(int version, const pakc::Tables& t) {
    return ovRegisterResourceData(version, t.tree.data(), t.names.data(), t.data.data());
}
bool unregisterTables(int version, const pakc::Tables& t) {
    return ovUnregisterResourceData(version, t.tree.data(), t.names.data(), t.data.data());
}

TEST(Registration, UnsupportedVersionsAreRefusedAndChangeNothing) {
    const pakc::Tables t = sample();
    // The format number is 3, with feature bits beside it. 3 + 0x20 and 3 + 0x100 have the right
    // number but a bit that is not accepted, so they are refused like a wrong number.
    for (int version : {0, 1, 2, 4, -3, 3 + 0x20, 3 + 0x100, 0x10}) {
        EXPECT_FALSE(registerTables(version, t)) << version;
        EXPECT_FALSE(OvResource::exists(":/r/a")) << version;
    }
    ASSERT_TRUE(registerTables(3, t));
    EXPECT_EQ(OvResource::read(":/r/a"), "alpha");
    // A refused unregistration must leave the collection readable.
    for (int version : {2, 4, 3 + 0x20}) {
        EXPECT_FALSE(unregisterTables(version, t)) << version;
        EXPECT_TRUE(OvResource::exists(":/r/a")) << version;
    }
    // The tables were registered as plain 3, so the feature bits need not agree between the two
    // calls.
    EXPECT_TRUE(unregisterTables(3 + orva_resourceFeatureZlib, t));
    EXPECT_FALSE(OvResource::exists(":/r/a"));
    // Nothing is registered any more, so a further attempt reports failure.
    EXPECT_FALSE(unregisterTables(3, t));
}

TEST(Registration, NullTablesAreRefused) {
    const pakc::Tables t = sample();
    EXPECT_FALSE(ovRegisterResourceData(3, nullptr, t.names.data(), t.data.data()));
    EXPECT_FALSE(ovRegisterResourceData(3, t.tree.data(), nullptr, t.data.data()));
    EXPECT_FALSE(ovRegisterResourceData(3, t.tree.data(), t.names.data(), nullptr));
}

TEST(Registration, TheSameTablesTwiceNeedTwoUnregistrations) {
    const pakc::Tables t = sample();
    ASSERT_TRUE(registerTables(3, t));
    // Registrations add up: the second one is neither refused nor merged with the first, so one
    // removal still leaves the files readable.
    ASSERT_TRUE(registerTables(3, t));
    EXPECT_TRUE(unregisterTables(3, t));
    EXPECT_TRUE(OvResource::exists(":/r/b"));
    EXPECT_TRUE(unregisterTables(3, t));
    EXPECT_FALSE(OvResource::exists(":/r/b"));
}

TEST(Registration, DamagedTablesAreRefused) {
    using Damage = std::function<void(pakc::Tables&)>;
    struct Case {
        const char* what;
        // A function and not a finished table, so that each case starts from a sound sample and
        // can look up offsets in it.
        Damage damage;
        // Damage that only the build's check finds: the names' bytes, hashes and order and the
        // data records' lengths, which tables checked when built are trusted with. Damage to the
        // tree's shape or offsets is refused whatever the version says.
        bool onlyTheBuildFinds = false;
    };
    // Within an entry, bytes 0 to 3 are the name offset and byte 5 the flags: 0x1 compressed, 0x2
    // folder. For a folder, +6 is the number of children and +10 the index of the first; for a
    // file, +10 is its data offset. In the sample, "r" has children 2 and 3 of four entries, so a
    // count of 3 would reach entry 4, past the end. A first child of 1 would make "r" its own
    // child.
    const std::vector<Case> cases = {
        {"no entries", [](pakc::Tables& t) { put32(t.tree, 0, 0); }},
        {"root is a file", [](pakc::Tables& t) { t.tree[entryAt(0) + 5] = 0; }},
        {"unknown flag", [](pakc::Tables& t) { t.tree[entryAt(2) + 5] = 0x4; }},
        {"compressed folder", [](pakc::Tables& t) { t.tree[entryAt(1) + 5] = 0x3; }},
        {"compressed entry shorter than its prefix",
         [](pakc::Tables& t) {
             // The file is marked compressed and its record's length, found through the data
             // offset, is cut to 3, too short for the prefix of a compressed entry.
             t.tree[entryAt(3) + 5] = 0x1;
             put32(t.data, get32(t.tree, entryAt(3) + 10), 3);
         },
         true},
        {"child range past the end", [](pakc::Tables& t) { put32(t.tree, entryAt(1) + 6, 3); }},
        {"child before its folder", [](pakc::Tables& t) { put32(t.tree, entryAt(1) + 10, 1); }},
        // The root's range grows over "a", which "r" holds too.
        {"entry in two folders", [](pakc::Tables& t) { put32(t.tree, entryAt(0) + 6, 2); }},
        {"children out of order",
         [](pakc::Tables& t) {
             // Just the name offsets change places. Both names stay valid, but they no longer
             // stand in the order that lookups by hash need.
             std::swap_ranges(t.tree.begin() + entryAt(2), t.tree.begin() + entryAt(2) + 4,
                              t.tree.begin() + entryAt(3));
         },
         true},
        {"name offset past the table", [](pakc::Tables& t) { put32(t.tree, entryAt(2), 0x10000); }},
        {"name hash wrong", [](pakc::Tables& t) { t.names[4 + 2] ^= 0x40; }, true},
        {"name with a slash", [](pakc::Tables& t) { t.names.back() = '/'; }, true},
        {"data offset past the table",
         [](pakc::Tables& t) { put32(t.tree, entryAt(2) + 10, 0x10000); }},
        {"data length past the table", [](pakc::Tables& t) { put32(t.data, 4, 1000); }, true},
        {"name table size too small", [](pakc::Tables& t) { put32(t.names, 0, 2); }},
    };
    // This flag says that the tables were checked when built, so registration leaves out the
    // checks marked true above.
    const int checkedAtBuild = 3 | OvResourceFormat::FeatureCheckedAtBuild;
    for (const auto& [what, damage, onlyTheBuildFinds] : cases) {
        pakc::Tables t = sample();
        // Registering the undamaged sample first shows that a later refusal comes from the damage.
        // It is taken out again before its bytes change.
        ASSERT_TRUE(registerTables(3, t)) << what;
        ASSERT_TRUE(unregisterTables(3, t)) << what;
        ASSERT_TRUE(
            ovCheckResourceData(checkedAtBuild, t.tree.data(), t.names.data(), t.data.data()));
        damage(t);
        EXPECT_FALSE(registerTables(3, t)) << what;
        // A refused table must not leave even its folder behind.
        EXPECT_FALSE(OvResource::exists(":/r")) << what;
        // The build's check reads every record, whatever the version says.
        EXPECT_FALSE(
            ovCheckResourceData(checkedAtBuild, t.tree.data(), t.names.data(), t.data.data()))
            << what;
        if (onlyTheBuildFinds) {
            // Accepted on trust, then removed at once: no lookup runs while damaged tables are
            // registered.
            EXPECT_TRUE(registerTables(checkedAtBuild, t)) << what;
            EXPECT_TRUE(unregisterTables(checkedAtBuild, t)) << what;
        } else {
            EXPECT_FALSE(registerTables(checkedAtBuild, t)) << what;
        }
        EXPECT_FALSE(OvResource::exists(":/r")) << what;
    }
}

// Folders whose child ranges do not follow one another, as another writer may lay them out:
// each entry still has one folder and is found at its path.
TEST(Registration, ChildRangesInAnyOrderAreRead) {
    // Entries: 0 root, 1 "r", 2 and 3 the folders "x" and "y", 4 "x/a", 5 "y/b".
    pakc::Tables t = buildTables("/r", {{"x/a", "alpha"}, {"y/b", "beta"}});
    // The edits below rely on this layout, so it is confirmed first: six entries, with x's child
    // at 4 and y's at 5.
    ASSERT_EQ(get32(t.tree, 0), 6u);
    ASSERT_EQ(get32(t.tree, entryAt(2) + 10), 4u);
    ASSERT_EQ(get32(t.tree, entryAt(3) + 10), 5u);
    // The two files swap places, and so do the ranges of their folders.
    std::swap_ranges(t.tree.begin() + entryAt(4), t.tree.begin() + entryAt(5),
                     t.tree.begin() + entryAt(5));
    // Entry 4 is now "b" and entry 5 is "a", so x has to point at 5 and y at 4. The child counts
    // stay at one.
    put32(t.tree, entryAt(2) + 10, 5);
    put32(t.tree, entryAt(3) + 10, 4);
    // The full check and the reduced one must both accept such a layout.
    for (int version : {3, 3 | OvResourceFormat::FeatureCheckedAtBuild}) {
        ASSERT_TRUE(registerTables(version, t)) << version;
        EXPECT_EQ(OvResource::read(":/r/x/a"), "alpha") << version;
        EXPECT_EQ(OvResource::read(":/r/y/b"), "beta") << version;
        // Had a folder kept its old range, it would now hold the other one's file.
        EXPECT_FALSE(OvResource::exists(":/r/x/b")) << version;
        ASSERT_TRUE(unregisterTables(version, t)) << version;
    }
}

TEST(Registration, ReadsRaceWithRegistrationSafely) {
    // One collection stays registered throughout while the other comes and goes, under a shared
    // parent folder that both supply.
    ScopedCollection stable("/race/stable", {{"x", std::string(4096, 'x')}});
    const pakc::Tables churn = buildTables("/race/churn", {{"y", std::string(4096, 'y')}});
    std::atomic<bool> done{false};
    std::atomic<int> failures{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < 4; ++r) {
        readers.emplace_back([&] {
            std::string out;
            while (!done) {
                // The stable file must read correctly every time. The other may be missing at any
                // moment, but a read that succeeds must return it whole.
                if (!OvResource::read(":/race/stable/x", out) || out != std::string(4096, 'x'))
                    ++failures;
                if (OvResource::read(":/race/churn/y", out) && out != std::string(4096, 'y'))
                    ++failures;
                // The result is ignored because it depends on timing; the call is there to walk
                // the folders during changes.
                OvResource::list(":/race");
            }
        });
    }
    for (int i = 0; i < 300; ++i) {
        registerTables(3, churn);
        unregisterTables(3 + orva_resourceFeatureZlib, churn);
    }
    // The readers loop until this is set, so it has to come before the joins.
    done = true;
    for (std::thread& t : readers)
        t.join();
    EXPECT_EQ(failures, 0);
}

// The first lookups of a collection, from many threads at once, each find every entry: the
// path index the first of them builds is seen whole by all.
TEST(Registration, FirstLookupsFromManyThreadsFindEveryEntry) {
    // Every file gets a folder of its own, such as f3/n3, so lookups pass through many folders.
    std::vector<pakc::InputFile> files;
    for (int i = 0; i < 64; ++i)
        files.push_back({"f" + std::to_string(i) + "/n" + std::to_string(i), std::to_string(i)});
    // A new collection in each round makes its first lookups happen again, giving twenty chances
    // for a clash.
    for (int round = 0; round < 20; ++round) {
        ScopedCollection collection("/first/r" + std::to_string(round), files);
        const std::string root = ":/first/r" + std::to_string(round) + "/";
        std::atomic<int> waiting{8};
        std::atomic<int> failures{0};
        std::vector<std::thread> readers;
        for (int r = 0; r < 8; ++r) {
            readers.emplace_back([&, r] {
                // Each thread counts itself in and then spins until all eight have arrived, so the
                // first lookups start as close together as possible.
                for (--waiting; waiting > 0;) {
                }
                std::string out;
                for (std::size_t i = 0; i < files.size(); ++i) {
                    // The threads start at different entries and wrap around: thread 3 begins at
                    // 24 and reaches entry 0 at i = 40.
                    const pakc::InputFile& f = files[(i + r * 8) % files.size()];
                    if (!OvResource::read(root + f.name, out) || out != f.bytes) ++failures;
                }
            });
        }
        // The threads use this round's local variables by reference, so they must finish before
        // the round ends.
        for (std::thread& t : readers)
            t.join();
        EXPECT_EQ(failures, 0) << round;
    }
}

} // namespace
