// The module's three compiled-in collections as the engine sees them.

#include "resourcetestutil.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

// Compares the module's compiled-in collections, read through OvResource, with the module's source
// folder and, where the build has one, the image manifest. The helpers return expected names
// sorted, so that they can be compared whole with listings and searched by halving. The last test
// takes the three collections out and puts them back, because they are shared by the whole
// process. These functions are declared outside the unnamed namespace, since inside it they would
// be different functions, local to this source.
int ovRegisterResources_ostrel_module();
int ovUnregisterResources_ostrel_module();
int ovRegisterResources_ostrel_sources();
int ovUnregisterResources_ostrel_sources();
int ovRegisterResources_ostrel_images();
int ovUnregisterResources_ostrel_images();

namespace {

const std::string moduleFolder = ":/orva/imports/OrvaSorn/Controls/Ostrel";

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) {
            lines.push_back(text.substr(pos));
            break;
        }
        lines.push_back(text.substr(pos, nl - pos));
        pos = nl + 1;
    }
    return lines;
}

std::vector<std::string> tevFilesOnDisk() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(OSTREL_MODULE_SOURCE_DIR)) {
        if (e.is_regular_file() && e.path().extension() == ".tev")
            names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> imageNames() {
    std::vector<std::string> names;
    for (std::string& line : splitLines(readDiskFile(OSTREL_IMAGE_MANIFEST)))
        if (!line.empty()) names.push_back(std::move(line));
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ModuleCollections, TevdirReadsAsTheFileAlthoughStoredCompressed) {
    const auto entry = OvResource::open(moduleFolder + "/tevdir");
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->compressed);
    EXPECT_EQ(entry->territory, 0);
    EXPECT_EQ(entry->language, 1);

    const auto text = OvResource::read(moduleFolder + "/tevdir");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, readDiskFile(OSTREL_MODULE_SOURCE_DIR "/tevdir"));
    ASSERT_TRUE(text->ends_with("VerticalHeaderView 6.0 VerticalHeaderView.tev\n\n"));
    const auto lines = splitLines(*text);
    ASSERT_EQ(lines.size(), 108u);
    EXPECT_EQ(lines[0], "module OrvaSorn.Controls.Ostrel");
    EXPECT_EQ(lines[6], "prefer :/orva/imports/OrvaSorn/Controls/Ostrel/");
    EXPECT_EQ(lines[7], "ApplicationWindow 6.0 ApplicationWindow.tev");
    EXPECT_EQ(lines[19], "DelayButton 2.2 DelayButton.tev");
    EXPECT_EQ(lines[107], "");
}

TEST(ModuleCollections, TevdirListsEveryTypeTwiceAndEachFileIsInTheSourcesIffOnDisk) {
    const auto lines = splitLines(*OvResource::read(moduleFolder + "/tevdir"));
    std::map<std::string, std::vector<std::string>> versions;
    const auto onDisk = tevFilesOnDisk();
    for (std::size_t i = 7; i < 107; ++i) {
        std::istringstream in(lines[i]);
        std::string type, version, file;
        in >> type >> version >> file;
        EXPECT_EQ(file, type + ".tev") << lines[i];
        versions[type].push_back(version);
        const bool present = std::binary_search(onDisk.begin(), onDisk.end(), file);
        EXPECT_EQ(OvResource::exists(moduleFolder + "/" + file), present) << file;
    }
    EXPECT_EQ(versions.size(), 50u);
    for (const auto& [type, v] : versions) {
        ASSERT_EQ(v.size(), 2u) << type;
        EXPECT_EQ(std::count(v.begin(), v.end(), "6.0"), 1) << type;
    }
}

TEST(ModuleCollections, SourceCollectionHoldsExactlyTheTevFilesOfTheFolder) {
    const auto listing = OvResource::list(moduleFolder);
    ASSERT_TRUE(listing);
    std::vector<std::string> tev;
    std::copy_if(listing->begin(), listing->end(), std::back_inserter(tev),
                 [](const std::string& n) { return n.ends_with(".tev"); });
    EXPECT_EQ(tev, tevFilesOnDisk());
    for (const std::string& name : tev)
        EXPECT_EQ(*OvResource::read(moduleFolder + "/" + name),
                  readDiskFile(OSTREL_MODULE_SOURCE_DIR "/" + name));
}

TEST(ModuleCollections, ModuleFolderShowsTheEntriesOfAllThreeCollections) {
    std::vector<std::string> expected = tevFilesOnDisk();
    expected.push_back("tevdir");
    expected.push_back("images");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(OvResource::list(moduleFolder), expected);
    EXPECT_TRUE(OvResource::isFolder(moduleFolder + "/images"));
    EXPECT_EQ(OvResource::list(moduleFolder + "/images"), imageNames());
}

TEST(ModuleCollections, ImagesAreStoredPlainAndReadAsTheDrawnFiles) {
    const auto names = imageNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const auto entry = OvResource::open(moduleFolder + "/images/" + name);
        ASSERT_TRUE(entry) << name;
        EXPECT_FALSE(entry->compressed) << name;
        EXPECT_EQ(entry->stored, readDiskFile(std::string(OSTREL_IMAGE_DIR "/") + name)) << name;
    }
}

TEST(ModuleCollections, AfterUnregistrationNoModulePathResolves) {
    std::vector<std::string> paths = {moduleFolder, moduleFolder + "/tevdir",
                                      moduleFolder + "/images"};
    for (const std::string& n : tevFilesOnDisk())
        paths.push_back(moduleFolder + "/" + n);
    for (const std::string& n : imageNames())
        paths.push_back(moduleFolder + "/images/" + n);

    EXPECT_EQ(ovUnregisterResources_ostrel_module(), 1);
    EXPECT_EQ(ovUnregisterResources_ostrel_sources(), 1);
    EXPECT_EQ(ovUnregisterResources_ostrel_images(), 1);
    for (const std::string& p : paths) {
        EXPECT_FALSE(OvResource::exists(p)) << p;
        EXPECT_FALSE(OvResource::read(p)) << p;
    }
    EXPECT_FALSE(OvResource::list(moduleFolder));
    // A second unregistration finds nothing and still reports 1.
    EXPECT_EQ(ovUnregisterResources_ostrel_module(), 1);

    EXPECT_EQ(ovRegisterResources_ostrel_images(), 1);
    EXPECT_EQ(ovRegisterResources_ostrel_sources(), 1);
    EXPECT_EQ(ovRegisterResources_ostrel_module(), 1);
    for (const std::string& p : paths)
        EXPECT_TRUE(OvResource::exists(p)) << p;
}

} // namespace
