#include <orva/gui/ovfontdatabase.h>

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <string>
#include <unordered_set>

namespace {

std::string asciiLower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

// Every family name fontconfig lists, in lower case, read once from the configuration that
// fontconfig loads (FONTCONFIG_FILE and the like are honoured).
std::unordered_set<std::string> listFamilies()
{
    std::unordered_set<std::string> families;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return families;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = pattern && objects ? FcFontList(config, pattern, objects) : nullptr;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* name = nullptr;
        // A font may carry several family names (localized and style-specific ones).
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &name) == FcResultMatch; ++n)
            families.insert(asciiLower(reinterpret_cast<const char*>(name)));
    }
    if (fonts) FcFontSetDestroy(fonts);
    if (objects) FcObjectSetDestroy(objects);
    if (pattern) FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return families;
}

} // namespace

bool OvFontDatabase::hasFamily(const OvString& family)
{
    static const std::unordered_set<std::string> families = listFamilies();
    if (family.isEmpty()) return false;
    return families.count(asciiLower(family.toStdString())) != 0;
}
