#include <pakc/collectionbuilder.h>
#include <pakc/compressionrule.h>

#include <orva/core/ovresource.h>

#include <zlib.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>

namespace pakc {

namespace {
using namespace OvResourceFormat;

struct Node {
    std::string name;
    bool folder = true;
    const InputFile* file = nullptr;
    std::vector<std::unique_ptr<Node>> children;

    Node* child(const std::string& n) {
        for (auto& c : children)
            if (c->name == n) return c.get();
        return nullptr;
    }
};

void put16(std::vector<unsigned char>& v, std::size_t at, std::uint32_t x) {
    v[at] = static_cast<unsigned char>(x >> 8);
    v[at + 1] = static_cast<unsigned char>(x);
}
void put32(std::vector<unsigned char>& v, std::size_t at, std::uint32_t x) {
    for (int i = 0; i < 4; ++i)
        v[at + i] = static_cast<unsigned char>(x >> (24 - 8 * i));
}
void put64(std::vector<unsigned char>& v, std::size_t at, std::uint64_t x) {
    put32(v, at, static_cast<std::uint32_t>(x >> 32));
    put32(v, at + 4, static_cast<std::uint32_t>(x));
}
void append32(std::vector<unsigned char>& v, std::uint32_t x) {
    v.resize(v.size() + 4);
    put32(v, v.size() - 4, x);
}

bool splitPath(const std::string& path, std::vector<std::string>& parts, std::string& error) {
    parts.clear();
    std::size_t pos = 0;
    while (pos <= path.size()) {
        std::size_t slash = path.find('/', pos);
        if (slash == std::string::npos) slash = path.size();
        std::string part = path.substr(pos, slash - pos);
        pos = slash + 1;
        if (part.empty()) continue;
        if (part == "." || part == ".." || part.size() > 0xffff) {
            error = "bad path component in \"" + path + "\"";
            return false;
        }
        parts.push_back(std::move(part));
    }
    return true;
}

bool sortKeyLess(const std::unique_ptr<Node>& a, const std::unique_ptr<Node>& b) {
    const std::uint32_t ha = ovResourceNameHash(a->name), hb = ovResourceNameHash(b->name);
    return ha != hb ? ha < hb : a->name < b->name;
}
} // namespace

std::string compressEntry(const std::string& plain) {
    uLongf size = compressBound(static_cast<uLong>(plain.size()));
    std::string out(PlainLengthPrefixSize + size, '\0');
    const auto n = static_cast<std::uint32_t>(plain.size());
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>(n >> (24 - 8 * i));
    compress2(reinterpret_cast<Bytef*>(out.data() + PlainLengthPrefixSize), &size,
              reinterpret_cast<const Bytef*>(plain.data()), static_cast<uLong>(plain.size()), 9);
    out.resize(PlainLengthPrefixSize + size);
    return out;
}

std::optional<Tables> buildCollection(const BuildOptions& options,
                                      const std::vector<InputFile>& files, std::string& error) {
    Node root;
    std::vector<std::string> rootParts, parts;
    if (!splitPath(options.root, rootParts, error)) return std::nullopt;
    Node* base = &root;
    for (const std::string& p : rootParts) {
        base->children.push_back(std::make_unique<Node>());
        base->children.back()->name = p;
        base = base->children.back().get();
    }
    for (const InputFile& f : files) {
        if (!splitPath(f.name, parts, error)) return std::nullopt;
        if (parts.empty()) {
            error = "empty resource name";
            return std::nullopt;
        }
        Node* n = base;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const bool last = i + 1 == parts.size();
            Node* c = n->child(parts[i]);
            if (c && (last || !c->folder)) {
                error = "\"" + f.name + "\" clashes with another entry";
                return std::nullopt;
            }
            if (!c) {
                n->children.push_back(std::make_unique<Node>());
                c = n->children.back().get();
                c->name = parts[i];
                if (last) {
                    c->folder = false;
                    c->file = &f;
                }
            }
            n = c;
        }
    }

    Tables t;
    std::map<std::string, std::uint32_t> nameOffsets;
    t.names.resize(TableHeaderSize);
    t.data.resize(TableHeaderSize);
    auto nameOffset = [&](const std::string& n) {
        auto it = nameOffsets.find(n);
        if (it != nameOffsets.end()) return it->second;
        const auto off = static_cast<std::uint32_t>(t.names.size());
        t.names.resize(off + NameRecordHeaderSize);
        put16(t.names, off, static_cast<std::uint32_t>(n.size()));
        put32(t.names, off + 2, ovResourceNameHash(n));
        t.names.insert(t.names.end(), n.begin(), n.end());
        nameOffsets.emplace(n, off);
        return off;
    };

    // Breadth first: every folder's children get consecutive indices after the folder.
    struct Item {
        Node* node;
        std::string path;
    };
    std::vector<Item> order{{&root, ""}};
    for (std::size_t i = 0; i < order.size(); ++i) {
        Node* n = order[i].node;
        std::sort(n->children.begin(), n->children.end(), sortKeyLess);
        for (auto& c : n->children)
            order.push_back({c.get(), order[i].path + "/" + c->name});
    }
    t.tree.assign(TreeHeaderSize + order.size() * TreeEntrySize, 0);
    put32(t.tree, 0, static_cast<std::uint32_t>(order.size()));
    std::uint32_t next = 1;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Node* n = order[i].node;
        const std::size_t at = TreeHeaderSize + i * TreeEntrySize;
        put32(t.tree, at, i == 0 ? 0 : nameOffset(n->name));
        put64(t.tree, at + 14, static_cast<std::uint64_t>(options.lastModified));
        if (n->folder) {
            put16(t.tree, at + 4, FlagFolder);
            put32(t.tree, at + 6, static_cast<std::uint32_t>(n->children.size()));
            put32(t.tree, at + 10, n->children.empty() ? 0 : next);
            next += static_cast<std::uint32_t>(n->children.size());
            continue;
        }
        const std::string& plain = n->file->bytes;
        std::string packed = compressEntry(plain);
        const bool compress = shouldCompress(plain.size(), packed.size());
        const std::string& stored = compress ? packed : plain;
        put16(t.tree, at + 4, compress ? FlagCompressed : 0);
        put16(t.tree, at + 6, TerritoryAny);
        put16(t.tree, at + 8, LanguageC);
        put32(t.tree, at + 10, static_cast<std::uint32_t>(t.data.size()));
        append32(t.data, static_cast<std::uint32_t>(stored.size()));
        t.data.insert(t.data.end(), stored.begin(), stored.end());
        t.files.push_back({order[i].path, plain.size(), stored.size(), compress});
        t.anyCompressed = t.anyCompressed || compress;
    }
    if (t.data.size() > 0xffffffffu || t.names.size() > 0xffffffffu) {
        error = "collection too large";
        return std::nullopt;
    }
    put32(t.names, 0, static_cast<std::uint32_t>(t.names.size() - TableHeaderSize));
    put32(t.data, 0, static_cast<std::uint32_t>(t.data.size() - TableHeaderSize));
    // The registration check, every record included: the written source marks its tables as
    // checked, so that loading them does not read every data record again.
    if (!ovCheckResourceData(Version | (t.anyCompressed ? FeatureZlib : 0), t.tree.data(),
                             t.names.data(), t.data.data())) {
        error = "the tables fail the registration check";
        return std::nullopt;
    }
    return t;
}

} // namespace pakc
