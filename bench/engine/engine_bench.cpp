// Creating and settling a document of 100 objects, and a change that runs through a chain of
// ten dependent bindings.

#include "benchdocuments.h"
#include "fixturetypes.h"

#include <orva/tev/ovtevengine.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

std::string hundredObjects() {
    std::string s = "import Test.Fixture\nNode {\n    id: root\n    width: 10\n";
    for (int i = 0; i < 99; ++i) {
        const std::string id = "n" + std::to_string(i);
        s += "    Node { id: " + id + "; width: root.width + " + std::to_string(i) +
             "; label: \"n\" + width; flag: width > 50 }\n";
    }
    return s + "}\n";
}

std::string chainOfTen() {
    std::string s = "import Test.Fixture\nNode {\n    id: root\n    width: 1\n";
    std::string previous = "root";
    for (int i = 0; i < 10; ++i) {
        const std::string id = "c" + std::to_string(i);
        s += "    Node { id: " + id + "; width: " + previous + ".width + 1 }\n";
        previous = id;
    }
    return s + "}\n";
}

void CreateAndSettle100Objects(benchmark::State& state) {
    registerFixtureTypes();
    OvTevEngine engine;
    // The document is compiled once; each iteration makes and settles its objects.
    const std::unique_ptr<OvTevComponent> component =
        compileDocument(state, engine, "hundred", hundredObjects());
    if (!component) return;
    std::string error;
    for (auto _ : state) {
        std::unique_ptr<OvObject> root(component->create(nullptr, error));
        if (!root) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(root.get());
    }
}
BENCHMARK(CreateAndSettle100Objects)->Unit(benchmark::kMicrosecond);

void ChangeThroughChainOfTen(benchmark::State& state) {
    registerFixtureTypes();
    OvTevEngine engine;
    std::string error;
    std::unique_ptr<OvObject> root(
        engine.createFromSource(chainOfTen(), OvUrl("file:///bench/chain.tev"), error));
    if (!root) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto* node = static_cast<FixtureNode*>(root.get());
    double width = 1;
    for (auto _ : state)
        node->setWidth(++width);
    OvTevValue last;
    engine.evaluate(root.get(), "c9.width", last, error);
    if (last.toNumber() != width + 10) state.SkipWithError("the chain did not follow");
}
BENCHMARK(ChangeThroughChainOfTen)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
