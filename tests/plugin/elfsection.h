#pragma once
// Finds a named section in a 64-bit little-endian ELF file.

#include <cstddef>
#include <optional>
#include <string>

struct ElfSection {
    std::size_t fileOffset = 0;
    std::string bytes;
    bool writable = false;
};

// Null when the file is no such ELF file or has no section of that name.
std::optional<ElfSection> readElfSection(const std::string& fileName,
                                         const std::string& sectionName);
