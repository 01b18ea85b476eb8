#pragma once
// Documents of the style's controls made by an engine that either asks the compiled-unit cache
// (parameter true) or compiles every source itself (false). A test fails on any warning or engine
// message it does not declare with expectMessage.

#include "messagelog.h"

#include <orva/tev/ovtevengine.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class OvSornImageSelector;

class ButtonsTest : public MessageChecked<::testing::TestWithParam<bool>> {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the objects of `body`, written after the imports of OrvaSorn and the style module.
    OvObject* make(const std::string& body);
    OvTevValue eval(OvObject* scope, const std::string& expression);
    double number(OvObject* scope, const std::string& expression);
    // The value as tools print it (strings in quotes, colours as "#rrggbb").
    std::string shown(OvObject* scope, const std::string& expression);
    // Assigns the value of `expression` (evaluated on `object`) to `path` of `object`.
    void set(OvObject* object, const std::string& path, const std::string& expression);
    OvObject* object(OvObject* scope, const std::string& expression);

    // The selector on an image item's source, its picked file and its active words in list order.
    static OvSornImageSelector* selector(OvObject* imageItem);
    static std::string pickedFile(OvObject* imageItem);
    static std::vector<std::string> activeWords(OvObject* imageItem);

    // A control made with `settings`, the words its image `part` turns on and the file picked.
    struct StateCase {
        const char* type;
        const char* settings;
        std::vector<std::string> words;
        const char* file;
    };
    // Makes the control and checks the words and file of its image `part`; returns the control.
    OvObject* expectPicks(const StateCase& c, const char* part);

    // Declares the engine error of a binding in the style's `file` (such as "Dial.tev") that
    // reads `property` of null.
    void expectReadOfNull(const std::string& file, const std::string& property);

    std::unique_ptr<OvTevEngine> engine;
    std::vector<std::unique_ptr<OvObject>> roots;
};

std::string ovTestCacheName(const ::testing::TestParamInfo<bool>& info);

#define BUTTONS_TEST_SUITE(Suite)                                                                  \
    INSTANTIATE_TEST_SUITE_P(Engine, Suite, ::testing::Values(true, false), ovTestCacheName)

// A temporary folder removed at the end of the scope.
struct TemporaryFolder {
    TemporaryFolder();
    ~TemporaryFolder();
    // Copies a file of the drawn default set into the folder under `as` (default: same name).
    void copyDefault(const std::string& name, const std::string& as = {}) const;
    // The warnings of a folder that has no file for `base`, or only files with state words
    // and not `file`, the one without.
    std::string noFileWarning(const std::string& base) const;
    std::string stateWordsOnlyWarning(const std::string& base, const std::string& file) const;
    std::string path; // ends in "/"
};
