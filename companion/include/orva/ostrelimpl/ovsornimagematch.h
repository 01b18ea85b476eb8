#pragma once
// Which file of an image folder shows a base name in a set of active state words.
//
// File names follow the image set's grammar: the base name, state words each preceded by "-",
// an optional scale suffix "@2x", "@3x" or "@4x", then ".9.png", ".png" or ".webp". A word may
// itself hold a hyphen ("partially-checked"), so the words of a file name are found by
// splitting its state suffix into words of the selector's state list; a file with any other
// word can never match and is left out.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace OvSornImageMatch {

enum class Kind : std::uint8_t { NinePatch, Plain, Animation };

// State words as bits: bit i is the word at position i of the state list (up to 64 words).
using WordSet = std::uint64_t;
inline constexpr std::size_t maxWords = 64;

struct File {
    std::string name;
    int scale = 1;
    Kind kind = Kind::Plain;
};

// One state-word set of the base and its files at the scales 1x to 4x (-1: none).
struct Variant {
    WordSet words = 0;
    std::array<int, 4> fileAtScale{-1, -1, -1, -1};
    int wordCount = 0; // the number of words in `words`
};

struct Table {
    std::vector<File> files;
    std::vector<Variant> variants;
};

// The kind and the name without extension, or false when the name has none of `kinds`' endings.
bool splitExtension(std::string_view fileName, std::span<const Kind> kinds, std::string_view* stem,
                    Kind* kind);

// The words of a state suffix ("-checked-disabled", or empty) as a set over `words` (bit i:
// `words[i]`); false when some part is no word of the list. Earlier words of the list are
// tried first at each position (a list sorted longest first keeps "partially-checked" whole).
// Time grows linearly with the suffix's length for a given list.
bool splitStates(std::string_view suffix, std::span<const std::string> words, WordSet* set);

// Collects the files of `base` among a folder's file names. `words` is the state list's words in
// list order; `kinds` the accepted kinds, most preferred first (a variant with a ".9.png" and a
// ".png" file at one scale keeps the one listed first).
Table buildTable(std::span<const std::string> folderFiles, std::string_view base,
                 std::span<const std::string> words, std::span<const Kind> kinds);

// The matching rule. Among the variants whose words are all active, the one with the most
// words wins; between two with as many words, the one whose words stand earliest in the state
// list (compared position by position) wins. The variant without words fits every state, so it
// is chosen when nothing more specific does. A base without files gives null.
//
// The scale: of the chosen variant's files, the smallest scale at or above `displayScale`,
// else the largest scale there is.
const File* choose(const Table& table, WordSet active, double displayScale);

} // namespace OvSornImageMatch
