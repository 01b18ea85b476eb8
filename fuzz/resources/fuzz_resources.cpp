// First byte even: the rest is the stored bytes of a compressed entry, inflated. Odd: the rest
// is a collection (u32 tree size, u32 name table size, then the tree, name and data tables),
// whose count and size fields are set to the sizes given so that registration's checks see
// the real bounds; once registered, every folder is listed and every file read, then the
// collection is unregistered.

#include <orva/core/ovresource.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace OvResourceFormat;

std::uint32_t be32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

void putBe32(std::vector<unsigned char>& table, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        table[std::size_t(i)] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

std::vector<unsigned char> table(const std::uint8_t* data, std::size_t size, std::size_t header) {
    std::vector<unsigned char> t(data, data + size);
    if (t.size() < header) t.resize(header, 0);
    return t;
}

void walk(const std::string& folder, int depth, std::string& out) {
    if (depth > 64) return;
    const auto names = OvResource::list(std::string_view(folder));
    if (!names) return;
    for (const std::string& name : *names) {
        const std::string path = folder + (folder.ends_with('/') ? "" : "/") + name;
        if (OvResource::isFolder(std::string_view(path)))
            walk(path, depth + 1, out);
        else
            OvResource::read(path, out);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0) return 0;
    std::string out;
    if (bytes[0] % 2 == 0) {
        const std::string_view stored(reinterpret_cast<const char*>(bytes + 1), size - 1);
        // A stored entry never inflates past the zlib bound of its size.
        if (OvResource::inflateStored(stored, out) && out.size() > 1032 * stored.size() + 64)
            __builtin_trap();
        return 0;
    }
    if (size < 9) return 0;
    const std::size_t rest = size - 9;
    const std::size_t treeSize = std::min<std::size_t>(be32(bytes + 1), rest);
    const std::size_t nameSize = std::min<std::size_t>(be32(bytes + 5), rest - treeSize);
    const std::uint8_t* at = bytes + 9;
    std::vector<unsigned char> tree = table(at, treeSize, TreeHeaderSize);
    std::vector<unsigned char> names = table(at + treeSize, nameSize, TableHeaderSize);
    std::vector<unsigned char> data =
        table(at + treeSize + nameSize, rest - treeSize - nameSize, TableHeaderSize);
    putBe32(tree, std::uint32_t((tree.size() - TreeHeaderSize) / TreeEntrySize));
    putBe32(names, std::uint32_t(names.size() - TableHeaderSize));
    putBe32(data, std::uint32_t(data.size() - TableHeaderSize));
    if (!ovRegisterResourceData(Version, tree.data(), names.data(), data.data())) return 0;
    walk(":/", 0, out);
    if (!ovUnregisterResourceData(Version, tree.data(), names.data(), data.data()))
        __builtin_trap();
    return 0;
}
