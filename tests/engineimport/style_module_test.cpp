// The engine importing the style module from its module folder: the description, the plugin
// and its registration, the resources it points into.

#include "messagelog.h"

#include <orva/sorn/ovsornitem.h>
#include <orva/tev/ovtevengine.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// A test fails on a warning it does not declare, and on engine messages it leaves in `messages`.
class StyleImport : public MessageChecked<> {
protected:
    void SetUp() override {
        engine.importPaths().append(OSTREL_BUILD_IMPORT_DIR);
        engine.setMessageHandler([this](const std::string& m) { messages.push_back(m); });
    }
    void TearDown() override {
        for (const std::string& m : messages)
            ADD_FAILURE() << "engine message no check took: " << m;
    }
    OvObject* make(const std::string& source) {
        std::string error;
        OvObject* root = engine.createFromSource(source, OvUrl("file:///styled/doc.tev"), error);
        EXPECT_TRUE(root) << error;
        owned.reset(root);
        return root;
    }
    std::string print(OvObject* scope, const char* expression) {
        OvTevValue v;
        std::string error;
        if (!engine.evaluate(scope, expression, v, error)) return "error: " + error;
        return ovTevDisplayValue(v);
    }

    OvTevEngine engine;
    std::vector<std::string> messages; // what the engine reported; a test clears what it checked
    // Declared after the engine and therefore destroyed before it, so the objects go while their
    // engine still exists.
    std::unique_ptr<OvObject> owned;
};

} // namespace

TEST_F(StyleImport, AttachedStyleFollowsTheItemTree) {
    OvObject* root = make(R"(import OrvaSorn
import OrvaSorn.Controls.Ostrel
Item {
    id: top
    property url seen: inner.Ostrel.url
    Item { id: middle; Item { id: inner } }
    Item { id: own; Ostrel.path: ":/mine" }
})");
    const std::string builtIn = "pak:/orva/imports/OrvaSorn/Controls/Ostrel/images/";
    expectMessage(
        "image folder pak:/mine/ does not exist (set by Ostrel.path: \":/mine\" on Item)");
    expectMessage(
        "image folder /opt/img/ does not exist (set by Ostrel.path: \"/opt/img\" on Item)");
    EXPECT_EQ(print(root, "inner.Ostrel.url"), builtIn);
    EXPECT_EQ(print(root, "own.Ostrel.url"), "pak:/mine/");
    EXPECT_EQ(print(root, "own.Ostrel.path"), "\":/mine\"");

    std::string error;
    ASSERT_TRUE(engine.setProperty(engine.objectById(root, "middle"), "Ostrel.path",
                                   OvTevValue(u"/opt/img"), error))
        << error;
    EXPECT_EQ(print(root, "inner.Ostrel.url"), "file:///opt/img/");
    EXPECT_EQ(print(root, "top.Ostrel.url"), builtIn);
    EXPECT_EQ(print(root, "seen"), "file:///opt/img/"); // the binding followed pathChanged
    EXPECT_EQ(print(root, "own.Ostrel.url"), "pak:/mine/");
    // Assigning undefined resets the path: the parent's is taken again.
    ASSERT_TRUE(
        engine.setProperty(engine.objectById(root, "middle"), "Ostrel.path", OvTevValue(), error))
        << error;
    EXPECT_EQ(print(root, "seen"), builtIn);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(StyleImport, TypesOfTheModuleResolveIntoTheResources) {
    OvObject* root = make("import OrvaSorn\nimport OrvaSorn.Controls.Ostrel\nItem { }\n");
    // The module's description sends its files into the compiled-in resources.
    std::string error;
    auto description = engine.importPaths().find("OrvaSorn.Controls.Ostrel", &error);
    ASSERT_TRUE(description) << error;
    EXPECT_EQ(description->typeUrl("Button", {}).toString().toStdString(),
              "pak:/orva/imports/OrvaSorn/Controls/Ostrel/Button.tev");
    EXPECT_NE(ovobject_cast<OvSornItem*>(root), nullptr); // the scene module's Item
}

// An import of a version the module does not have fails on the import, not on a type.
TEST_F(StyleImport, AnAbsentModuleVersionIsNamed) {
    for (const char* version : {"99.0", "3.0", "6.7"}) {
        std::string error;
        std::unique_ptr<OvObject> root(engine.createFromSource(
            std::string("import OrvaSorn\nimport OrvaSorn.Controls.Ostrel ") + version +
                "\nButton { }\n",
            OvUrl("file:///styled/doc.tev"), error));
        EXPECT_EQ(root, nullptr) << version;
        EXPECT_EQ(error,
                  std::string("/styled/doc.tev: module \"OrvaSorn.Controls.Ostrel\" version ") +
                      version + " is not installed");
    }
}

TEST_F(StyleImport, ADamagedPluginIsRefusedWithItsReason) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("ostrel-damaged-import-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Damaged/Mod");
    std::ofstream(dir / "Damaged/Mod/tevdir")
        << "module Damaged.Mod\nplugin damaged\nclassname X\n";
    std::ofstream(dir / "Damaged/Mod/libdamaged.so") << "not a library";
    engine.importPaths().prepend(dir.string());
    std::string error;
    OvObject* o = engine.createFromSource("import Damaged.Mod\nimport OrvaSorn\nItem { }\n",
                                          OvUrl("file:///d/doc.tev"), error);
    EXPECT_EQ(o, nullptr);
    EXPECT_NE(error.find("module \"Damaged.Mod\": "), std::string::npos) << error;
    EXPECT_NE(error.find("libdamaged.so"), std::string::npos) << error;
    fs::remove_all(dir);
}

TEST_F(StyleImport, AttachedParentFollowsParentItems) {
    // `moved` is written inside `plain` but shown inside `styled`.
    for (const char* folder : {"styled", "plain"})
        expectMessage("image folder /" + std::string(folder) +
                      "/ does not exist (set by Ostrel.path: \"/" + folder + "\" on Item)");
    OvObject* root = make(R"(import OrvaSorn
import OrvaSorn.Controls.Ostrel
Item {
    Item { id: styled; Ostrel.path: "/styled" }
    Item { id: plain; Item { id: moved; parent: styled } }
})");
    EXPECT_EQ(print(root, "moved.Ostrel.url"), "file:///styled/");
    std::string error;
    OvObject* plain = engine.objectById(root, "plain");
    ASSERT_TRUE(engine.setProperty(engine.objectById(root, "moved"), "parent",
                                   OvTevValue(OvTevObjectRef{plain}), error))
        << error;
    EXPECT_EQ(print(root, "moved.Ostrel.url"),
              "file:///styled/"); // no style object above: it keeps its path
    ASSERT_TRUE(engine.setProperty(plain, "Ostrel.path", OvTevValue(u"/plain"), error)) << error;
    EXPECT_EQ(print(root, "moved.Ostrel.url"), "file:///plain/");
}

// The attached style type is added in 2.3 and kept up to major 6.
struct VersionCase {
    const char* version;
    bool resolves;
};

// Joins the fixture's engine and helpers with a version parameter, so every version runs in a
// fresh engine.
class StyleImportVersion : public StyleImport, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(StyleImportVersion, OstrelResolvesFromTheVersionItWasAddedIn) {
    OvObject* root = make(std::string("import OrvaSorn\nimport OrvaSorn.Controls.Ostrel ") +
                          GetParam().version + "\nItem { property url seen: Ostrel.url }\n");
    ASSERT_NE(root, nullptr);
    if (GetParam().resolves) {
        EXPECT_EQ(print(root, "seen"), "pak:/orva/imports/OrvaSorn/Controls/Ostrel/images/");
        EXPECT_TRUE(messages.empty()) << messages.front();
    } else {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages.front().find("Ostrel is not a type"), std::string::npos)
            << messages.front();
        messages.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, StyleImportVersion,
                         ::testing::Values(VersionCase{"2.3", true}, VersionCase{"2.15", true},
                                           VersionCase{"6.0", true}, VersionCase{"6.6", true},
                                           VersionCase{"2.2", false}),
                         [](const ::testing::TestParamInfo<VersionCase>& info) {
                             // Test names may hold only letters, digits and underscores, so "2.15"
                             // becomes V2_15.
                             std::string name = std::string("V") + info.param.version;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });
