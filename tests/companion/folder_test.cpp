/*
 * Checks how image selectors choose files from folders on disk and when those folders are read
 * again. A selector takes a set of states and a source made of folder and base name, picks a file,
 * and writes its URL into the target image's source property. Folder lists are cached and shared
 * between selectors, so most tests change files or states and then look at whether the choice
 * follows. The tests that change files work on folders of their own, filled with copies from the
 * image set.
 */
#include "support.h"

#include <orva/gui/ovimagereader.h>
#include <orva/ostrelimpl/ovsornimagefolder.h>
#include <orva/ostrelimpl/ovsornimageselector.h>
#include <orva/ostrelimpl/ovsornninepatchimage.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace fs = std::filesystem;

// Existing files are overwritten, so a name can be copied into the same folder again without an
// error.
void copyIn(const fs::path& folder, const std::vector<const char*>& names) {
    for (const char* name : names)
        fs::copy_file(companiontest::imageDir() / name, folder / name,
                      fs::copy_options::overwrite_existing);
}

TEST(ImageFolder, ChoosesAgainWhenTheFolderChanges) {
    REQUIRE_IMAGE_SET();
    // Folder a has a pressed picture and folder b does not, so the same base and the same state
    // must give different files.
    const fs::path a = companiontest::freshFolder("a"), b = companiontest::freshFolder("b");
    copyIn(a, {"button-background.9.png", "button-background-pressed.9.png"});
    copyIn(b, {"button-background.9.png"});
    OvSornNinePatchImage image;
    OvSornNinePatchImageSelector selector;
    // The selector writes through the property index, so the tests below can read the outcome from
    // the image itself.
    selector.setTarget(&image, image.metaObject()->indexOfProperty("source"));
    selector.setStates(companiontest::states({{"pressed", true}}));
    selector.setSource(
        OvUrl(OvString::fromUtf8(companiontest::folderUrl(a) + "button-background")));
    EXPECT_EQ(image.source().toString().toStdString(),
              companiontest::folderUrl(a) + "button-background-pressed.9.png");

    // Another image folder (the style's path changed): the choice comes from its files.
    selector.setSource(
        OvUrl(OvString::fromUtf8(companiontest::folderUrl(b) + "button-background")));
    EXPECT_EQ(image.source().toString().toStdString(),
              companiontest::folderUrl(b) + "button-background.9.png");

    // The folder's list is cached: a file added later is seen only once the folder is
    // forgotten, and then without a further state change.
    copyIn(b, {"button-background-pressed.9.png"});
    // Adding an inactive hovered word changes the state map but not the set of active words. The
    // choice is made again from the cached list, which does not yet hold the new file.
    selector.setStates(companiontest::states({{"pressed", true}, {"hovered", false}}));
    EXPECT_EQ(selector.fileName(), "button-background.9.png");
    // Forgetting the folder does not choose again by itself here; refresh() makes the selector
    // read the new list and pick the pressed file with its states as they were.
    OvSornImageFolder::invalidate(companiontest::folderUrl(b));
    selector.refresh();
    EXPECT_EQ(selector.fileName(), "button-background-pressed.9.png");

    // Files removed: nothing of the base is left.
    fs::remove_all(b);
    fs::create_directories(b);
    // Called without a folder, this form needs no URL; the emptied folder is read afresh on the
    // refresh that follows.
    OvSornImageFolder::invalidate();
    selector.refresh();
    // An empty file name also clears the target: the image goes back to Null and its implicit size
    // to 0, so the old picture does not linger.
    EXPECT_EQ(selector.fileName(), "");
    EXPECT_EQ(image.status(), OvSornImage::Null);
    EXPECT_EQ(image.implicitWidth(), 0);
}

// A designer's file changed on disk is read again when a state change picks it next.
TEST(ImageFolder, StateChangesReadAChangedFileAgain) {
    REQUIRE_IMAGE_SET();
    const fs::path a = companiontest::freshFolder("changed");
    copyIn(a, {"button-background.9.png", "button-background-pressed.9.png"});
    OvSornNinePatchImage image;
    OvSornNinePatchImageSelector selector;
    selector.setTarget(&image, image.metaObject()->indexOfProperty("source"));
    selector.setStates(companiontest::states({{"pressed", true}}));
    selector.setSource(
        OvUrl(OvString::fromUtf8(companiontest::folderUrl(a) + "button-background")));
    const fs::path pressed = a / "button-background-pressed.9.png";
    // Kept to prove at the end that the picture really changed and was not just equal to the file
    // by chance.
    const OvImage before = image.picture();
    ASSERT_FALSE(before.isNull());

    // The name stays the same and only the content changes, so the URL alone gives no sign of the
    // change.
    fs::copy_file(companiontest::imageDir() / "checkbox-indicator-checked.png", pressed,
                  fs::copy_options::overwrite_existing);
    // Moving the modification time two seconds ahead makes it differ from the earlier one even
    // where file times are coarse or both copies happen within one tick.
    fs::last_write_time(pressed, fs::last_write_time(pressed) + std::chrono::seconds(2));
    // The state has to leave pressed and come back, so that the changed file is picked anew.
    selector.setStates(companiontest::states({{"pressed", false}}));
    selector.setStates(companiontest::states({{"pressed", true}}));
    // The file is decoded directly as the reference, independent of the image item and whatever it
    // holds.
    const OvImageReader::Result file = OvImageReader::read(OvString::fromUtf8(pressed.string()));
    ASSERT_TRUE(file.ok()) << file.message;
    EXPECT_EQ(image.picture(), file.image);
    EXPECT_FALSE(image.picture() == before);
}

TEST(ImageFolder, StateChangesDoNotReadTheFolderAgain) {
    REQUIRE_IMAGE_SET();
    // No target is set: the selector can choose and report a file name without an image to write
    // to.
    OvSornNinePatchImageSelector selector;
    selector.setStates(companiontest::states({{"disabled", false}, {"pressed", false}}));
    selector.setSource(
        OvUrl(OvString::fromUtf8(companiontest::imageDirUrl() + "button-background")));
    // The count is taken after the first source is set, so the initial read of the folder is
    // already included. From here on it must not move.
    const unsigned long long reads = OvSornImageFolder::readCount();
    // The remainders by 2 and 3 run through all four combinations of the two words every six
    // steps.
    for (int i = 0; i < 50; ++i)
        selector.setStates(
            companiontest::states({{"disabled", i % 2 == 0}, {"pressed", i % 3 == 0}}));
    OvSornNinePatchImageSelector second; // a second selector on the same folder shares the list
    second.setSource(
        OvUrl(OvString::fromUtf8(companiontest::imageDirUrl() + "combobox-background")));
    EXPECT_EQ(OvSornImageFolder::readCount(), reads);
    EXPECT_EQ(second.fileName(), "combobox-background.9.png");
}

// Covers three forms of folder URL. The result is dereferenced directly, so a folder that cannot
// be read must still yield a list, an empty one, and not a null pointer.
TEST(ImageFolder, UnreadableFoldersListNothing) {
    EXPECT_TRUE(OvSornImageFolder::files("file:///nonexistent/folder/")->empty());
    EXPECT_TRUE(OvSornImageFolder::files("pak:/nonexistent/")->empty());
    EXPECT_TRUE(OvSornImageFolder::files(":/nonexistent/")->empty());
}

// Both folders hold the same file names and all selectors go through the same states, so only the
// folder tells them apart. A choice remembered by base and states alone would send one folder's
// URL to the other's image.
TEST(ImageFolder, SelectorsOfOneBaseInTwoFoldersWriteTheirOwnFolder) {
    REQUIRE_IMAGE_SET();
    const fs::path a = companiontest::freshFolder("same-a"),
                   b = companiontest::freshFolder("same-b");
    copyIn(a, {"button-background.9.png", "button-background-pressed.9.png"});
    copyIn(b, {"button-background.9.png", "button-background-pressed.9.png"});
    // The image is declared before the selector so that it is destroyed after it, and the
    // selector's target outlives the selector.
    struct Shown {
        OvSornNinePatchImage image;
        OvSornNinePatchImageSelector selector;
    };
    // Each pair is allocated separately, because the selector holds the address of its image and
    // the vector may move its elements as it grows.
    std::vector<std::unique_ptr<Shown>> shown;
    for (const fs::path* folder : {&a, &b, &a, &b}) {
        auto& s = *shown.emplace_back(std::make_unique<Shown>());
        s.selector.setTarget(&s.image, s.image.metaObject()->indexOfProperty("source"));
        s.selector.setStates(companiontest::states({{"pressed", false}}));
        s.selector.setSource(
            OvUrl(OvString::fromUtf8(companiontest::folderUrl(*folder) + "button-background")));
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // The folders were added as a, b, a, b, so odd indexes belong to b.
        const std::string folder = companiontest::folderUrl(i % 2 ? b : a);
        EXPECT_EQ(shown[i]->image.source().toString().toStdString(),
                  folder + "button-background.9.png")
            << i;
        shown[i]->selector.setStates(companiontest::states({{"pressed", true}}));
        EXPECT_EQ(shown[i]->selector.url().toString().toStdString(),
                  folder + "button-background-pressed.9.png")
            << i;
    }
}

} // namespace
