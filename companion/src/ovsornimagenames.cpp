#include <orva/ostrelimpl/ovsornimagematch.h>
#include <orva/ostrelimpl/ovsornimagenames.h>

#include <algorithm>
#include <bit>
#include <map>
#include <optional>
#include <set>

namespace OvSornImageNames {

namespace {

using OvSornImageMatch::Kind;
using OvSornImageMatch::WordSet;

constexpr std::uint8_t bitOf(Kind k) {
    return std::uint8_t(1u << unsigned(k));
}

std::string_view extensionOf(Kind k) {
    return k == Kind::NinePatch ? ".9.png" : k == Kind::Plain ? ".png" : ".webp";
}

// The kind a base is drawn from first: nine-patch, then plain, then animation.
Kind preferredKind(std::uint8_t kinds) {
    if (kinds & ninePatchFiles) return Kind::NinePatch;
    if (kinds & plainFiles) return Kind::Plain;
    return Kind::Animation;
}

std::string kindsText(std::uint8_t kinds) {
    if (kinds == (ninePatchFiles | plainFiles)) return ".9.png (or .png)";
    return std::string(extensionOf(preferredKind(kinds)));
}

std::vector<std::string> spaceSeparated(std::string_view text) {
    std::vector<std::string> words;
    while (!text.empty()) {
        const std::size_t space = std::min(text.find(' '), text.size());
        if (space) words.emplace_back(text.substr(0, space));
        text.remove_prefix(std::min(space + 1, text.size()));
    }
    return words;
}

std::string quoted(std::string_view name) {
    return '"' + std::string(name) + '"';
}

struct Prepared {
    const Base* base;
    std::vector<std::string> words; // longest first, as the matcher tries them
};

struct Index {
    std::vector<Prepared> bases;
    // Sets of words one of which always holds for a control that lists them all: the single
    // words of a default base without a rest file ("top", "left", "right", "bottom"), since
    // the default set draws something in every state.
    std::vector<std::vector<std::string>> alwaysOneOf;
};

const Index& index() {
    static const Index built = [] {
        Index i;
        for (const Base& b : bases()) {
            Prepared p{&b, spaceSeparated(b.words)};
            std::stable_sort(
                p.words.begin(), p.words.end(),
                [](const std::string& x, const std::string& y) { return x.size() > y.size(); });
            i.bases.push_back(std::move(p));
            if (b.builtInKinds && !b.builtInRest && !b.builtInSingles.empty()) {
                std::vector<std::string> group = spaceSeparated(b.builtInSingles);
                if (std::find(i.alwaysOneOf.begin(), i.alwaysOneOf.end(), group) ==
                    i.alwaysOneOf.end())
                    i.alwaysOneOf.push_back(std::move(group));
            }
        }
        return i;
    }();
    return built;
}

struct Parsed {
    const Prepared* base = nullptr;
    Kind kind = Kind::Plain;
    WordSet words = 0; // over the prepared (longest first) words
};

// A name the style asks for: the longest base whose selectors take the file's kind and whose
// state words make up the rest, as the selectors read it.
bool parse(std::string_view name, Parsed* out) {
    static constexpr Kind all[] = {Kind::NinePatch, Kind::Plain, Kind::Animation};
    std::string_view stem;
    Kind kind;
    if (!OvSornImageMatch::splitExtension(name, all, &stem, &kind)) return false;
    const std::size_t n = stem.size();
    if (n >= 3 && stem[n - 3] == '@' && stem[n - 1] == 'x' && stem[n - 2] >= '2' &&
        stem[n - 2] <= '4')
        stem.remove_suffix(3);
    bool found = false;
    for (const Prepared& p : index().bases) {
        const std::string_view b = p.base->name;
        if (!(p.base->kinds & bitOf(kind)) || !stem.starts_with(b)) continue;
        if (found && out->base->base->name.size() >= b.size()) continue;
        WordSet set = 0;
        if (!OvSornImageMatch::splitStates(stem.substr(b.size()), p.words, &set)) continue;
        *out = Parsed{&p, kind, set};
        found = true;
    }
    return found;
}

// The optimal string alignment distance (an edit is an insertion, a deletion, a substitution
// or two neighbours swapped), or `most + 1` when it is more than `most`.
int distance(std::string_view a, std::string_view b, int most) {
    const int la = int(a.size()), lb = int(b.size());
    if (std::abs(la - lb) > most) return most + 1;
    std::vector<int> before(std::size_t(lb) + 1), previous(std::size_t(lb) + 1),
        current(std::size_t(lb) + 1);
    for (int j = 0; j <= lb; ++j)
        previous[std::size_t(j)] = j;
    for (int i = 1; i <= la; ++i) {
        current[0] = i;
        int rowLeast = i;
        for (int j = 1; j <= lb; ++j) {
            const auto J = std::size_t(j);
            const int cost = a[std::size_t(i - 1)] == b[J - 1] ? 0 : 1;
            int d = std::min({previous[J] + 1, current[J - 1] + 1, previous[J - 1] + cost});
            if (i > 1 && j > 1 && a[std::size_t(i - 1)] == b[J - 2] &&
                a[std::size_t(i - 2)] == b[J - 1])
                d = std::min(d, before[J - 2] + 1);
            current[J] = d;
            rowLeast = std::min(rowLeast, d);
        }
        if (rowLeast > most) return most + 1;
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return std::min(previous[std::size_t(lb)], most + 1);
}

// Close enough to be what was meant: at most two edits, and at most one per `per` letters.
bool close(int d, std::string_view meant, int per) {
    return d <= 2 && d * per <= int(meant.size());
}

struct Correction {
    std::string name;               // the name meant, or empty when none is close
    std::vector<std::string> notes; // what is wrong with the name
};

Correction correct(std::string_view original) {
    Correction c;
    std::string lower(original);
    for (char& ch : lower)
        if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
    if (lower != original) c.notes.push_back("file names are lower case");
    std::string_view rest = lower;

    std::optional<Kind> kind;
    for (Kind k : {Kind::NinePatch, Kind::Plain, Kind::Animation})
        if (rest.size() > extensionOf(k).size() && rest.ends_with(extensionOf(k))) {
            kind = k;
            rest.remove_suffix(extensionOf(k).size());
            break;
        }
    if (!kind) {
        c.notes.push_back("the style reads .9.png, .png and .webp files");
        if (const std::size_t dot = rest.rfind('.');
            dot != std::string_view::npos && rest.find('-', dot) == std::string_view::npos)
            rest = rest.substr(0, dot);
    }

    std::string scale;
    if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) {
        const std::string_view written = rest.substr(at);
        if (written == "@2x" || written == "@3x" || written == "@4x")
            scale = written;
        else
            c.notes.push_back("the scale suffixes are @2x, @3x and @4x (none at 1x)");
        rest = rest.substr(0, at);
    }

    // The base: the longest one the name starts with, else the closest one.
    const Prepared* base = nullptr;
    std::size_t cut = 0;
    int baseCost = 3;
    for (const Prepared& p : index().bases) {
        const std::string_view b = p.base->name;
        if (rest.starts_with(b) && (rest.size() == b.size() || rest[b.size()] == '-')) {
            if (baseCost > 0 || b.size() > base->base->name.size()) {
                base = &p;
                cut = b.size();
                baseCost = 0;
            }
            continue;
        }
        for (std::size_t at = 0; at <= rest.size() && baseCost > 0; ++at) {
            if (at != rest.size() && rest[at] != '-') continue;
            const int d = distance(rest.substr(0, at), b, 2);
            if (close(d, b, 4) && d < baseCost) {
                base = &p;
                cut = at;
                baseCost = d;
            }
        }
    }
    if (!base) {
        const std::size_t first = rest.find('-');
        const std::size_t second =
            first == std::string_view::npos ? first : rest.find('-', first + 1);
        c.notes.push_back("no control asks for " + std::string(rest.substr(0, second)));
        return c;
    }
    const Base& b = *base->base;
    if (baseCost > 0) c.notes.push_back("no control asks for " + std::string(rest.substr(0, cut)));

    // The state words: the parts after the base, one, two or three to a word, each matched
    // to the closest word of the base (fewest edits over all).
    std::vector<std::string_view> parts;
    for (std::string_view words = rest.substr(cut); !words.empty();) {
        words.remove_prefix(1); // the "-"
        const std::size_t dash = std::min(words.find('-'), words.size());
        parts.push_back(words.substr(0, dash));
        words.remove_prefix(dash);
    }
    constexpr int unknown = 100;
    const std::size_t n = parts.size();
    std::vector<int> cost(n + 1, 0), length(n + 1, 1), word(n + 1, -1), edits(n + 1, 0);
    for (std::size_t i = n; i-- > 0;) {
        cost[i] = unknown + cost[i + 1];
        for (std::size_t k = 1; k <= 3 && i + k <= n; ++k) {
            std::string segment(parts[i]);
            for (std::size_t j = i + 1; j < i + k; ++j)
                segment += "-" + std::string(parts[j]);
            for (std::size_t w = 0; w < base->words.size(); ++w) {
                const int d = distance(segment, base->words[w], 2);
                if ((d == 0 || close(d, base->words[w], 3)) && d + cost[i + k] < cost[i]) {
                    cost[i] = d + cost[i + k];
                    length[i] = int(k);
                    word[i] = int(w);
                    edits[i] = d;
                }
            }
        }
    }
    std::string meant(b.name);
    bool complete = true;
    for (std::size_t i = 0; i < n; i += std::size_t(length[i])) {
        std::string segment(parts[i]);
        for (std::size_t j = i + 1; j < i + std::size_t(length[i]); ++j)
            segment += "-" + std::string(parts[j]);
        if (word[i] < 0 || edits[i] > 0)
            c.notes.push_back(std::string(b.name) + " has no state word " + quoted(segment));
        if (word[i] < 0)
            complete = false;
        else
            meant += "-" + base->words[std::size_t(word[i])];
    }

    Kind taken = kind.value_or(Kind::NinePatch);
    if (!kind || !(b.kinds & bitOf(taken))) {
        if (kind)
            c.notes.push_back(std::string(b.name) + " is read from " + kindsText(b.kinds) +
                              " files");
        taken = preferredKind(b.builtInKinds ? b.builtInKinds : b.kinds);
    }
    meant += scale;
    meant += extensionOf(taken);
    Parsed check;
    if (complete && meant != original && parse(meant, &check)) c.name = std::move(meant);
    return c;
}

// A file the check looks at: named like an image, or like a name of the style.
bool looksLikeImage(std::string_view name) {
    std::string lower(name);
    for (char& ch : lower)
        if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
    for (std::string_view e : {".png", ".webp", ".jpg", ".jpeg", ".gif", ".svg", ".bmp"})
        if (lower.ends_with(e)) return true;
    for (const Prepared& p : index().bases) {
        const std::string_view b = p.base->name;
        if (lower.starts_with(b) &&
            (lower.size() == b.size() ||
             std::string_view("-.@").find(lower[b.size()]) != std::string_view::npos))
            return true;
    }
    return false;
}

} // namespace

const Base* find(std::string_view name) {
    const std::span<const Base> all = bases();
    const auto it = std::lower_bound(all.begin(), all.end(), name,
                                     [](const Base& b, std::string_view n) { return b.name < n; });
    return it != all.end() && it->name == name ? &*it : nullptr;
}

bool builtInHas(std::string_view base) {
    const Base* b = find(base);
    return b && b->builtInKinds;
}

std::vector<std::string> check(std::span<const std::string> fileNames) {
    std::vector<std::string> warnings;
    struct Seen {
        bool rest = false;
        std::set<std::string> singles;
    };
    std::map<const Prepared*, Seen> seen;
    const std::set<std::string_view> names(fileNames.begin(), fileNames.end());
    for (const std::string& name : fileNames) {
        if (name.empty() || name.front() == '.') continue;
        Parsed p;
        if (parse(name, &p)) {
            Seen& s = seen[p.base];
            if (!p.words)
                s.rest = true;
            else if (std::has_single_bit(p.words))
                s.singles.insert(p.base->words[std::size_t(std::countr_zero(p.words))]);
            const Base& b = *p.base->base;
            if (p.kind == Kind::Plain && (b.kinds & ninePatchFiles) &&
                b.builtInKinds == ninePatchFiles) {
                const std::string ninePatch = name.substr(0, name.size() - 4) + ".9.png";
                warnings.push_back(names.contains(ninePatch)
                                       ? quoted(name) + " is never used: " + quoted(ninePatch) +
                                             " is taken in its place"
                                       : quoted(name) +
                                             " is a plain picture where the style looks for the " +
                                             "nine-patch " + quoted(ninePatch) +
                                             ": it is drawn stretched, with paddings and insets 0");
            }
            continue;
        }
        if (!looksLikeImage(name)) continue;
        const Correction c = correct(name);
        std::string line = quoted(name) + " is never used";
        for (std::size_t i = 0; i < c.notes.size(); ++i)
            line += (i ? "; " : ": ") + c.notes[i];
        if (!c.name.empty())
            line += (c.notes.empty() ? ": " : "; ") + std::string("did you mean ") +
                    quoted(c.name) + "?";
        warnings.push_back(std::move(line));
    }
    for (const auto& entry : seen) {
        const Prepared* p = entry.first;
        const Seen& s = entry.second;
        if (s.rest) continue;
        const bool alwaysDrawn = std::any_of(
            index().alwaysOneOf.begin(), index().alwaysOneOf.end(),
            [&](const std::vector<std::string>& group) {
                return std::all_of(group.begin(), group.end(), [&](const std::string& w) {
                    return s.singles.contains(w) &&
                           std::find(p->words.begin(), p->words.end(), w) != p->words.end();
                });
            });
        if (alwaysDrawn) continue;
        const Base& b = *p->base;
        const Kind k = preferredKind(b.builtInKinds ? b.builtInKinds : b.kinds);
        warnings.push_back(std::string(b.name) + " has files with state words only, no " +
                           quoted(std::string(b.name) + std::string(extensionOf(k))) +
                           ": nothing is drawn when no state word holds");
    }
    return warnings;
}

} // namespace OvSornImageNames
