// Ratios in one run: Button's implicitWidth and colour chain natively and by the interpreter,
// each recording its reads in the binding as an evaluation of the binding does, and
// written directly in C++ against the control's getters (the limit); and the cache hook's lookup
// against a bare hash lookup of an already-clean key.

#include "benchratios.h"
#include "support.h"
#include "unitregistry.h"

#include <orva/templates/ovsornbutton.h>
#include <orva/templates/ovsornpalette.h>

#include <orva/core/ovhash.h>
#include <orva/tev/ovtevaottesting.h>
#include <orva/tev/ovtevregistration.h>

#include <benchmark/benchmark.h>

#include <map>

namespace {

// Every benchmark here works on one shared fixture, which holds one engine, one Button made by it,
// that control's native bindings and a hash of the unit paths. A binding is picked by its function
// index, and each of the two expressions is timed three ways: natively, by the interpreter and as
// plain C++. The plain C++ runs are timed only after their result has been compared with that of
// the native binding. The last two benchmarks time lookups instead of evaluations, and main pairs
// the finished timings by benchmark name.
struct Fixture {
    Fixture() {
        engine = aotMakeEngine();
        std::string error;
        control.reset(aotMakeControl(*engine, "Button", error));
        for (const auto& site : OvTevAotTesting::nativeBindings(engine.get(), control.get()))
            sites[site.function] = OvTevAotTesting::prepare(engine.get(), site);
        // Dropping the first four characters, the length of "pak:", leaves a path that starts at
        // the slash, which is the form of key BM_BareHashLookup asks for.
        for (const std::string& name : aotUnitNames())
            keys.emplace(OvString(aotUnitUrl(name).substr(4).c_str()), &name);
    }
    // Members are destroyed in reverse order, so the engine, declared first, outlives the control
    // and the prepared sites made from it.
    std::unique_ptr<OvTevEngine> engine;
    std::unique_ptr<OvObject> control;
    std::map<uint32_t, OvTevAotTesting::PreparedSite> sites;
    OvStringHash<const void*> keys;
};

Fixture& fixture() {
    // Built on the first call and then shared. The benchmarks call this ahead of their loops, so
    // making the engine and control is not timed.
    static Fixture f;
    return f;
}

void binding(benchmark::State& state, uint32_t function, OvTevAotTesting::Mode mode) {
    Fixture& f = fixture();
    // The map search is done once, outside the loop. An index without a native binding makes at()
    // throw instead of timing something else.
    const OvTevAotTesting::PreparedSite& site = f.sites.at(function);
    for (auto _ : state)
        benchmark::DoNotOptimize(OvTevAotTesting::evaluate(site, mode));
}

// The bindings' expressions written in C++, with the variant of the property's type as result.
OvVariant implicitWidthDirect(const OvSornButton* c) {
    using S = OvSornControl::Side;
    // The wider of background plus insets and content plus paddings wins. With a background of
    // 100, no insets, content of 80 and paddings of 12 on each side, the result is max(100, 104) =
    // 104.
    return OvVariant(
        std::max(c->implicitBackgroundWidth() + c->inset(S::Left) + c->inset(S::Right),
                 c->implicitContentWidth() + c->padding(S::Left) + c->padding(S::Right)));
}

// The order of the cases matters, as the first match decides. A flat, checked, enabled button that
// is not highlighted fails the first two and gets WindowText; a disabled, highlighted button that
// is not flat falls through to ButtonText.
OvVariant colourChainDirect(const OvSornButton* c) {
    const bool enabled = c->isEnabled(), flat = c->isFlat(), highlighted = c->isHighlighted();
    const OvPalette::ColorRole role =
        enabled && flat && highlighted                                       ? OvPalette::Highlight
        : enabled && (c->isDown() || c->isChecked() || highlighted) && !flat ? OvPalette::BrightText
        : flat                                                               ? OvPalette::WindowText
               : OvPalette::ButtonText;
    return OvVariant::fromValue(c->palette()->color(role));
}

// The expression is a template argument, not a runtime pointer, so the compiler can inline it and
// the limit need not include an indirect call.
template <OvVariant (*Direct)(const OvSornButton*)>
void direct(benchmark::State& state, uint32_t function) {
    Fixture& f = fixture();
    const auto* button = ovobject_cast<const OvSornButton*>(f.control.get());
    if (!button) {
        state.SkipWithError("the document is not a Button");
        return;
    }
    // The limit computes what the binding computes.
    if (Direct(button) !=
        OvTevAotTesting::evaluate(f.sites.at(function), OvTevAotTesting::Mode::Native).value)
        state.SkipWithError("the direct expression differs from the native binding");
    // Once SkipWithError has been called this loop runs no iterations, so a differing expression
    // yields no timing.
    for (auto _ : state) {
        // Hiding the pointer from the optimiser keeps the getters' reads inside the loop;
        // otherwise they could be computed once and reused.
        benchmark::DoNotOptimize(button);
        benchmark::DoNotOptimize(Direct(button));
    }
}

void BM_ImplicitWidthNative(benchmark::State& s) {
    binding(s, 0, OvTevAotTesting::Mode::Native);
}
void BM_ImplicitWidthInterpreter(benchmark::State& s) {
    binding(s, 0, OvTevAotTesting::Mode::Interpreter);
}
void BM_ColourChainNative(benchmark::State& s) {
    binding(s, 10, OvTevAotTesting::Mode::Native);
}
void BM_ColourChainInterpreter(benchmark::State& s) {
    binding(s, 10, OvTevAotTesting::Mode::Interpreter);
}
void BM_ImplicitWidthDirect(benchmark::State& s) {
    direct<implicitWidthDirect>(s, 0);
}
void BM_ColourChainDirect(benchmark::State& s) {
    direct<colourChainDirect>(s, 10);
}

void BM_FindCompiledUnit(benchmark::State& state) {
    fixture();
    const OvUrl url("pak:/orva/imports/OrvaSorn/Controls/Ostrel/Button.tev");
    for (auto _ : state)
        benchmark::DoNotOptimize(findCompiledUnit(url));
}

void BM_BareHashLookup(benchmark::State& state) {
    Fixture& f = fixture();
    // Made once ahead of the loop, so building the string is not part of the lookup's time.
    const OvString key("/orva/imports/OrvaSorn/Controls/Ostrel/Button.tev");
    for (auto _ : state)
        benchmark::DoNotOptimize(f.keys.find(key));
}

BENCHMARK(BM_ImplicitWidthNative);
BENCHMARK(BM_ImplicitWidthInterpreter);
BENCHMARK(BM_ColourChainNative);
BENCHMARK(BM_ColourChainInterpreter);
BENCHMARK(BM_ImplicitWidthDirect);
BENCHMARK(BM_ColourChainDirect);
BENCHMARK(BM_FindCompiledUnit);
BENCHMARK(BM_BareHashLookup);

} // namespace

int main(int argc, char** argv) {
    // The names must equal the registered ones, since a pair with a missing side is left out of
    // the output, as happens when a filter excludes one.
    return benchRatioMain(
        argc, argv,
        {{"implicitWidth native / direct C++", "BM_ImplicitWidthNative", "BM_ImplicitWidthDirect",
          2},
         {"colour chain native / direct C++", "BM_ColourChainNative", "BM_ColourChainDirect", 2},
         {"implicitWidth interpreted / native", "BM_ImplicitWidthInterpreter",
          "BM_ImplicitWidthNative", 4},
         {"colour chain interpreted / native", "BM_ColourChainInterpreter", "BM_ColourChainNative",
          4}});
}
