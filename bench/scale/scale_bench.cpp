// Work that must grow linearly with the number of elements, each at two sizes ten times apart:
// tearing down a flat tree of items and a Repeater's items, and making an object with many
// declared properties. The
// summary prints the time per element at the larger size against the smaller.

#include "benchdocuments.h"
#include "benchratios.h"
#include "fixturetypes.h"

#include <orva/sorn/ovsornitem.h>
#include <orva/tev/ovtevengine.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

// Deleting a root item with `count` child items (each also its object child).
void BM_ItemTeardown(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        auto* root = new OvSornItem;
        for (std::size_t i = 0; i < count; ++i)
            new OvSornItem(root);
        const auto start = std::chrono::steady_clock::now();
        delete root;
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["per"] = double(count);
}
BENCHMARK(BM_ItemTeardown)->Arg(20000)->Arg(200000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Deleting `count` child items one by one, last first, while their parent stays.
void BM_ItemRemoval(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<OvSornItem*> children(count);
    for (auto _ : state) {
        OvSornItem root;
        for (std::size_t i = 0; i < count; ++i)
            children[i] = new OvSornItem(&root);
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t i = count; i-- > 0;)
            delete children[i];
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["per"] = double(count);
}
BENCHMARK(BM_ItemRemoval)->Arg(20000)->Arg(200000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Deleting a document whose Repeater made `count` delegate items.
void BM_RepeaterTeardown(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    OvTevEngine engine;
    const std::string source =
        "import OrvaSorn\nItem { Repeater { model: " + std::to_string(count) +
        "; delegate: Item { } } }\n";
    std::string error;
    for (auto _ : state) {
        OvObject* root =
            engine.createFromSource(source, OvUrl("file:///bench/repeater.tev"), error);
        if (!root) {
            state.SkipWithError(error.c_str());
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        delete root;
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["per"] = double(count);
}
BENCHMARK(BM_RepeaterTeardown)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Making (and deleting) an object that declares `count` properties, its document compiled once.
void BM_DeclaredProperties(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    registerFixtureTypes();
    OvTevEngine engine;
    std::string document = "import Test.Fixture\nNode {\n";
    for (int i = 0; i < count; ++i)
        document += "    property int p" + std::to_string(i) + ": " + std::to_string(i) + "\n";
    document += "}\n";
    const std::unique_ptr<OvTevComponent> component =
        compileDocument(state, engine, "declared-" + std::to_string(count), document);
    if (!component) return;
    std::string error;
    for (auto _ : state) {
        std::unique_ptr<OvObject> root(component->create(nullptr, error));
        if (!root) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(root.get());
    }
    state.counters["per"] = double(count);
}
BENCHMARK(BM_DeclaredProperties)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return benchRatioMain(
        argc, argv,
        {{"item teardown per item: 200,000 / 20,000", "BM_ItemTeardown/200000/manual_time",
          "BM_ItemTeardown/20000/manual_time", 2},
         {"item removal per item: 200,000 / 20,000", "BM_ItemRemoval/200000/manual_time",
          "BM_ItemRemoval/20000/manual_time", 2},
         {"repeater teardown per item: 100,000 / 10,000", "BM_RepeaterTeardown/100000/manual_time",
          "BM_RepeaterTeardown/10000/manual_time", 2},
         {"declared properties per property: 100,000 / 10,000", "BM_DeclaredProperties/100000",
          "BM_DeclaredProperties/10000", 2}});
}
