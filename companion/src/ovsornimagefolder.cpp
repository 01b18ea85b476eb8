#include <orva/ostrelimpl/ovsornimagefolder.h>
#include <orva/ostrelimpl/ovsornimagenames.h>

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
    std::string problem; // why it cannot be read ("does not exist"), or empty
};

struct Cache {
    std::mutex lock;
    std::map<std::string, Folder, std::less<>> folders;
    std::atomic<unsigned> generation = 1;
    unsigned long long reads = 0;
};

Cache& cache() {
    static Cache* c = new Cache; // outlives every selector, also at exit
    return *c;
}

// The folder's local path: a "file:" URL's path, or the text as given.
std::string localPath(const std::string& folder) {
    if (folder.starts_with("file:")) return OvUrl(OvString::fromUtf8(folder)).path().toStdString();
    return folder;
}

// The folder as warnings name it: a resource URL as given, a local folder by its absolute path.
std::string shownName(const std::string& folder) {
    if (folder.starts_with(":/") || folder.starts_with("pak:")) return folder;
    std::error_code error;
    const std::string path = localPath(folder);
    std::string shown =
        std::filesystem::absolute(path.empty() ? "." : path, error).lexically_normal().string();
    if (error) return path;
    if (!shown.ends_with('/')) shown += '/';
    return shown;
}

// The style's own image set, in the resources under the module's folder.
bool isBuiltIn(const std::string& folder) {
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

// The folder's names; `problem` says why it cannot be read. That is warned about only when a
// control asks it for a picture the built-in set has (OvSornImageFolder::warnNoFile).
std::vector<std::string> readFolder(const std::string& folder, std::string* problem) {
    std::vector<std::string> names;
    const bool resource = folder.starts_with(":/") || folder.starts_with("pak:");
    if (resource) {
        if (auto list = OvResource::list(std::string_view(folder))) {
            for (std::string& name : *list)
                if (!OvResource::isFolder(std::string_view(folder + name)))
                    names.push_back(std::move(name));
        } else {
            *problem = "does not exist";
        }
        return names;
    }
    const std::string path = localPath(folder);
    std::error_code error;
    // Every entry is listed, whatever its kind: a FIFO, folder or dangling link under a
    // picture's name is then refused by the picture reader, which says what it is.
    for (const auto& entry : std::filesystem::directory_iterator(path.empty() ? "." : path, error))
        names.push_back(entry.path().filename().string());
    if (error) {
        namespace fs = std::filesystem;
        std::error_code statusError;
        const fs::file_status status = fs::status(fs::path(path).parent_path(), statusError);
        *problem = status.type() == fs::file_type::not_found ? "does not exist"
                   : fs::exists(status) && !fs::is_directory(status)
                       ? "is not a folder"
                       : "cannot be read: " + error.message();
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Warns about the names in a designer's folder that the style never asks for, once per folder
// and file; past `most` lines, one line counts the rest.
void checkNames(const std::string& folder, const std::vector<std::string>& names) {
    constexpr std::size_t most = 50;
    const std::string shown = shownName(folder);
    const std::vector<std::string> warnings = OvSornImageNames::check(names);
    for (std::size_t i = 0; i < warnings.size() && i < most; ++i)
        ovWarningOnce("name:" + shown + '\0' + warnings[i],
                      "image folder " + shown + ": " + warnings[i]);
    if (warnings.size() > most)
        ovWarningOnce("names:" + shown, "image folder " + shown + ": " +
                                            std::to_string(warnings.size() - most) +
                                            " more names like these (not listed)");
}

} // namespace

OvSornImageFolder::Listing OvSornImageFolder::files(const std::string& folder) {
    Cache& c = cache();
    {
        std::lock_guard guard(c.lock);
        if (auto it = c.folders.find(folder); it != c.folders.end()) return it->second.files;
    }
    // Read outside the lock; a concurrent reader of the same folder keeps the first result.
    Folder read;
    read.files =
        std::make_shared<const std::vector<std::string>>(readFolder(folder, &read.problem));
    if (read.problem.empty() && !isBuiltIn(folder)) checkNames(folder, *read.files);
    std::lock_guard guard(c.lock);
    ++c.reads;
    return c.folders.emplace(folder, std::move(read)).first->second.files;
}

void OvSornImageFolder::warnNoFile(const std::string& folder, const std::string& base) {
    // The built-in set lacks some bases on purpose; a folder that replaces it is not told about
    // those.
    if (folder.empty() || isBuiltIn(folder) || !OvSornImageNames::builtInHas(base)) return;
    Cache& c = cache();
    std::string problem;
    {
        std::lock_guard guard(c.lock);
        auto it = c.folders.find(folder);
        if (it == c.folders.end()) return;
        problem = it->second.problem;
    }
    const std::string shown = shownName(folder);
    // A folder that cannot be read is warned about once as a whole.
    if (!problem.empty()) {
        ovWarningOnce("folder:" + shown, "image folder " + shown + " " + problem);
        return;
    }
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
