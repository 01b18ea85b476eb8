#pragma once
// The image names the style's controls ask for, and the check of an image folder's file names
// against them. The table is generated at build time by tools/imagenames from the compiled
// control sources and the default set's manifest, so it always matches both.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace OvSornImageNames {

// Kinds as bits: nine-patch (".9.png") 1, plain (".png") 2, animation (".webp") 4, the order
// of OvSornImageMatch::Kind.
inline constexpr std::uint8_t ninePatchFiles = 1, plainFiles = 2, animationFiles = 4;

struct Base {
    std::string_view name;
    std::uint8_t kinds;        // the kinds its selectors take (or the default set's, if not asked)
    std::uint8_t builtInKinds; // the kinds of the default set's files of it; 0: it has none
    bool builtInRest;          // the default set has its file without state words
    bool askedFor;             // some control asks for it (else only the default set has it)
    std::string_view words;    // its state words, space-separated
    std::string_view builtInSingles; // the words each of which alone names a default file
};

// Every base name asked for or in the default set, sorted by name.
std::span<const Base> bases();
const Base* find(std::string_view name);

// Whether the default set holds some file of `base` (a variant or a scale of it).
bool builtInHas(std::string_view base);

// The warnings a folder's file names call for, one line each and without the folder: each file
// named like an image whose name no control asks for (with the name meant, where one is close:
// a mistyped base name or state word, a wrong case, a wrong scale suffix or extension), a plain
// picture where a nine-patch is looked for, and each base that has files with state words but
// none without, where the controls draw nothing when no state word holds. Names in the default
// set never give a warning. Other files (a README, say) are left alone.
std::vector<std::string> check(std::span<const std::string> fileNames);

} // namespace OvSornImageNames
