#include <orva/gui/ovfontdatabase.h>

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <string>
#include <unordered_map>

namespace {

std::string asciiLower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

// Whether fontconfig lists a font with a family name equal to `lowerFamily` (ASCII case
// ignored). Only fonts of that family are listed, from fontconfig's current configuration
// (FONTCONFIG_FILE and the like are honoured): the one the process's text rendering shares, so
// a configuration loaded already is not loaded again.
bool listsFamily(const std::string& family, const std::string& lowerFamily)
{
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    if (pattern) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcFontSet* fonts = pattern && objects ? FcFontList(nullptr, pattern, objects) : nullptr;
    bool found = false;
    // fontconfig's match also ignores blanks; a font may carry several family names (localized
    // and style-specific ones).
    for (int i = 0; fonts && i < fonts->nfont && !found; ++i) {
        FcChar8* name = nullptr;
        for (int n = 0; !found && FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &name) == FcResultMatch; ++n)
            found = asciiLower(reinterpret_cast<const char*>(name)) == lowerFamily;
    }
    if (fonts) FcFontSetDestroy(fonts);
    if (objects) FcObjectSetDestroy(objects);
    if (pattern) FcPatternDestroy(pattern);
    return found;
}

} // namespace

bool OvFontDatabase::hasFamily(const OvString& family)
{
    if (family.isEmpty()) return false;
    static std::mutex lock;
    static std::unordered_map<std::string, bool> known; // by lower-case name
    const std::string name = family.toStdString();
    const std::string lower = asciiLower(name);
    std::lock_guard guard(lock);
    auto it = known.find(lower);
    if (it == known.end()) it = known.emplace(lower, listsFamily(name, lower)).first;
    return it->second;
}
