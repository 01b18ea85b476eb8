// Ratios in one run: Button's implicitWidth and colour chain natively and by the interpreter,
// and the cache hook's lookup against a bare hash lookup of an already-clean key.

#include "support.h"
#include "unitregistry.h"

#include <orva/core/ovhash.h>
#include <orva/tev/ovtevaottesting.h>
#include <orva/tev/ovtevregistration.h>

#include <benchmark/benchmark.h>

#include <map>

namespace {

struct Fixture {
    Fixture()
    {
        engine = aotMakeEngine();
        std::string error;
        control.reset(aotMakeControl(*engine, "Button", error));
        for (const auto& site : OvTevAotTesting::nativeBindings(engine.get(), control.get())) sites[site.function] = site;
        for (const std::string& name : aotUnitNames()) keys.emplace(OvString(aotUnitUrl(name).substr(4).c_str()), &name);
    }
    std::unique_ptr<OvTevEngine> engine;
    std::unique_ptr<OvObject> control;
    std::map<uint32_t, OvTevAotTesting::BindingSite> sites;
    OvStringHash<const void*> keys;
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void binding(benchmark::State& state, uint32_t function, OvTevAotTesting::Mode mode)
{
    Fixture& f = fixture();
    const OvTevAotTesting::BindingSite& site = f.sites.at(function);
    for (auto _ : state) benchmark::DoNotOptimize(OvTevAotTesting::evaluate(f.engine.get(), site, mode));
}

void BM_ImplicitWidthNative(benchmark::State& s) { binding(s, 0, OvTevAotTesting::Mode::Native); }
void BM_ImplicitWidthInterpreter(benchmark::State& s) { binding(s, 0, OvTevAotTesting::Mode::Interpreter); }
void BM_ColourChainNative(benchmark::State& s) { binding(s, 10, OvTevAotTesting::Mode::Native); }
void BM_ColourChainInterpreter(benchmark::State& s) { binding(s, 10, OvTevAotTesting::Mode::Interpreter); }

void BM_FindCompiledUnit(benchmark::State& state)
{
    fixture();
    const OvUrl url("pak:/orva/imports/OrvaSorn/Controls/Ostrel/Button.tev");
    for (auto _ : state) benchmark::DoNotOptimize(findCompiledUnit(url));
}

void BM_BareHashLookup(benchmark::State& state)
{
    Fixture& f = fixture();
    const OvString key("/orva/imports/OrvaSorn/Controls/Ostrel/Button.tev");
    for (auto _ : state) benchmark::DoNotOptimize(f.keys.find(key));
}

BENCHMARK(BM_ImplicitWidthNative);
BENCHMARK(BM_ImplicitWidthInterpreter);
BENCHMARK(BM_ColourChainNative);
BENCHMARK(BM_ColourChainInterpreter);
BENCHMARK(BM_FindCompiledUnit);
BENCHMARK(BM_BareHashLookup);

} // namespace

BENCHMARK_MAIN();
