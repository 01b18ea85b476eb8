#include "elfsection.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>

std::optional<ElfSection> readElfSection(const std::string& fileName,
                                         const std::string& sectionName) {
    std::ifstream in(fileName, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Elf64_Ehdr header;
    if (file.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, file.data(), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        return std::nullopt;
    auto section = [&](std::size_t index, Elf64_Shdr& out) {
        const std::size_t at = header.e_shoff + index * sizeof(Elf64_Shdr);
        if (index >= header.e_shnum || at + sizeof out > file.size()) return false;
        std::memcpy(&out, file.data() + at, sizeof out);
        return true;
    };
    Elf64_Shdr names;
    if (!section(header.e_shstrndx, names) || names.sh_offset + names.sh_size > file.size())
        return std::nullopt;
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr s;
        if (!section(i, s) || s.sh_name >= names.sh_size) continue;
        const char* name = file.data() + names.sh_offset + s.sh_name;
        if (sectionName != std::string(name, strnlen(name, names.sh_size - s.sh_name))) continue;
        if (s.sh_offset + s.sh_size > file.size()) return std::nullopt;
        return ElfSection{s.sh_offset, file.substr(s.sh_offset, s.sh_size),
                          (s.sh_flags & SHF_WRITE) != 0};
    }
    return std::nullopt;
}
