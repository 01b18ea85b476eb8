#include <orva/gui/ovfontdatabase.h>

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <string>

namespace {
// fontconfig's configuration (with FONTCONFIG_FILE and friends honoured), loaded once.
FcConfig* configuration()
{
    static FcConfig* config = FcInitLoadConfigAndFonts();
    return config;
}
std::mutex fontconfigLock;
} // namespace

bool OvFontDatabase::hasFamily(const OvString& family)
{
    if (family.isEmpty()) return false;
    const std::string wanted = family.toStdString();
    std::lock_guard guard(fontconfigLock);
    FcConfig* config = configuration();
    if (!config) return false;

    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = pattern && objects ? FcFontList(config, pattern, objects) : nullptr;
    bool found = false;
    for (int i = 0; fonts && i < fonts->nfont && !found; ++i) {
        FcChar8* name = nullptr;
        // A font may carry several family names (localized and style-specific ones).
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &name) == FcResultMatch; ++n) {
            if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(wanted.c_str())) == 0) {
                found = true;
                break;
            }
        }
    }
    if (fonts) FcFontSetDestroy(fonts);
    if (objects) FcObjectSetDestroy(objects);
    if (pattern) FcPatternDestroy(pattern);
    return found;
}
