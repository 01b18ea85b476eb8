// Compiled-in fixture collections: plain and compressed sources, and overlaid collections.

#include "resourcetestutil.h"

#include <filesystem>

namespace {

// Reads collections that no test here registers itself, and compares them with the fixture files
// on disk or with fixed text. For paths under :/ostrel-test/sources the folder named below is the
// reference, both for the bytes and for the list of names. The overlay paths are checked against
// literal contents that say which collection each file came from.
const std::string sources = OSTREL_FIXTURE_DIR "/sources/";

TEST(FixtureCollections, PlainAndCompressedSourcesReadAlike) {
    struct Case {
        const char* name;
        bool compressed;
    };
    for (const Case c : {Case{"Repeated.tev", true}, Case{"Short.tev", false}}) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string(":/ostrel-test/sources/") + c.name;
        const auto entry = OvResource::open(path);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->compressed, c.compressed);
        EXPECT_EQ(entry->territory, 0);
        EXPECT_EQ(entry->language, 1);
        const std::string disk = readDiskFile(sources + c.name);
        EXPECT_EQ(OvResource::read(path), disk);
        EXPECT_EQ(OvResource::read("pak:/ostrel-test/sources/" + std::string(c.name)), disk);
        if (!c.compressed)
            EXPECT_EQ(entry->stored, disk);
        else
            EXPECT_LT(entry->stored.size(), disk.size());
    }
}

TEST(FixtureCollections, CollectionHoldsExactlyTheGlobbedFiles) {
    std::vector<std::string> onDisk;
    for (const auto& e : std::filesystem::directory_iterator(sources))
        if (e.path().extension() == ".tev") onDisk.push_back(e.path().filename().string());
    std::sort(onDisk.begin(), onDisk.end());
    EXPECT_EQ(OvResource::list(":/ostrel-test/sources"), onDisk);
}

TEST(FixtureCollections, CollectionsSharingAFolderChainShowBothEntries) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(OvResource::list(":/ostrel-test/overlay"), (Names{"one.txt", "sub", "two.txt"}));
    EXPECT_EQ(OvResource::list(":/ostrel-test"), (Names{"overlay", "sources"}));
    EXPECT_EQ(OvResource::read(":/ostrel-test/overlay/one.txt"), "one from a\n");
    EXPECT_EQ(OvResource::read(":/ostrel-test/overlay/two.txt"), "two from b\n");
    EXPECT_EQ(OvResource::read(":/ostrel-test/overlay/sub/three.txt"), "three\n");
    EXPECT_TRUE(OvResource::isFolder(":/ostrel-test/overlay/sub"));
    EXPECT_FALSE(OvResource::isFolder(":/ostrel-test/overlay/one.txt"));
}

} // namespace
