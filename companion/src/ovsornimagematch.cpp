#include <orva/ostrelimpl/ovsornimagematch.h>

#include <algorithm>
#include <bit>
#include <vector>

namespace OvSornImageMatch {

namespace {

constexpr std::string_view extensionOf(Kind kind) {
    switch (kind) {
    case Kind::NinePatch:
        return ".9.png";
    case Kind::Plain:
        return ".png";
    case Kind::Animation:
        return ".webp";
    }
    return {};
}

} // namespace

// Splits "-a-b-c" into words of the list; false when some part is no word of it. At each
// position the earliest word of the list that leaves a rest which splits is taken, so with the
// longest words first "partially-checked" wins over a list that also holds "partially", and
// among equal words the first position counts. Which rests split is worked out once per
// position, from the end: time grows with the name's length times the list's, never more.
bool splitStates(std::string_view suffix, std::span<const std::string> words, WordSet* set) {
    const std::size_t n = suffix.size();
    const std::size_t count = std::min(words.size(), maxWords);
    // Whether word i of the list stands right after the "-" at `at`, up to a "-" or the end.
    auto matchAt = [&](std::size_t at, std::size_t i) {
        const std::string& w = words[i];
        if (w.empty() || n - at - 1 < w.size() || suffix.compare(at + 1, w.size(), w) != 0)
            return false;
        const std::size_t end = at + 1 + w.size();
        return end == n || suffix[end] == '-';
    };
    // splits[at]: the rest from `at` (empty, or starting with "-") splits into words.
    std::vector<char> splits(n + 1, 0);
    splits[n] = 1;
    for (std::size_t at = n; at-- > 0;) {
        if (suffix[at] != '-') continue;
        for (std::size_t i = 0; i < count && !splits[at]; ++i)
            if (matchAt(at, i) && splits[at + 1 + words[i].size()]) splits[at] = 1;
    }
    if (!splits[0]) return false;
    WordSet found = 0;
    for (std::size_t at = 0; at < n;) {
        std::size_t i = 0;
        while (!(matchAt(at, i) && splits[at + 1 + words[i].size()]))
            ++i;
        found |= WordSet(1) << i;
        at += 1 + words[i].size();
    }
    *set = found;
    return true;
}

bool splitExtension(std::string_view name, std::span<const Kind> kinds, std::string_view* stem,
                    Kind* kind) {
    for (Kind k : kinds) {
        const std::string_view ext = extensionOf(k);
        if (name.size() > ext.size() && name.ends_with(ext)) {
            // A ".9.png" file is not a ".png" file of a base ending in ".9".
            if (k == Kind::Plain && name.ends_with(".9.png")) continue;
            *stem = name.substr(0, name.size() - ext.size());
            *kind = k;
            return true;
        }
    }
    return false;
}

Table buildTable(std::span<const std::string> folderFiles, std::string_view base,
                 std::span<const std::string> words, std::span<const Kind> kinds) {
    // Try longer words first so that a hyphenated word is not split into two list words.
    std::vector<std::size_t> order(std::min(words.size(), maxWords));
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return words[a].size() > words[b].size();
    });
    std::vector<std::string> sorted;
    for (std::size_t i : order)
        sorted.push_back(words[i]);

    Table table;
    std::vector<int> rank; // per file: position of its kind in `kinds`
    for (const std::string& name : folderFiles) {
        std::string_view stem;
        Kind kind;
        if (!splitExtension(name, kinds, &stem, &kind)) continue;
        int scale = 1;
        if (stem.size() >= 3 && stem[stem.size() - 3] == '@' && stem.back() == 'x' &&
            stem[stem.size() - 2] >= '2' && stem[stem.size() - 2] <= '4') {
            scale = stem[stem.size() - 2] - '0';
            stem.remove_suffix(3);
        }
        if (stem.size() < base.size() || stem.compare(0, base.size(), base) != 0) continue;
        WordSet sortedSet = 0;
        if (!splitStates(stem.substr(base.size()), sorted, &sortedSet)) continue;
        WordSet set = 0;
        for (std::size_t i = 0; i < order.size(); ++i)
            if (sortedSet >> i & 1) set |= WordSet(1) << order[i];

        const int kindRank = int(std::find(kinds.begin(), kinds.end(), kind) - kinds.begin());
        auto v = std::find_if(table.variants.begin(), table.variants.end(),
                              [&](const Variant& x) { return x.words == set; });
        if (v == table.variants.end()) {
            table.variants.push_back(Variant{set, {-1, -1, -1, -1}, std::popcount(set)});
            v = table.variants.end() - 1;
        }
        int& slot = v->fileAtScale[std::size_t(scale - 1)];
        if (slot >= 0 && rank[std::size_t(slot)] <= kindRank) continue;
        table.files.push_back(File{name, scale, kind});
        rank.push_back(kindRank);
        slot = int(table.files.size()) - 1;
    }
    return table;
}

const File* choose(const Table& table, WordSet active, double displayScale) {
    const Variant* best = nullptr;
    int bestCount = -1;
    for (const Variant& v : table.variants) {
        if (v.words & ~active) continue; // a word that is not active
        const int count = v.wordCount;
        if (count < bestCount) continue;
        if (count == bestCount) {
            // The lowest differing bit is the earliest list position where the two differ.
            const WordSet diff = v.words ^ best->words;
            if (!(v.words & diff & (~diff + 1))) continue;
        }
        best = &v;
        bestCount = count;
    }
    if (!best) return nullptr;
    int largest = -1;
    for (int s = 1; s <= 4; ++s) {
        const int file = best->fileAtScale[std::size_t(s - 1)];
        if (file < 0) continue;
        if (s >= displayScale) return &table.files[std::size_t(file)];
        largest = file;
    }
    return largest >= 0 ? &table.files[std::size_t(largest)] : nullptr;
}

} // namespace OvSornImageMatch
