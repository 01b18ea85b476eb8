// A first import of the plugin (dlopen, metadata check, instance, registration and theme) timed
// inside a fresh child process per iteration, with and without the font configuration loaded
// beforehand, against a first dlopen of an empty library timed the same way. Also a re-import of
// the already mapped library against a dlopen and dlclose of the empty one.
#include "benchratios.h"

#include <orva/tev/ovpluginloader.h>
#include <orva/tev/ovtevregistration.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <string>

namespace {

// Runs the child once; the time it measured in seconds, or a negative number on failure.
double firstLoadInChild(const char* mode, const char* file, bool fonts) {
    const std::string command = std::string("'") + FIRST_LOAD_CHILD + "' " + mode + " '" + file +
                                "'" + (fonts ? " --fonts" : "");
    FILE* child = popen(command.c_str(), "r");
    if (!child) return -1;
    long long ns = -1;
    if (std::fscanf(child, "%lld", &ns) != 1) ns = -1;
    if (pclose(child) != 0) return -1;
    return ns < 0 ? -1 : double(ns) * 1e-9;
}

void firstLoad(benchmark::State& state, const char* mode, const char* file, bool fonts) {
    for (auto _ : state) {
        const double seconds = firstLoadInChild(mode, file, fonts);
        if (seconds < 0) {
            state.SkipWithError("the child failed");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_FirstDlopenOfAnEmptyLibrary(benchmark::State& s) {
    firstLoad(s, "dlopen", EMPTY_LIBRARY, false);
}
void BM_FirstDlopenOfAnEmptyLibraryFontsLoaded(benchmark::State& s) {
    firstLoad(s, "dlopen", EMPTY_LIBRARY, true);
}
void BM_FirstImport(benchmark::State& s) {
    firstLoad(s, "import", OSTREL_PLUGIN_FILE, false);
}
void BM_FirstImportFontsLoaded(benchmark::State& s) {
    firstLoad(s, "import", OSTREL_PLUGIN_FILE, true);
}
BENCHMARK(BM_FirstDlopenOfAnEmptyLibrary)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstDlopenOfAnEmptyLibraryFontsLoaded)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstImport)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstImportFontsLoaded)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PlainDlopenOfAnEmptyLibrary(benchmark::State& state) {
    for (auto _ : state) {
        void* handle = dlopen(EMPTY_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            state.SkipWithError(dlerror());
            return;
        }
        benchmark::DoNotOptimize(handle);
        dlclose(handle);
    }
}
BENCHMARK(BM_PlainDlopenOfAnEmptyLibrary);

// One loader keeps the library mapped, as the engine does once a module is imported; each
// iteration is a further import of the module through a loader of its own.
void BM_ReImportOfThePlugin(benchmark::State& state) {
    OvTevPrivate::setRegistrationJournalEnabled(false);
    OvPluginLoader keeper(OSTREL_PLUGIN_FILE);
    if (!keeper.import("OrvaSorn.Controls.Ostrel", "OrvaSornControls2OstrelStylePlugin")) {
        state.SkipWithError(keeper.errorString().c_str());
        return;
    }
    for (auto _ : state) {
        OvPluginLoader loader(OSTREL_PLUGIN_FILE);
        OvObject* plugin =
            loader.import("OrvaSorn.Controls.Ostrel", "OrvaSornControls2OstrelStylePlugin");
        if (!plugin) {
            state.SkipWithError(loader.errorString().c_str());
            return;
        }
        benchmark::DoNotOptimize(plugin);
        loader.unload();
    }
}
BENCHMARK(BM_ReImportOfThePlugin);

} // namespace

int main(int argc, char** argv) {
    return benchRatioMain(argc, argv,
                          {{"first import / first empty dlopen", "BM_FirstImport/manual_time",
                            "BM_FirstDlopenOfAnEmptyLibrary/manual_time", 5},
                           {"first import, fonts loaded / first empty dlopen, fonts loaded",
                            "BM_FirstImportFontsLoaded/manual_time",
                            "BM_FirstDlopenOfAnEmptyLibraryFontsLoaded/manual_time", 5},
                           {"re-import / empty dlopen+dlclose", "BM_ReImportOfThePlugin",
                            "BM_PlainDlopenOfAnEmptyLibrary", 5}});
}
