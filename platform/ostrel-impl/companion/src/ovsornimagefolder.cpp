#include <orva/ostrelimpl/ovsornimagefolder.h>

#include <orva/core/ovresource.h>
#include <orva/core/ovwarning.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>

namespace {

struct Cache {
    std::mutex lock;
    std::map<std::string, OvSornImageFolder::Listing, std::less<>> folders;
    std::atomic<unsigned> generation = 1;
    unsigned long long reads = 0;
};

Cache& cache()
{
    static Cache* c = new Cache; // outlives every selector, also at exit
    return *c;
}

std::vector<std::string> readFolder(const std::string& folder)
{
    std::vector<std::string> names;
    const bool resource = folder.starts_with(":/") || folder.starts_with("pak:");
    if (resource) {
        if (auto list = OvResource::list(std::string_view(folder))) {
            for (std::string& name : *list)
                if (!OvResource::isFolder(std::string_view(folder + name))) names.push_back(std::move(name));
        } else {
            ovWarningOnce("folder:" + folder, "image folder " + folder + " does not exist");
        }
        return names;
    }
    std::string path = folder;
    if (folder.starts_with("file:")) path = OvUrl(OvString::fromUtf8(folder)).path().toStdString();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(path.empty() ? "." : path, error)) {
        std::error_code typeError;
        if (entry.is_regular_file(typeError)) names.push_back(entry.path().filename().string());
    }
    if (error) {
        std::error_code existsError;
        const bool missing = !std::filesystem::exists(path, existsError) && !existsError;
        ovWarningOnce("folder:" + path, "image folder " + path +
                                            (missing ? " does not exist" : " cannot be read: " + error.message()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

OvSornImageFolder::Listing OvSornImageFolder::files(const std::string& folder)
{
    Cache& c = cache();
    {
        std::lock_guard guard(c.lock);
        if (auto it = c.folders.find(folder); it != c.folders.end()) return it->second;
    }
    // Read outside the lock; a concurrent reader of the same folder keeps the first result.
    auto listing = std::make_shared<const std::vector<std::string>>(readFolder(folder));
    std::lock_guard guard(c.lock);
    ++c.reads;
    return c.folders.emplace(folder, std::move(listing)).first->second;
}

void OvSornImageFolder::invalidate(const std::string& folder)
{
    Cache& c = cache();
    std::lock_guard guard(c.lock);
    if (folder.empty()) c.folders.clear();
    else c.folders.erase(folder);
    ++c.generation;
}

unsigned OvSornImageFolder::generation()
{
    return cache().generation.load(std::memory_order_acquire);
}

unsigned long long OvSornImageFolder::readCount()
{
    Cache& c = cache();
    std::lock_guard guard(c.lock);
    return c.reads;
}
