// Importing the plugin through the loader (dlopen, metadata check, instance, registration and
// theme) against opening and closing an empty shared library.
#include <orva/tev/ovpluginloader.h>
#include <orva/tev/ovtevregistration.h>

#include <benchmark/benchmark.h>

#include <dlfcn.h>

namespace {

void PlainDlopenOfAnEmptyLibrary(benchmark::State& state)
{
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
BENCHMARK(PlainDlopenOfAnEmptyLibrary);

// One loader keeps the library mapped, as the engine does once a module is imported; each
// iteration is a further import of the module through a loader of its own.
void LoaderImportOfThePlugin(benchmark::State& state)
{
    OvTevPrivate::setRegistrationJournalEnabled(false);
    OvPluginLoader keeper(OSTREL_PLUGIN_FILE);
    if (!keeper.import("OrvaSorn.Controls.Ostrel", "OrvaSornControls2OstrelStylePlugin")) {
        state.SkipWithError(keeper.errorString().c_str());
        return;
    }
    for (auto _ : state) {
        OvPluginLoader loader(OSTREL_PLUGIN_FILE);
        OvObject* plugin = loader.import("OrvaSorn.Controls.Ostrel", "OrvaSornControls2OstrelStylePlugin");
        if (!plugin) {
            state.SkipWithError(loader.errorString().c_str());
            return;
        }
        benchmark::DoNotOptimize(plugin);
        loader.unload();
    }
}
BENCHMARK(LoaderImportOfThePlugin);

} // namespace

BENCHMARK_MAIN();
