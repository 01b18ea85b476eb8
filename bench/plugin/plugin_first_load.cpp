// One first load in a fresh process: `plugin_first_load import|dlopen FILE [--fonts]` imports the
// plugin through the loader or dlopens FILE, and prints the nanoseconds the load took. With
// --fonts the font configuration is loaded beforehand, as in an application that shows text.
// Linked like an application that shows documents: the scene and engine libraries are mapped.
#include <orva/tev/ovpluginloader.h>
#include <orva/tev/ovtevregistration.h>

#include <fontconfig/fontconfig.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const bool import = std::strcmp(argv[1], "import") == 0;
    if (argc > 3 && std::strcmp(argv[3], "--fonts") == 0 && !FcInit()) return 3;
    OvTevPrivate::setRegistrationJournalEnabled(false);
    const auto start = std::chrono::steady_clock::now();
    if (import) {
        static OvPluginLoader loader(argv[2]); // kept loaded: the process ends after printing
        if (!loader.import("OrvaSorn.Controls.Ostrel", "OrvaSornControls2OstrelStylePlugin")) {
            std::fprintf(stderr, "%s\n", loader.errorString().c_str());
            return 1;
        }
    } else if (!dlopen(argv[2], RTLD_NOW | RTLD_LOCAL)) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now() - start);
    std::printf("%lld\n", static_cast<long long>(ns.count()));
    return 0;
}
