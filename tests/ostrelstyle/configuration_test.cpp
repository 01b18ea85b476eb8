// The once-per-process configuration of the image folder. Each case runs this program again
// in a fresh process with its own environment and settings file.
#include "childprocess.h"
#include "ostrelconfiguration.h"
#include "ovsornostrelstyle.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Serves as both expected path and expected URL, since a path that already has this form is its
// own URL.
constexpr char builtIn[] = "pak:/orva/imports/OrvaSorn/Controls/Ostrel/images/";

// One row of the table: what the child process finds configured, and what its style objects must
// report. An empty string differs from nullopt: the variable is then set but empty, or the
// settings file exists without text.
struct ConfigurationCase {
    const char* name;
    std::optional<std::string> variable; // ORVA_SORN_CONTROLS_OSTREL_PATH; nullopt: unset
    std::optional<std::string> settings; // the settings file's text; nullopt: no file named
    std::string expectedPath;
    const char* url; // the expected URL; null: the local-file URL of the expected path
};

// GoogleTest finds this by its name and prints the case name instead of the bytes of the struct.
void PrintTo(const ConfigurationCase& c, std::ostream* out) {
    *out << c.name;
}

class Configuration : public testing::TestWithParam<ConfigurationCase> {};

} // namespace

// Runs in the child: checks the first style object and a later one against the expectations.
TEST(ConfigurationChild, Check) {
    const char* expectedPath = std::getenv("OSTREL_EXPECT_PATH");
    const char* expectedUrl = std::getenv("OSTREL_EXPECT_URL");
    if (!expectedPath || !expectedUrl)
        GTEST_SKIP() << "runs only as the child of a Configuration case";

    OvObject host;
    int notified = 0;
    OvSornOstrelStyle* first = OvSornOstrelStyle::createAttached(&host);
    OvObject::connect(first, first->metaObject()->indexOfSignal("pathChanged"), nullptr,
                      [&](void**) { ++notified; });
    EXPECT_EQ(first->path().toStdString(), expectedPath);
    EXPECT_EQ(first->url().toString().toStdString(), expectedUrl);
    EXPECT_FALSE(first->hasExplicitPath());
    EXPECT_EQ(OstrelConfiguration::defaultImagePath().toStdString(), expectedPath);

    // Read once: later changes of the variable make no difference.
    setenv("ORVA_SORN_CONTROLS_OSTREL_PATH", "/changed", 1);
    OvObject other;
    OvSornOstrelStyle* second = OvSornOstrelStyle::createAttached(&other);
    EXPECT_EQ(second->path().toStdString(), expectedPath);
    EXPECT_EQ(notified, 0);
}

TEST_P(Configuration, InAFreshProcess) {
    const ConfigurationCase& c = GetParam();
    EnvironmentChanges env = {{"ORVA_SORN_CONTROLS_OSTREL_PATH", c.variable},
                              {"ORVA_SORN_CONTROLS_CONF", std::nullopt},
                              {"OSTREL_EXPECT_PATH", c.expectedPath}};
    const std::string url =
        c.url ? c.url
              : OvUrl::fromLocalFile(OvString::fromUtf8(c.expectedPath)).toString().toStdString();
    env.push_back({"OSTREL_EXPECT_URL", url});
    const std::filesystem::path file =
        std::filesystem::path(testing::TempDir()) / (std::string(c.name) + ".conf");
    if (c.settings) {
        std::ofstream(file) << *c.settings;
        env.push_back({"ORVA_SORN_CONTROLS_CONF", file.string()});
    }
    const ChildResult child =
        runChild({selfExecutable(), "--gtest_filter=ConfigurationChild.Check"}, env);
    EXPECT_EQ(child.exitCode, 0) << child.output;
    EXPECT_NE(child.output.find("[  PASSED  ] 1 test"), std::string::npos) << child.output;
    std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Configuration,
    testing::Values(
        ConfigurationCase{"NothingConfigured", std::nullopt, std::nullopt, builtIn, builtIn},
        ConfigurationCase{"Variable", "/opt/img", std::nullopt, "/opt/img/", nullptr},
        ConfigurationCase{"VariableWithSlash", "/opt/img/", std::nullopt, "/opt/img/", nullptr},
        ConfigurationCase{"VariableUtf8", "/opt/\xc3\xafmg", std::nullopt, "/opt/\xc3\xafmg/",
                          nullptr},
        ConfigurationCase{"VariableResourcePath", ":/themes/dark", std::nullopt, ":/themes/dark/",
                          "pak:/themes/dark/"},
        ConfigurationCase{"VariableWinsOverSettings", "/opt/img", "[Ostrel]\nPath=/other\n",
                          "/opt/img/", nullptr},
        ConfigurationCase{"EmptyVariableKeepsBuiltInAndHidesSettings", "",
                          "[Ostrel]\nPath=/opt/img\n", builtIn, builtIn},
        ConfigurationCase{"SettingsKey", std::nullopt, "[Ostrel]\nPath=:/themes/dark\n",
                          ":/themes/dark/", "pak:/themes/dark/"},
        ConfigurationCase{"SettingsKeyUncleaned", std::nullopt, "[Ostrel]\nPath=/a/../b//\n",
                          "/a/../b//", nullptr},
        ConfigurationCase{"SettingsEmptyKey", std::nullopt, "[Ostrel]\nPath=\n", builtIn, builtIn},
        ConfigurationCase{"SettingsOtherGroup", std::nullopt, "[Other]\nPath=/opt/img\n", builtIn,
                          builtIn},
        ConfigurationCase{"SettingsNoKey", std::nullopt, "[Ostrel]\nOther=/opt/img\n", builtIn,
                          builtIn},
        ConfigurationCase{"SettingsBadLineKeepsTheOthers", std::nullopt,
                          "[Ostrel]\nnonsense\nPath=/opt/img\n[x\n", "/opt/img/", nullptr},
        ConfigurationCase{"SettingsLongLines", std::nullopt,
                          "[Ostrel]\nNote=" + std::string(300, 'n') + "\nPath=/" +
                              std::string(400, 'p') + "\n",
                          "/" + std::string(400, 'p') + "/", nullptr}),
    [](const testing::TestParamInfo<ConfigurationCase>& info) {
        return std::string(info.param.name);
    });

TEST(Configuration, MissingSettingsFile) {
    const ChildResult child =
        runChild({selfExecutable(), "--gtest_filter=ConfigurationChild.Check"},
                 {{"ORVA_SORN_CONTROLS_OSTREL_PATH", std::nullopt},
                  {"ORVA_SORN_CONTROLS_CONF", testing::TempDir() + "/no-such-file.conf"},
                  {"OSTREL_EXPECT_PATH", builtIn},
                  {"OSTREL_EXPECT_URL", builtIn}});
    EXPECT_EQ(child.exitCode, 0) << child.output;
    EXPECT_NE(child.output.find("[  PASSED  ] 1 test"), std::string::npos) << child.output;
}

// The variable decides: the settings file is not opened, so a FIFO named there cannot block.
TEST(Configuration, VariableLeavesTheSettingsFileUnopened) {
    const std::string fifo = testing::TempDir() + "/ostrel-settings.fifo";
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A folder that exists, so that nothing at all is warned about.
    const std::string folder =
        std::filesystem::path(testing::TempDir()).lexically_normal().string();
    const std::string slashed = folder.ends_with('/') ? folder : folder + "/";
    const ChildResult child =
        runChild({selfExecutable(), "--gtest_filter=ConfigurationChild.Check"},
                 {{"ORVA_SORN_CONTROLS_OSTREL_PATH", folder},
                  {"ORVA_SORN_CONTROLS_CONF", fifo},
                  {"OSTREL_EXPECT_PATH", slashed},
                  {"OSTREL_EXPECT_URL", "file://" + slashed}});
    EXPECT_EQ(child.exitCode, 0) << child.output;
    EXPECT_NE(child.output.find("[  PASSED  ] 1 test"), std::string::npos) << child.output;
    EXPECT_EQ(child.output.find("warning:"), std::string::npos) << child.output;
    std::filesystem::remove(fifo);
}

// A configured folder that cannot be used is warned about once, by its absolute path and by
// where it was set: the variable with its value, or the key, its group and the settings file.
TEST(Configuration, UnusableFolderNamesWhereItWasSet) {
    const std::filesystem::path temp = std::filesystem::path(testing::TempDir()).lexically_normal();
    const std::string missing = (temp / "ostrel-no-such-folder").string();
    const std::string conf = (temp / "ostrel-origin.conf").string();
    std::ofstream(conf) << "[Ostrel]\nPath=" << missing << "\n";
    const std::string file = (temp / "ostrel-origin.conf").string();
    std::ofstream(temp / "ostrel-a-file") << "not a folder";
    struct Case {
        EnvironmentChanges env;
        std::string path, warning;
    };
    const Case cases[] = {
        {{{"ORVA_SORN_CONTROLS_OSTREL_PATH", missing}, {"ORVA_SORN_CONTROLS_CONF", std::nullopt}},
         missing + "/",
         "warning: image folder " + missing +
             "/ does not exist (set by ORVA_SORN_CONTROLS_OSTREL_PATH=" + missing + ")\n"},
        {{{"ORVA_SORN_CONTROLS_OSTREL_PATH", std::nullopt}, {"ORVA_SORN_CONTROLS_CONF", conf}},
         missing + "/",
         "warning: image folder " + missing + "/ does not exist (set by Path=" + missing +
             " in [Ostrel] of " + file + ")\n"},
        {{{"ORVA_SORN_CONTROLS_OSTREL_PATH", (temp / "ostrel-a-file").string()},
          {"ORVA_SORN_CONTROLS_CONF", std::nullopt}},
         (temp / "ostrel-a-file/").string(),
         "warning: image folder " + (temp / "ostrel-a-file/").string() +
             " is not a folder (set by ORVA_SORN_CONTROLS_OSTREL_PATH=" +
             (temp / "ostrel-a-file").string() + ")\n"},
    };
    for (const Case& c : cases) {
        EnvironmentChanges env = c.env;
        env.push_back({"OSTREL_EXPECT_PATH", c.path});
        env.push_back({"OSTREL_EXPECT_URL", "file://" + c.path});
        const ChildResult child =
            runChild({selfExecutable(), "--gtest_filter=ConfigurationChild.Check"}, env);
        EXPECT_EQ(child.exitCode, 0) << child.output;
        EXPECT_NE(child.output.find(c.warning), std::string::npos) << child.output;
        // Once, for both style objects the child makes.
        EXPECT_EQ(child.output.find("warning:"), child.output.rfind("warning:")) << child.output;
    }
    std::filesystem::remove(conf);
    std::filesystem::remove(temp / "ostrel-a-file");
}
