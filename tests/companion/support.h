#pragma once
// Shared helpers of the companion tests.

#include <orva/core/ovvariant.h>
#include <orva/gui/ovimage.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace companiontest {

// The drawn image set, as a folder path and as URL text ending in "/".
std::filesystem::path imageDir();
std::string imageDirUrl();
// Skips the calling test when the image set has not been drawn.
bool haveImageSet();

// A state list: one-entry objects in order, each word with its condition.
OvList<OvVariant> states(const std::vector<std::pair<const char*, bool>>& entries);
// The same list with the words in `active` true and the others false.
OvList<OvVariant> states(const std::vector<const char*>& words,
                         const std::vector<const char*>& active);

// A fresh, empty folder under the temporary directory.
std::filesystem::path freshFolder(const std::string& name);
std::string folderUrl(const std::filesystem::path& folder);

// Premultiplied 0xAARRGGBB, the form in which two pixels look the same.
std::uint32_t premultiplied(std::uint32_t rrggbbaa);

} // namespace companiontest

#define REQUIRE_IMAGE_SET()                                                                        \
    do {                                                                                           \
        ASSERT_TRUE(companiontest::haveImageSet()) << "the image set has not been drawn";          \
    } while (0)
