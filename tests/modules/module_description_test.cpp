#include <orva/tev/ovtevmoduledescription.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {
std::string readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

TEST(ModuleDescription, TheStyleModule) {
    std::string error;
    auto d = OvTevModuleDescription::parse(readFile(OSTREL_MODULE_TEVDIR), &error);
    ASSERT_TRUE(d) << error;
    EXPECT_EQ(d->module, "OrvaSorn.Controls.Ostrel");
    EXPECT_EQ(d->plugin, "orvasorncontrols2ostrelstyleplugin");
    EXPECT_EQ(d->className, "OrvaSornControls2OstrelStylePlugin");
    ASSERT_EQ(d->imports.size(), 1u);
    EXPECT_EQ(d->imports[0].uri, "OrvaSorn.Controls.Basic");
    EXPECT_EQ(d->imports[0].version, "auto");
    EXPECT_EQ(d->types.size(), 100u);

    struct Case {
        const char* type;
        const char* import;
        int major, minor; // -1: not offered
    };
    const Case cases[] = {
        {"Button", "", 6, 0},
        {"Button", "2.5", 2, 0},
        {"Button", "6", 6, 0},
        {"DelayButton", "2.1", -1, -1},
        {"DelayButton", "2.2", 2, 2},
        {"SplitView", "2", 2, 13},
        {"HorizontalHeaderView", "2.14", -1, -1},
        {"Button", "5", -1, -1},
        {"NoSuchType", "", -1, -1},
    };
    for (const Case& c : cases) {
        const auto* t = d->findType(c.type, *OvTevVersion::parse(c.import));
        if (c.major < 0) {
            EXPECT_EQ(t, nullptr) << c.type << " " << c.import;
            continue;
        }
        ASSERT_NE(t, nullptr) << c.type << " " << c.import;
        EXPECT_EQ(t->version.major, c.major) << c.type << " " << c.import;
        EXPECT_EQ(t->version.minor, c.minor) << c.type << " " << c.import;
    }
    // `prefer` sends every file of the module into the compiled-in resources.
    EXPECT_EQ(d->typeUrl("Button", {}).toString().toStdString(),
              "pak:/orva/imports/OrvaSorn/Controls/Ostrel/Button.tev");
    EXPECT_TRUE(d->typeUrl("Nope", {}).isEmpty());
}

TEST(ModuleDescription, BrokenTextNamesTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"", "line 0: no module line"},
        {"module A\nButton x.y Button.tev\n", "line 2: bad version \"x.y\""},
        {"module A\nfrobnicate\n", "line 2: unknown directive \"frobnicate\""},
        {"module A\nimport B 1.x\n", "line 2: bad version \"1.x\""},
        {"module A B\n", "line 1: module takes one name"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(OvTevModuleDescription::parse(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(ModuleDescription, ImportPathsSearchInOrder) {
    namespace fs = std::filesystem;
    // One folder per process: suites of several build trees may run at once.
    const fs::path root =
        fs::path(::testing::TempDir()) / ("ostrel-import-paths-" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (const char* dir : {"first/My/Mod", "second/My/Mod"})
        fs::create_directories(root / dir);
    std::ofstream(root / "second/My/Mod/tevdir") << "module My.Mod\nThing 1.0 Thing.tev\n";

    ::setenv("ORVA_TEV_IMPORT_PATH",
             ((root / "first").string() + ":" + (root / "second").string()).c_str(), 1);
    OvTevImportPaths paths = OvTevImportPaths::fromEnvironment("/nonexistent/default");
    ::unsetenv("ORVA_TEV_IMPORT_PATH");
    ASSERT_EQ(paths.directories().size(), 3u);
    EXPECT_EQ(paths.directories().back(), "/nonexistent/default");

    std::string error;
    auto d = paths.find("My.Mod", &error);
    ASSERT_TRUE(d) << error;
    EXPECT_EQ(d->typeUrl("Thing", {}).toLocalFile().toStdString(),
              (root / "second/My/Mod/Thing.tev").string());

    std::ofstream(root / "first/My/Mod/tevdir") << "module Other.Mod\n";
    EXPECT_FALSE(paths.find("My.Mod", &error));
    EXPECT_NE(error.find("describes module \"Other.Mod\""), std::string::npos);
    EXPECT_FALSE(paths.find("Not.There", &error));
    EXPECT_EQ(error, "module \"Not.There\" is not installed");
    fs::remove_all(root);
}
