#include "support.h"

#include <orva/controlsimpl/ovsorniconlabel.h>
#include <orva/ostrelimpl/ovsornimageselector.h>
#include <orva/templates/ovsorntemplatesmodule.h>

#include <cstdlib>
#include <filesystem>

void ButtonsTest::SetUp() {
    ovSornRegisterTemplatesModule();
    ovSornRegisterControlsImplModule();
    engine = std::make_unique<OvTevEngine>();
    messageLog.watch(*engine);
    engine->importPaths().append(OSTREL_BUILD_IMPORT_DIR);
    engine->setUnitCacheEnabled(GetParam());
}

void ButtonsTest::TearDown() {
    roots.clear();
    engine.reset();
}

OvObject* ButtonsTest::make(const std::string& body) {
    const std::string source = "import OrvaSorn\nimport OrvaSorn.Controls.Ostrel\n" + body;
    std::string error;
    OvObject* root =
        engine->createFromSource(source, OvUrl(OvString("file:///buttons-test/Test.tev")), error);
    EXPECT_NE(root, nullptr) << error;
    if (root) roots.emplace_back(root);
    return root;
}

void ButtonsTest::expectReadOfNull(const std::string& file, const std::string& property) {
    std::string name;
    for (char c : file)
        name += c == '.' ? std::string("\\.") : std::string(1, c);
    expectMessageMatching("^pak:/orva/imports/OrvaSorn/Controls/Ostrel/" + name +
                          ":[0-9]+:[0-9]+: TypeError: Cannot read property '" + property +
                          "' of null$");
}

OvTevValue ButtonsTest::eval(OvObject* scope, const std::string& expression) {
    OvTevValue value;
    std::string error;
    EXPECT_TRUE(engine->evaluate(scope, expression, value, error)) << expression << ": " << error;
    return value;
}

double ButtonsTest::number(OvObject* scope, const std::string& expression) {
    return eval(scope, expression).toNumber();
}

std::string ButtonsTest::shown(OvObject* scope, const std::string& expression) {
    return ovTevDisplayValue(eval(scope, expression));
}

OvObject* ButtonsTest::object(OvObject* scope, const std::string& expression) {
    OvTevValue v = eval(scope, expression);
    return v.isObject() ? static_cast<OvObject*>(v.object().object) : nullptr;
}

OvObject* ButtonsTest::expectPicks(const StateCase& c, const char* part) {
    OvObject* control = make(std::string(c.type) + " { " + c.settings + " }");
    EXPECT_TRUE(control) << c.type << " " << c.settings;
    if (!control) return nullptr;
    OvObject* image = object(control, part);
    EXPECT_EQ(activeWords(image), c.words) << c.type << " " << c.settings;
    EXPECT_EQ(pickedFile(image), c.file) << c.type << " " << c.settings;
    return control;
}

void ButtonsTest::set(OvObject* object, const std::string& path, const std::string& expression) {
    OvTevValue value = eval(object, expression);
    std::string error;
    EXPECT_TRUE(engine->setProperty(object, path, value, error)) << path << ": " << error;
}

OvSornImageSelector* ButtonsTest::selector(OvObject* imageItem) {
    if (!imageItem) return nullptr;
    for (OvObject* child : imageItem->children())
        if (auto* s = ovobject_cast<OvSornImageSelector*>(child)) return s;
    return nullptr;
}

std::string ButtonsTest::pickedFile(OvObject* imageItem) {
    OvSornImageSelector* s = selector(imageItem);
    return s ? s->fileName() : std::string("(no selector)");
}

std::vector<std::string> ButtonsTest::activeWords(OvObject* imageItem) {
    std::vector<std::string> words;
    OvSornImageSelector* s = selector(imageItem);
    if (!s) return {"(no selector)"};
    for (const OvVariant& entry : s->states())
        for (const auto& [word, active] : entry.toMap())
            if (active.toBool()) words.push_back(word.toStdString());
    return words;
}

std::string ovTestCacheName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "UnitCache" : "Source";
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ostrel-buttons-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder";
    path = pattern + "/";
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

void TemporaryFolder::copyDefault(const std::string& name, const std::string& as) const {
    std::error_code ec;
    std::filesystem::copy_file(std::string(OSTREL_IMAGE_DIR) + "/" + name,
                               path + (as.empty() ? name : as), ec);
    EXPECT_FALSE(ec) << name << ": " << ec.message();
}

std::string TemporaryFolder::noFileWarning(const std::string& base) const {
    return "image folder " + path + " has no file for " + base + "; nothing is drawn";
}

std::string TemporaryFolder::stateWordsOnlyWarning(const std::string& base,
                                                   const std::string& file) const {
    return "image folder " + path + ": " + base + " has files with state words only, no \"" + file +
           "\": nothing is drawn when no state word holds";
}
