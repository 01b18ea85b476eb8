// The resource compiler's output: reproducible, stamped, and registering as the collection says.

#include "resourcetestutil.h"

#include <pakc/cppwriter.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Runs the resource compiler as a separate program and also calls its library directly. PakcRun
// gives a test its own temporary folder, starts the program through the shell, and lets the test
// compare the sources it wrote or check that it failed. The PakcTables tests skip the program:
// they build tables in memory and either register and read them, or expect buildCollection to
// refuse the input with a message.
class PakcRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs that run at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("pakc-test-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs pakc on the fixture sources; returns its exit status.
    int run(const std::string& environment, const std::string& output)
    {
        const std::string fixtures = OSTREL_FIXTURE_DIR "/sources/";
        // The environment text comes first, so it has to be a command prefix such as "env
        // NAME=value". Quotes keep the shell from splitting the paths, and error output is dropped
        // because some runs are meant to fail.
        const std::string command = environment + " '" OSTREL_PAKC "' --name fixture --root /x/y --output '" +
                                    (dir / output).string() + "' Repeated.tev='" + fixtures +
                                    "Repeated.tev' Short.tev='" + fixtures + "Short.tev' 2>/dev/null";
        // Zero means that the program ran and succeeded. Other values are encoded by the platform,
        // so callers compare with zero alone.
        return std::system(command.c_str());
    }

    fs::path dir;
};

TEST_F(PakcRun, SameInputsGiveTheSameBytes)
{
    // Unsetting the variable matters: a value inherited from the caller's environment would
    // otherwise reach these two runs.
    ASSERT_EQ(run("env -u SOURCE_DATE_EPOCH", "a.cpp"), 0);
    ASSERT_EQ(run("env -u SOURCE_DATE_EPOCH", "b.cpp"), 0);
    ASSERT_EQ(run("env SOURCE_DATE_EPOCH=1700000000", "c.cpp"), 0);
    ASSERT_EQ(run("env SOURCE_DATE_EPOCH=1700000000", "d.cpp"), 0);
    const std::string a = readDiskFile(dir / "a.cpp"), c = readDiskFile(dir / "c.cpp");
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, readDiskFile(dir / "b.cpp"));
    EXPECT_EQ(c, readDiskFile(dir / "d.cpp"));
    // The epoch must leave a trace in the output; without this check, ignoring the variable would
    // pass.
    EXPECT_NE(a, c);
    // The version carries the zlib feature because Repeated.tev is stored compressed. The empty
    // collection further down gets a plain 3.
    EXPECT_NE(a.find("ovUnregisterResourceData(3 + orva_resourceFeatureZlib, tree, names, data);"), std::string::npos);
    EXPECT_NE(a.find("__cxa_atexit(&unregisterAtExit, nullptr, &__dso_handle);"), std::string::npos);
}

TEST_F(PakcRun, BadArgumentsFail)
{
    EXPECT_NE(run("env SOURCE_DATE_EPOCH=yesterday", "e.cpp"), 0);
    // The spaces make the name unusable in a C++ function name.
    const std::string bad = "'" OSTREL_PAKC "' --name 'not a symbol' --root /x --output '" + (dir / "f.cpp").string() +
                            "' 2>/dev/null";
    EXPECT_NE(std::system(bad.c_str()), 0);
    const std::string missing = "'" OSTREL_PAKC "' --name ok --root /x --output '" + (dir / "g.cpp").string() +
                                "' a=/nonexistent/file 2>/dev/null";
    EXPECT_NE(std::system(missing.c_str()), 0);
}

TEST(PakcTables, StampAndLocaleOfEveryEntry)
{
    // The stamp needs more than 32 bits, so a field cut to that width would show up here.
    ScopedCollection c(buildTables("/stamp-test/f", {{"a", "1"}, {"b/c", "2"}}, 1700000000000));
    for (const char* path : {":/stamp-test", ":/stamp-test/f", ":/stamp-test/f/a", ":/stamp-test/f/b/c"}) {
        const auto e = OvResource::open(path);
        ASSERT_TRUE(e) << path;
        EXPECT_EQ(e->lastModified, 1700000000000) << path;
        // Folders are checked for the stamp alone; the locale is expected of files.
        if (!e->folder) {
            EXPECT_EQ(e->territory, 0) << path;
            EXPECT_EQ(e->language, 1) << path;
        }
    }
}

TEST(PakcTables, BadInputsAreRejected)
{
    const std::vector<std::vector<pakc::InputFile>> cases = {
        {{"a", "1"}, {"a", "2"}},      // the same path twice
        {{"a", "1"}, {"a/b", "2"}},    // a file used as a folder
        {{"a/b", "1"}, {"a", "2"}},    // a folder used as a file
        {{"../a", "1"}},
        {{"", "1"}},
    };
    for (const auto& files : cases) {
        std::string error;
        EXPECT_FALSE(pakc::buildCollection({"/bad", 0}, files, error)) << files.front().name;
        // A refusal has to come with a reason for the user.
        EXPECT_FALSE(error.empty());
    }
}

TEST(PakcTables, EmptyCollectionIsTheFolderChain)
{
    // With no files, just the folders of the root path remain. The innermost one lists as empty,
    // which is still a successful listing.
    ScopedCollection c(buildTables("/empty-test/a/b", {}));
    ASSERT_TRUE(c.registered());
    EXPECT_EQ(OvResource::list(":/empty-test/a/b"), std::vector<std::string>{});
    EXPECT_EQ(OvResource::list(":/empty-test/a"), std::vector<std::string>{"b"});
    const std::string source = pakc::writeCollectionSource(c.tables(), "empty");
    EXPECT_NE(source.find("ovUnregisterResourceData(3, tree, names, data);"), std::string::npos);
}

} // namespace
