// Each of the fifty controls made on its own, as the runner makes a document: N of one kind in
// an Item, made, settled and shown in a window, at N = 100, 500 and 5,000. Per kind it prints
// the time and the heap per control against a Button of the same run, and the growth of the
// time per control from N = 100 to 5,000; then one Menu of 100 and of 5,000 items (time per
// item), and the heap per control of 500 Buttons, busy indicators and indeterminate progress
// bars drawn through one cycle of their animations.
//
//   kinds_bench [--dpr=N] [benchmark flags]
//
// --dpr sets the display's scale (the image selectors pick the "@2x" pictures at 2). The heap
// is the first making's, with the picture cache emptied before it (what a document of N such
// controls adds, its pictures included); the time is the median over repetitions. At 5,000 the
// controls' memory no longer fits the processor's caches, which the wall clock shows as growth
// of about 1.1-1.3x on a loaded machine; instruction counts (callgrind) show the code's own.

#include "benchratios.h"
#include "stylebench.h"

#include <orva/gui/ovdisplay.h>
#include <orva/gui/ovpicturecache.h>
#include <orva/sorn/ovsornanimationclock.h>
#include <orva/sorn/ovsornitem.h>
#include <orva/sorn/ovsornsoftwarerenderer.h>
#include <orva/sorn/ovsornwindow.h>
#include <orva/tev/ovtevengine.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Each kind as a document writes it: its properties, most none.
struct Kind {
    const char* name;
    const char* properties;
};
const Kind kinds[] = {
    {"ApplicationWindow", ""},
    {"BusyIndicator", ""},
    {"Button", "text: \"Button\""},
    {"CheckBox", "text: \"CheckBox\""},
    {"CheckDelegate", "text: \"CheckDelegate\""},
    {"ComboBox", "model: [\"One\", \"Two\", \"Three\"]"},
    {"DelayButton", "text: \"DelayButton\""},
    {"Dial", ""},
    {"Dialog", "title: \"Dialog\""},
    {"DialogButtonBox", "standardButtons: T.DialogButtonBox.Ok | T.DialogButtonBox.Cancel"},
    {"Drawer", ""},
    {"Frame", ""},
    {"GroupBox", "title: \"GroupBox\""},
    {"HorizontalHeaderView", ""},
    {"ItemDelegate", "text: \"ItemDelegate\""},
    {"Label", "text: \"Label\""},
    {"Menu", ""},
    {"MenuItem", "text: \"MenuItem\""},
    {"MenuSeparator", ""},
    {"PageIndicator", "count: 5"},
    {"Page", ""},
    {"Pane", ""},
    {"Popup", ""},
    {"ProgressBar", "value: 0.5"},
    {"RadioButton", "text: \"RadioButton\""},
    {"RadioDelegate", "text: \"RadioDelegate\""},
    {"RangeSlider", ""},
    {"RoundButton", "text: \"+\""},
    {"ScrollView", ""},
    {"ScrollBar", ""},
    {"ScrollIndicator", ""},
    {"SelectionRectangle", ""},
    {"Slider", ""},
    {"SpinBox", ""},
    {"SplitView", ""},
    {"StackView", ""},
    {"SwipeDelegate", "text: \"SwipeDelegate\""},
    {"SwipeView", ""},
    {"Switch", "text: \"Switch\""},
    {"SwitchDelegate", "text: \"SwitchDelegate\""},
    {"TextField", "text: \"TextField\""},
    {"TextArea", "text: \"TextArea\""},
    {"TabBar", ""},
    {"TabButton", "text: \"TabButton\""},
    {"ToolBar", ""},
    {"ToolButton", "text: \"ToolButton\""},
    {"ToolSeparator", ""},
    {"ToolTip", "text: \"ToolTip\""},
    {"Tumbler", "model: 10"},
    {"VerticalHeaderView", ""},
};
constexpr int sizes[] = {100, 500, 5000};
// The size the kinds are compared with a Button at.
constexpr int compared = 500;

const char* const header =
    "import OrvaSorn\nimport OrvaSorn.Templates as T\nimport OrvaSorn.Controls.Ostrel\n";

std::string kindDocument(const Kind& kind, int count) {
    std::string s = std::string(header) + "Item {\n    width: 240\n    height: 120\n";
    const std::string line = std::string("    ") + kind.name + " { " + kind.properties + " }\n";
    for (int i = 0; i < count; ++i)
        s += line;
    return s + "}\n";
}

std::string menuDocument(int items) {
    std::string s = std::string(header) +
                    "Item {\n    width: 240\n    height: 400\n    Menu {\n        visible: true\n";
    for (int i = 0; i < items; ++i)
        s += "        MenuItem { text: \"Item " + std::to_string(i) + "\" }\n";
    return s + "    }\n}\n";
}

// Bytes the allocator has handed out and not taken back.

// What the runner does with a document: make it, then show its root in a window.
struct Shown {
    std::unique_ptr<OvSornWindow> window;
    std::unique_ptr<OvObject> root;
};
bool make(benchmark::State& state, OvTevComponent* component, Shown& shown) {
    std::string error;
    shown.root.reset(component->create(nullptr, error));
    auto* item = ovobject_cast<OvSornItem*>(shown.root.get());
    if (!item) {
        state.SkipWithError(error.empty() ? "the root is not an item" : error.c_str());
        return false;
    }
    shown.window = std::make_unique<OvSornWindow>();
    shown.window->setWidth(item->width());
    shown.window->setHeight(item->height());
    item->setParentItem(shown.window->contentItem());
    shown.window->setActive(true);
    return true;
}
void unmake(Shown& shown) {
    shown.root.reset();
    shown.window.reset();
}

// Makes and shows the document `count` times per iteration's worth; the time and heap are per
// `per` objects. Destruction is not timed.
void measure(benchmark::State& state, OvTevComponent* component, int per,
             void (*afterFirst)(Shown&) = nullptr) {
    if (!component) return;
    OvPictureCache::clear();
    const double before = heapInUse();
    double firstHeap = -1;
    for (auto _ : state) {
        Shown shown;
        if (!make(state, component, shown)) break;
        state.PauseTiming();
        if (firstHeap < 0) {
            if (afterFirst) afterFirst(shown);
            firstHeap = heapInUse() - before;
        }
        unmake(shown);
        state.ResumeTiming();
    }
    state.counters["per"] = per;
    state.counters["heap"] = firstHeap / per;
}

double dpr = 1;

// Steps the clock through one second, drawing the window at each step of 16 ms: every frame of
// the animations shown at least once.
void drawOneCycle(Shown& shown) {
    for (int t = 0; t < 1000; t += 16) {
        benchmark::DoNotOptimize(OvSornSoftwareRenderer::render(shown.window.get(), 240, 120, dpr));
        OvSornAnimationClock::instance()->advance(16);
    }
}

// Each benchmark compiles its document once and keeps the component for all its repetitions,
// for the rest of the process.
void registerAll() {
    for (const Kind& kind : kinds) {
        for (int n : sizes) {
            const std::string name = std::string("Kind/") + kind.name + "/" + std::to_string(n);
            benchmark::RegisterBenchmark(name.c_str(),
                                         [&kind, n, name](benchmark::State& state) {
                                             static std::map<std::string, OvTevComponent*> made;
                                             OvTevComponent*& c = made[name];
                                             if (!c)
                                                 c = compileStyleDocument(state,
                                                                          "kinds-" + name.substr(5),
                                                                          kindDocument(kind, n))
                                                         .release();
                                             measure(state, c, n);
                                         })
                // About 1,000 controls a repetition, at least one making.
                ->Iterations(std::max(1, 1000 / n))
                ->Repetitions(3)
                ->ReportAggregatesOnly(true)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    for (int n : {100, 5000}) {
        const std::string name = "Menu items/" + std::to_string(n);
        benchmark::RegisterBenchmark(name.c_str(),
                                     [n](benchmark::State& state) {
                                         static std::map<int, OvTevComponent*> made;
                                         OvTevComponent*& c = made[n];
                                         if (!c)
                                             c = compileStyleDocument(
                                                     state, "kinds-menu-" + std::to_string(n),
                                                     menuDocument(n))
                                                     .release();
                                         measure(state, c, n);
                                     })
            ->Iterations(std::max(1, 1000 / n))
            ->Repetitions(3)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMicrosecond);
    }
    static const Kind drawn[] = {{"Button", "text: \"Button\""},
                                 {"BusyIndicator", ""},
                                 {"ProgressBar", "indeterminate: true"}};
    for (const Kind& kind : drawn) {
        const std::string name = std::string("Drawn/") + kind.name + "/" + std::to_string(compared);
        benchmark::RegisterBenchmark(name.c_str(),
                                     [&kind, name](benchmark::State& state) {
                                         static std::map<std::string, OvTevComponent*> made;
                                         OvTevComponent*& c = made[name];
                                         if (!c)
                                             c = compileStyleDocument(
                                                     state, "kinds-drawn-" + std::string(kind.name),
                                                     kindDocument(kind, compared))
                                                     .release();
                                         measure(state, c, compared, drawOneCycle);
                                     })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

const BenchFigure* find(const std::map<std::string, BenchFigure>& figures,
                        const std::string& name) {
    auto it = figures.find(name);
    return it == figures.end() ? nullptr : &it->second;
}

double heapOf(const BenchFigure* f) {
    auto it = f->counters.find("heap");
    return it == f->counters.end() ? 0 : it->second;
}

void printTable(const std::map<std::string, BenchFigure>& figures) {
    const std::string at = std::to_string(compared);
    const BenchFigure* button = find(figures, "Kind/Button/" + at);
    std::printf("\nPer control at N=%d against a Button (time goal <= 3x, Tumbler 4x; heap goal "
                "<= 3x for ProgressBar and BusyIndicator); growth: time per control at N=5000 / "
                "N=100 (goal <= 1.25x); display scale %g\n",
                compared, dpr);
    std::printf("%-22s %10s %7s %7s %10s %7s %7s %7s\n", "kind", "us/ctl", "time", "cpu", "heap KB",
                "heap", "growth", "cpu");
    int missed = 0;
    for (const Kind& kind : kinds) {
        const std::string base = std::string("Kind/") + kind.name + "/";
        const BenchFigure* f = find(figures, base + at);
        const BenchFigure* small = find(figures, base + "100");
        const BenchFigure* large = find(figures, base + "5000");
        if (!f || !button) continue;
        const double time = f->real / button->real, cpu = f->cpu / button->cpu;
        const double heap = heapOf(f) / heapOf(button);
        const double limit = std::strcmp(kind.name, "Tumbler") == 0 ? 4 : 3;
        const bool heapGoal = std::strcmp(kind.name, "ProgressBar") == 0 ||
                              std::strcmp(kind.name, "BusyIndicator") == 0;
        // Without both sizes (a filtered run) no growth is shown.
        char growth[32] = "      -       -";
        bool grew = false;
        if (small && large) {
            std::snprintf(growth, sizeof growth, "%6.2fx %6.2fx", large->real / small->real,
                          large->cpu / small->cpu);
            grew = large->real / small->real > 1.25;
        }
        const bool miss = time > limit || (heapGoal && heap > 3) || grew;
        missed += miss;
        std::printf("%-22s %10.1f %6.2fx %6.2fx %10.1f %6.2fx %s%s\n", kind.name, f->real, time,
                    cpu, heapOf(f) / 1024, heap, growth, miss ? "  MISSED" : "");
    }
    const BenchFigure* menuSmall = find(figures, "Menu items/100");
    const BenchFigure* menuLarge = find(figures, "Menu items/5000");
    if (menuSmall && menuLarge)
        std::printf("One Menu, per item: %.1f us at 100 items, %.1f us at 5000: %.2fx (goal <= "
                    "1.25x) %s; CPU time %.2fx\n",
                    menuSmall->real, menuLarge->real, menuLarge->real / menuSmall->real,
                    menuLarge->real / menuSmall->real <= 1.25 ? "met" : "MISSED",
                    menuLarge->cpu / menuSmall->cpu);
    if (const BenchFigure* drawnButton = find(figures, "Drawn/Button/" + at)) {
        for (const char* name : {"BusyIndicator", "ProgressBar"}) {
            const BenchFigure* f = find(figures, std::string("Drawn/") + name + "/" + at);
            if (!f) continue;
            const double heap = heapOf(f) / heapOf(drawnButton);
            std::printf("Drawn through one cycle, heap per control: %s%s %.1f KB, Button %.1f "
                        "KB: %.2fx (goal <= 3x) %s\n",
                        name, std::strcmp(name, "ProgressBar") == 0 ? " (indeterminate)" : "",
                        heapOf(f) / 1024, heapOf(drawnButton) / 1024, heap,
                        heap <= 3 ? "met" : "MISSED");
        }
    }
    if (button) std::printf("%d of %zu kinds miss a goal\n", missed, std::size(kinds));
}

} // namespace

int main(int argc, char** argv) {
    // Repetitions run interleaved, so that a change of the machine's load while one kind runs
    // does not decide its ratios (a later flag on the command line overrides it).
    static char interleaved[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args{argv[0], interleaved};
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--dpr=", 6) == 0) {
            char* end = nullptr;
            dpr = std::strtod(argv[i] + 6, &end);
            if (*end || !(dpr > 0)) {
                std::fprintf(stderr, "kinds_bench: --dpr takes a positive number\n");
                return 2;
            }
            continue;
        }
        args.push_back(argv[i]);
    }
    // Freed memory stays with the process: a large size does not pay for the system's pages
    // again after a smaller one gave them back (the heap in use is counted either way).
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    OvDisplay::instance()->setDevicePixelRatio(dpr);
    registerAll();
    const auto figures = benchRun(int(args.size()), args.data());
    if (!figures) return 1;
    printTable(*figures);
    benchmark::Shutdown();
    return 0;
}
