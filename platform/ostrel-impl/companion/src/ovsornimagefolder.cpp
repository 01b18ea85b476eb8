#include <orva/ostrelimpl/ovsornimagefolder.h>

#include <orva/core/ovresource.h>
#include <orva/core/ovwarning.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>

namespace {

struct Folder {
    OvSornImageFolder::Listing files;
    bool readable = true;
};

struct Cache {
    std::mutex lock;
    std::map<std::string, Folder, std::less<>> folders;
    // Starts at 1 while a selector's m_generation starts at 0, so the two differ before the
    // selector's first look.
    std::atomic<unsigned> generation = 1;
    unsigned long long reads = 0;
};

Cache& cache() {
    static Cache* c = new Cache; // outlives every selector, also at exit
    return *c;
}

// The folder as warnings name it: a resource URL as given, a local folder by its path.
std::string shownName(const std::string& folder) {
    if (folder.starts_with("file:")) return OvUrl(OvString::fromUtf8(folder)).path().toStdString();
    return folder;
}

// The style's own image set, in the resources under the module's folder.
bool isBuiltIn(const std::string& folder) {
    // Compared without scheme or leading slashes, so "pak:/orva/..." and ":/orva/..." both match.
    // The ending "/" is part of the comparison.
    constexpr std::string_view builtIn = "orva/imports/OrvaSorn/Controls/Ostrel/images/";
    std::string_view rest = folder;
    if (rest.starts_with("pak:"))
        rest.remove_prefix(4);
    else if (rest.starts_with(":/"))
        rest.remove_prefix(1);
    else
        return false;
    while (rest.starts_with('/'))
        rest.remove_prefix(1);
    return rest == builtIn;
}

std::vector<std::string> readFolder(const std::string& folder, bool* readable) {
    std::vector<std::string> names;
    *readable = true;
    const bool resource = folder.starts_with(":/") || folder.starts_with("pak:");
    if (resource) {
        if (auto list = OvResource::list(std::string_view(folder))) {
            for (std::string& name : *list)
                if (!OvResource::isFolder(std::string_view(folder + name)))
                    names.push_back(std::move(name));
        } else {
            *readable = false;
            ovWarningOnce("folder:" + folder, "image folder " + folder + " does not exist");
        }
        return names;
    }
    const std::string path = shownName(folder);
    std::error_code error;
    // Every entry is listed, whatever its kind: a FIFO, folder or dangling link under a
    // picture's name is then refused by the picture reader, which says what it is.
    for (const auto& entry : std::filesystem::directory_iterator(path.empty() ? "." : path, error))
        names.push_back(entry.path().filename().string());
    if (error) {
        *readable = false;
        std::error_code existsError;
        const bool missing = !std::filesystem::exists(path, existsError) && !existsError;
        ovWarningOnce("folder:" + path,
                      "image folder " + path +
                          (missing ? " does not exist" : " cannot be read: " + error.message()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

OvSornImageFolder::Listing OvSornImageFolder::files(const std::string& folder) {
    Cache& c = cache();
    {
        std::lock_guard guard(c.lock);
        // The returned pointer shares ownership, so a caller's listing stays valid after
        // invalidate drops the folder from the map.
        if (auto it = c.folders.find(folder); it != c.folders.end()) return it->second.files;
    }
    // Read outside the lock; a concurrent reader of the same folder keeps the first result.
    Folder read;
    read.files =
        std::make_shared<const std::vector<std::string>>(readFolder(folder, &read.readable));
    std::lock_guard guard(c.lock);
    // Counts reads and not stored folders: two threads that miss together add 2, though emplace
    // keeps only one listing.
    ++c.reads;
    return c.folders.emplace(folder, std::move(read)).first->second.files;
}

void OvSornImageFolder::warnNoFile(const std::string& folder, const std::string& base) {
    if (folder.empty() || isBuiltIn(folder)) return; // the built-in set lacks some bases on purpose
    Cache& c = cache();
    {
        // The lock covers just this check and is released before the warning is made. A folder
        // that has not been listed yet gives no warning either.
        std::lock_guard guard(c.lock);
        // A folder that could not be read is warned about once as a whole.
        if (auto it = c.folders.find(folder); it == c.folders.end() || !it->second.readable) return;
    }
    const std::string shown = shownName(folder);
    // The zero character keeps folder and base apart in the key, so different pairs cannot run
    // together into the same text.
    ovWarningOnce("base:" + shown + '\0' + base,
                  "image folder " + shown + " has no file for " + base + "; nothing is drawn");
}

void OvSornImageFolder::invalidate(const std::string& folder) {
    Cache& c = cache();
    std::lock_guard guard(c.lock);
    if (folder.empty())
        c.folders.clear();
    else
        c.folders.erase(folder);
    // Raised even when the named folder was not in the map, so holders of the old number look
    // again in either case.
    ++c.generation;
}

unsigned OvSornImageFolder::generation() {
    return cache().generation.load(std::memory_order_acquire);
}

unsigned long long OvSornImageFolder::readCount() {
    Cache& c = cache();
    std::lock_guard guard(c.lock);
    return c.reads;
}
