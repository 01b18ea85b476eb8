// The resource compiler's output: reproducible, stamped, and registering as the collection says.

#include "resourcetestutil.h"

#include <dlfcn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

class PakcRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("pakc-test-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs pakc on the fixture sources; returns its exit status.
    int run(const std::string& environment, const std::string& output) {
        const std::string fixtures = OSTREL_FIXTURE_DIR "/sources/";
        return pakc(environment, "--name fixture --root /x/y --output '" + (dir / output).string() +
                                     "' Repeated.tev='" + fixtures + "Repeated.tev' Short.tev='" +
                                     fixtures + "Short.tev'");
    }
    // Runs pakc with `arguments`; returns its exit status and keeps what it printed on stderr.
    int pakc(const std::string& environment, const std::string& arguments) {
        const std::string command = environment + " '" OSTREL_PAKC "' " + arguments + " 2>'" +
                                    (dir / "stderr").string() + "'";
        const int status = std::system(command.c_str());
        printed = readDiskFile(dir / "stderr");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path dir;
    std::string printed;
};

TEST_F(PakcRun, SameInputsGiveTheSameBytes) {
    ASSERT_EQ(run("env -u SOURCE_DATE_EPOCH", "a.cpp"), 0);
    ASSERT_EQ(run("env -u SOURCE_DATE_EPOCH", "b.cpp"), 0);
    ASSERT_EQ(run("env SOURCE_DATE_EPOCH=1700000000", "c.cpp"), 0);
    ASSERT_EQ(run("env SOURCE_DATE_EPOCH=1700000000", "d.cpp"), 0);
    const std::string a = readDiskFile(dir / "a.cpp"), c = readDiskFile(dir / "c.cpp");
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, readDiskFile(dir / "b.cpp"));
    EXPECT_EQ(c, readDiskFile(dir / "d.cpp"));
    EXPECT_NE(a, c);
}

// Each bad argument ends the run with its status and one line that names it, and writes nothing.
TEST_F(PakcRun, BadArgumentsFail) {
    struct Case {
        const char* environment;
        std::string arguments;
        int status;
        std::string printed;
    };
    const std::string output = (dir / "out.cpp").string();
    const Case cases[] = {
        {"env SOURCE_DATE_EPOCH=yesterday", "--name ok --root /x --output '" + output + "'", 1,
         "pakc: SOURCE_DATE_EPOCH is not a number of seconds\n"},
        {"env", "--name 'not a symbol' --root /x --output '" + output + "'", 2,
         "pakc: --name must be a C identifier (see pakc --help)\n"},
        {"env", "--name ok --root /x --output '" + output + "' a=/nonexistent/file", 1,
         "pakc: cannot read /nonexistent/file: No such file or directory\n"},
        {"env",
         "--name ok --root /x --output '" + output +
             "' a=" OSTREL_FIXTURE_DIR "/sources/Short.tev a=" OSTREL_FIXTURE_DIR
             "/sources/Short.tev",
         1, "pakc: \"a\" clashes with another entry\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pakc(c.environment, c.arguments), c.status) << c.arguments;
        EXPECT_EQ(printed, c.printed) << c.arguments;
        EXPECT_FALSE(fs::exists(output)) << c.arguments;
    }
}

// The output of the runs above for the sources with a stamp, and for no files, compiled into a
// module by the build: loaded, its collections read as the files and the folder chain; unloaded,
// they are gone.
TEST(PakcOutput, CompiledItRegistersUntilUnloaded) {
    void* module = dlopen(OSTREL_PAKC_PROBE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(module) << dlerror();
    for (const char* name : {"Repeated.tev", "Short.tev"}) {
        const std::string path = std::string(":/pakc-probe/y/") + name;
        const auto entry = OvResource::open(path);
        ASSERT_TRUE(entry) << path;
        EXPECT_EQ(entry->lastModified, 1700000000000) << path;
        EXPECT_EQ(OvResource::read(path),
                  readDiskFile(OSTREL_FIXTURE_DIR "/sources/" + std::string(name)))
            << path;
    }
    EXPECT_TRUE(OvResource::open(":/pakc-probe/y/Repeated.tev")->compressed);
    EXPECT_EQ(OvResource::list(":/pakc-probe/empty/a/b"), std::vector<std::string>{});
    EXPECT_EQ(OvResource::list(":/pakc-probe/empty/a"), std::vector<std::string>{"b"});
    ASSERT_EQ(dlclose(module), 0);
    EXPECT_FALSE(OvResource::exists(":/pakc-probe/y/Short.tev"));
    EXPECT_FALSE(OvResource::exists(":/pakc-probe/empty/a/b"));
}

TEST(PakcTables, StampAndLocaleOfEveryEntry) {
    ScopedCollection c(buildTables("/stamp-test/f", {{"a", "1"}, {"b/c", "2"}}, 1700000000000));
    for (const char* path :
         {":/stamp-test", ":/stamp-test/f", ":/stamp-test/f/a", ":/stamp-test/f/b/c"}) {
        const auto e = OvResource::open(path);
        ASSERT_TRUE(e) << path;
        EXPECT_EQ(e->lastModified, 1700000000000) << path;
        if (!e->folder) {
            EXPECT_EQ(e->territory, 0) << path;
            EXPECT_EQ(e->language, 1) << path;
        }
    }
}

TEST(PakcTables, BadInputsAreRejected) {
    const std::vector<std::pair<std::vector<pakc::InputFile>, std::string>> cases = {
        {{{"a", "1"}, {"a", "2"}}, "\"a\" clashes with another entry"}, // the same path twice
        {{{"a", "1"}, {"a/b", "2"}},
         "\"a/b\" clashes with another entry"},                           // a file used as a folder
        {{{"a/b", "1"}, {"a", "2"}}, "\"a\" clashes with another entry"}, // a folder used as a file
        {{{"../a", "1"}}, "bad path component in \"../a\""},
        {{{"", "1"}}, "empty resource name"},
    };
    for (const auto& [files, message] : cases) {
        std::string error;
        EXPECT_FALSE(pakc::buildCollection({"/bad", 0}, files, error)) << files.front().name;
        EXPECT_EQ(error, message) << files.front().name;
    }
}

TEST(PakcTables, EmptyCollectionIsTheFolderChain) {
    ScopedCollection c(buildTables("/empty-test/a/b", {}));
    ASSERT_TRUE(c.registered());
    EXPECT_EQ(OvResource::list(":/empty-test/a/b"), std::vector<std::string>{});
    EXPECT_EQ(OvResource::list(":/empty-test/a"), std::vector<std::string>{"b"});
}

} // namespace
