#pragma once
// Builds the three format-3 tables of a collection from files.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pakc {

struct InputFile {
    std::string name; // path below the collection's root, '/'-separated
    std::string bytes;
};

struct BuildOptions {
    std::string root;              // folder chain every collection repeats, e.g. "/orva/x"
    std::int64_t lastModified = 0; // stamp of every entry, milliseconds since the epoch
};

struct EntryReport {
    std::string path; // full resource path
    std::uint64_t plainSize = 0;
    std::uint64_t storedSize = 0; // bytes the entry takes in the data table, prefix included
    bool compressed = false;
};

struct Tables {
    std::vector<unsigned char> tree;
    std::vector<unsigned char> names;
    std::vector<unsigned char> data;
    std::vector<EntryReport> files; // in tree order
    bool anyCompressed = false;
};

// Fails (with a message) for bad names, duplicate paths, a path that is both file and folder,
// or tables that the resource system's registration check would refuse.
std::optional<Tables> buildCollection(const BuildOptions& options,
                                      const std::vector<InputFile>& files, std::string& error);

// zlib level 9 with the plain-length prefix, as a compressed entry stores it.
std::string compressEntry(const std::string& plain);

} // namespace pakc
