#pragma once
// The file names of image folders, each folder read once and kept, so that choosing an image
// does not touch the disk or the resources again.

#include <orva/core/ovurl.h>

#include <memory>
#include <string>
#include <vector>

namespace OvSornImageFolder {

using Listing = std::shared_ptr<const std::vector<std::string>>;

// The names of the files in a folder, given as URL text ending in "/": "pak:" URLs and ":/"
// paths through the resources, "file:" URLs and local paths from disk. A folder that cannot be
// read lists nothing (and is cached as such).
Listing files(const std::string& folder);

// Warns once per folder and base name that a folder holds no file of `base`, or once per folder
// that it cannot be read; only for a base of which the built-in set has files (a folder that
// replaces the set loses nothing where the set has none), and never for the built-in set.
void warnNoFile(const std::string& folder, const std::string& base);

// Forgets one folder (or, with an empty name, all) so that the next request reads it again;
// bumps the generation.
void invalidate(const std::string& folder = std::string());
// Changes whenever a folder is forgotten.
unsigned generation();
// How many times a folder was actually read (for checks that the cache works).
unsigned long long readCount();

} // namespace OvSornImageFolder
