#include "support.h"

#include <unistd.h>

namespace companiontest {

std::filesystem::path imageDir() {
    return OSTREL_IMAGE_DIR;
}

std::string imageDirUrl() {
    return "file://" + imageDir().string() + "/";
}

bool haveImageSet() {
    return std::filesystem::exists(imageDir() / "button-background.9.png");
}

OvList<OvVariant> states(const std::vector<std::pair<const char*, bool>>& entries) {
    OvList<OvVariant> list;
    for (const auto& [word, on] : entries) {
        OvVariantMap entry;
        entry[OvString(word)] = OvVariant(on);
        list.append(OvVariant(entry));
    }
    return list;
}

OvList<OvVariant> states(const std::vector<const char*>& words,
                         const std::vector<const char*>& active) {
    std::vector<std::pair<const char*, bool>> entries;
    for (const char* w : words) {
        bool on = false;
        for (const char* a : active)
            on = on || std::string(a) == w;
        entries.emplace_back(w, on);
    }
    return states(entries);
}

std::filesystem::path freshFolder(const std::string& name) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("companion-" + std::to_string(::getpid())) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::string folderUrl(const std::filesystem::path& folder) {
    return "file://" + folder.string() + "/";
}

std::uint32_t premultiplied(std::uint32_t p) {
    const std::uint32_t a = p & 0xff;
    auto c = [&](int shift) { return ((p >> shift & 0xff) * a + 127) / 255; };
    return a << 24 | c(24) << 16 | c(16) << 8 | c(8);
}

} // namespace companiontest
