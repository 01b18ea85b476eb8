#include <orva/gui/ovfontdatabase.h>

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <string>
#include <unordered_map>

namespace {

std::string asciiLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

// Whether `lower` is `name` with its ASCII letters made lower case.
bool isLowerCaseOf(const std::string& lower, const char* name) {
    std::size_t i = 0;
    for (; name[i] && i < lower.size(); ++i) {
        const char c = name[i] >= 'A' && name[i] <= 'Z' ? char(name[i] - 'A' + 'a') : name[i];
        if (c != lower[i]) return false;
    }
    return !name[i] && i == lower.size();
}

// Whether a font of fontconfig's current configuration (FONTCONFIG_FILE and the like are
// honoured: the configuration the process's text rendering shares, so one loaded already is not
// loaded again) carries the family name `lowerFamily`, ASCII case ignored. A font may carry
// several family names (localized and style-specific ones). The configuration's font sets are
// read in place: no listing of matching fonts is made only to be looked through once.
bool listsFamily(const std::string& lowerFamily) {
    FcInitBringUptoDate(); // as a listing does: fonts added or removed since are seen
    FcConfig* config = FcConfigReference(nullptr);
    if (!config) return false;
    bool found = false;
    for (FcSetName set : {FcSetSystem, FcSetApplication}) {
        const FcFontSet* fonts = FcConfigGetFonts(config, set);
        for (int i = 0; fonts && i < fonts->nfont && !found; ++i) {
            FcChar8* name = nullptr;
            for (int n = 0; !found && FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &name) ==
                                          FcResultMatch;
                 ++n)
                found = isLowerCaseOf(lowerFamily, reinterpret_cast<const char*>(name));
        }
    }
    FcConfigDestroy(config); // drops the reference taken above
    return found;
}

} // namespace

bool OvFontDatabase::hasFamily(const OvString& family) {
    if (family.isEmpty()) return false;
    static std::mutex lock;
    static std::unordered_map<std::string, bool> known; // by lower-case name
    const std::string lower = asciiLower(family.toStdString());
    std::lock_guard guard(lock);
    auto it = known.find(lower);
    if (it == known.end()) it = known.emplace(lower, listsFamily(lower)).first;
    return it->second;
}
