#include "tevfixture.h"

#include <orva/tev/ovtevcompiler.h>
#include <orva/tev/ovtevinterpreter.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

namespace {

// Button's unit on a fixture tree with the default image set's metrics.
struct ButtonFixture {
    ButtonFixture() {
        std::ifstream in(std::string(TEV_TEST_DATA) + "/Button.tev", std::ios::binary);
        const std::string source((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
        OvTevCompileResult compiled = ovTevCompile(source, "Button.tev");
        if (!compiled.unit) {
            std::cerr << "cannot compile Button.tev\n";
            std::abort();
        }
        unit = std::move(*compiled.unit);
        interpreter.emplace(unit);

        palette.set("highlight", u"#4fc1e9");
        palette.set("brightText", u"#ffffff");
        palette.set("windowText", u"#434a54");
        palette.set("buttonText", u"#ffffff");
        control.set("palette", palette.ref());
        control.set("implicitBackgroundWidth", 44);
        control.set("implicitBackgroundHeight", 32);
        control.set("implicitContentWidth", 50);
        control.set("implicitContentHeight", 17);
        for (const char* p : {"leftInset", "rightInset", "topInset", "bottomInset"})
            control.set(p, 0);
        control.set("leftPadding", 12);
        control.set("rightPadding", 12);
        control.set("topPadding", 6);
        control.set("bottomPadding", 6);
        for (const char* p : {"enabled", "flat", "highlighted", "down", "checked"})
            control.set(p, false);
        resolver.ids["control"] = &control;
        resolver.scope = &control;
        resolver.preparedLookups = true;
    }

    OvTevUnit unit;
    std::optional<OvTevInterpreter> interpreter;
    FixtureObject control, palette;
    FixtureResolver resolver;
};

ButtonFixture& fixture() {
    static ButtonFixture f;
    return f;
}

void run(benchmark::State& state, uint32_t function) {
    ButtonFixture& f = fixture();
    for (auto _ : state) {
        f.resolver.reads.clear();
        OvTevEvaluation result = f.interpreter->evaluate(function, f.resolver);
        benchmark::DoNotOptimize(result);
    }
}

void BM_ImplicitWidth(benchmark::State& state) {
    run(state, 0);
}
BENCHMARK(BM_ImplicitWidth);

// The colour chain with (enabled, flat, highlighted, down): each role, and the longest path.
void BM_ColourChain(benchmark::State& state) {
    ButtonFixture& f = fixture();
    const int config = int(state.range(0));
    const bool flags[4][4] = {{true, true, true, false},    // highlight: 6 + 3 reads
                              {true, false, false, true},   // brightText
                              {true, true, false, true},    // windowText, the longest: 17 + 3 reads
                              {true, false, false, false}}; // buttonText
    const char* names[] = {"enabled", "flat", "highlighted", "down"};
    for (int i = 0; i < 4; ++i)
        f.control.set(names[i], flags[config][i]);
    static const char* labels[] = {"highlight", "brightText", "windowText (longest)", "buttonText"};
    state.SetLabel(labels[config]);
    run(state, 10);
}
BENCHMARK(BM_ColourChain)->DenseRange(0, 3);

} // namespace

BENCHMARK_MAIN();
