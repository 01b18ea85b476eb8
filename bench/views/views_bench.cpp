// Views whose work grows with their entries, each at two sizes ten times apart: one
// PageIndicator's row of N pages (a Repeater's instances in a Row) and one Tumbler of N entries.
// The summary prints the time per entry at the larger size against the smaller. (N Tumblers and
// one Menu of N items are measured by kinds_bench.)

#include "benchratios.h"
#include "stylebench.h"

#include <orva/tev/ovtevengine.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Makes the document `Item { <control> }` each iteration; destruction is not timed.
void measure(benchmark::State& state, const std::string& control) {
    const int count = int(state.range(0));
    const std::unique_ptr<OvTevComponent> component = compileStyleDocument(
        state, "views-" + std::to_string(count),
        "import OrvaSorn\nimport OrvaSorn.Controls.Ostrel\nItem {\n    " + control + "\n}\n");
    if (!component) return;
    std::string error;
    for (auto _ : state) {
        std::unique_ptr<OvObject> root(component->create(nullptr, error));
        if (!root) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(root.get());
        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
    }
    state.counters["per"] = count;
}

void BM_RowPages(benchmark::State& state) {
    measure(state, "PageIndicator { count: " + std::to_string(state.range(0)) + " }");
}
BENCHMARK(BM_RowPages)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_TumblerEntries(benchmark::State& state) {
    measure(state, "Tumbler { model: " + std::to_string(state.range(0)) + " }");
}
BENCHMARK(BM_TumblerEntries)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return benchRatioMain(
        argc, argv,
        {{"page indicator per page: 5,000 / 500", "BM_RowPages/5000", "BM_RowPages/500", 1.25},
         {"tumbler per entry: 5,000 / 500", "BM_TumblerEntries/5000", "BM_TumblerEntries/500",
          1.25}});
}
