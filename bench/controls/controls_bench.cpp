// Creating and settling N controls (a mix of Button, CheckBox, Switch and ItemDelegate) at
// N = 100, 1,000 and 10,000, as time per control; and one state change of each kind of control
// against writing an `x` that nothing depends on (nothing is connected to its notify signal, so
// the write is the setter's comparison and an emission that finds no connection) and, for
// reference, an `x` that one trivial binding follows.

#include "benchratios.h"
#include "stylebench.h"

#include <orva/sorn/ovsornitem.h>
#include <orva/templates/ovsornabstractbutton.h>
#include <orva/templates/ovsornitemdelegate.h>
#include <orva/tev/ovtevengine.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kinds[] = {"Button", "CheckBox", "Switch", "ItemDelegate"};

std::string controlsDocument(int count) {
    std::string s = "import OrvaSorn\nimport OrvaSorn.Controls.Ostrel\nItem {\n";
    for (int i = 0; i < count; ++i)
        s += std::string("    ") + kinds[i % 4] + " { text: \"c" + std::to_string(i) + "\" }\n";
    return s + "}\n";
}

// Bytes the allocator has handed out and not taken back.

// The document is compiled once; each iteration makes and settles its objects. Destruction is
// not timed, nor is the heap's size read around it ("heap" counts the bytes one control keeps).
void BM_Create(benchmark::State& state) {
    const int count = int(state.range(0));
    const std::unique_ptr<OvTevComponent> component =
        compileStyleDocument(state, "controls-" + std::to_string(count), controlsDocument(count));
    if (!component) return;
    std::string error;
    double heap = 0, before = heapInUse();
    for (auto _ : state) {
        std::unique_ptr<OvObject> root(component->create(nullptr, error));
        if (!root) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(root.get());
        state.PauseTiming();
        heap += heapInUse() - before;
        root.reset();
        before = heapInUse();
        state.ResumeTiming();
    }
    state.counters["per"] = count;
    state.counters["heap"] = heap / double(state.iterations()) / count;
}
// Each size several times, the median reported: one iteration of N=10,000 is a whole
// repetition, and one alone would decide the ratio.
BENCHMARK(BM_Create)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

struct StateFixture {
    StateFixture() {
        std::string error;
        root.reset(styleBenchEngine().createFromSource(
            "import OrvaSorn\nimport OrvaSorn.Controls.Ostrel\nItem {\n"
            "    Button { id: button; text: \"Button\" }\n"
            "    CheckBox { id: checkBox; text: \"CheckBox\" }\n"
            "    Switch { id: toggle; text: \"Switch\" }\n"
            "    ItemDelegate { id: delegate; text: \"ItemDelegate\" }\n}\n",
            OvUrl(OvString("file:///bench/states.tev")), error));
        if (!root) return;
        button = ovobject_cast<OvSornAbstractButton*>(
            styleBenchEngine().objectById(root.get(), "button"));
        checkBox = ovobject_cast<OvSornAbstractButton*>(
            styleBenchEngine().objectById(root.get(), "checkBox"));
        toggle = ovobject_cast<OvSornAbstractButton*>(
            styleBenchEngine().objectById(root.get(), "toggle"));
        delegate = ovobject_cast<OvSornItemDelegate*>(
            styleBenchEngine().objectById(root.get(), "delegate"));
    }
    std::unique_ptr<OvObject> root;
    OvSornAbstractButton *button = nullptr, *checkBox = nullptr, *toggle = nullptr;
    OvSornItemDelegate* delegate = nullptr;
};

// Two items, the second's `x` bound to the first's: a change that re-evaluates exactly one
// trivial binding.
struct BoundFixture {
    BoundFixture() {
        std::string error;
        root.reset(
            styleBenchEngine().createFromSource("import OrvaSorn\nItem {\n    Item { id: plain }\n"
                                                "    Item { id: follower; x: plain.x }\n}\n",
                                                OvUrl(OvString("file:///bench/bound.tev")), error));
        if (root)
            plain = ovobject_cast<OvSornItem*>(styleBenchEngine().objectById(root.get(), "plain"));
    }
    std::unique_ptr<OvObject> root;
    OvSornItem* plain = nullptr;
};

StateFixture& states() {
    static StateFixture f;
    return f;
}

// Each iteration is one change: the value flips every time.
template <typename Object, typename Set>
void change(benchmark::State& state, Object* object, Set set) {
    if (!object) {
        state.SkipWithError("the control was not made");
        return;
    }
    bool value = false;
    for (auto _ : state)
        set(object, value = !value);
}

void BM_ButtonX(benchmark::State& s) {
    change(s, states().button, [](auto* o, bool v) { o->setX(v ? 1 : 0); });
}
void BM_BoundX(benchmark::State& s) {
    static BoundFixture f;
    change(s, f.plain, [](auto* o, bool v) { o->setX(v ? 1 : 0); });
}
void BM_ButtonDown(benchmark::State& s) {
    change(s, states().button, [](auto* o, bool v) { o->setDown(v); });
}
void BM_CheckBoxChecked(benchmark::State& s) {
    change(s, states().checkBox, [](auto* o, bool v) { o->setChecked(v); });
}
void BM_SwitchChecked(benchmark::State& s) {
    change(s, states().toggle, [](auto* o, bool v) { o->setChecked(v); });
}
void BM_ItemDelegateHighlighted(benchmark::State& s) {
    change(s, states().delegate, [](auto* o, bool v) { o->setHighlighted(v); });
}
BENCHMARK(BM_ButtonX);
BENCHMARK(BM_BoundX);
BENCHMARK(BM_ButtonDown);
BENCHMARK(BM_CheckBoxChecked);
BENCHMARK(BM_SwitchChecked);
BENCHMARK(BM_ItemDelegateHighlighted);

} // namespace

int main(int argc, char** argv) {
    // Repetitions of the benchmarks run interleaved, so that a change of the machine's load while
    // one size runs does not decide the ratios (a later flag on the command line overrides it).
    static char interleaved[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + 1, interleaved);
    int count = int(args.size());
    return benchRatioMain(
        count, args.data(),
        {{"creation per control, N=1000 / N=100", "BM_Create/1000", "BM_Create/100", 1.25},
         {"creation per control, N=10000 / N=100", "BM_Create/10000", "BM_Create/100", 1.25},
         {"Button down / x", "BM_ButtonDown", "BM_ButtonX", 4},
         {"x followed by one trivial binding / x", "BM_BoundX", "BM_ButtonX", 0},
         {"Button down / x followed by one trivial binding", "BM_ButtonDown", "BM_BoundX", 0},
         {"CheckBox checked / x", "BM_CheckBoxChecked", "BM_ButtonX", 4},
         {"Switch checked / x", "BM_SwitchChecked", "BM_ButtonX", 4},
         {"ItemDelegate highlighted / x", "BM_ItemDelegateHighlighted", "BM_ButtonX", 4}});
}
