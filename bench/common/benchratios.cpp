#include "benchratios.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

// Keeps each benchmark's real and CPU time per iteration (the median of repetitions when there
// are some).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            double per = 1;
            if (auto p = r.counters.find("per"); p != r.counters.end() && p->second.value > 0)
                per = p->second.value;
            const Times time{r.GetAdjustedRealTime() / per, r.GetAdjustedCPUTime() / per};
            // Named without a repetition count set in code ("/repeats:5"), as the ratios are.
            benchmark::BenchmarkName key = r.run_name;
            key.repetitions.clear();
            const std::string name = key.str();
            if (r.run_type == Run::RT_Iteration && !medians.count(name)) times[name] = time;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                times[name] = time;
                medians[name] = true;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    struct Times {
        double real;
        double cpu;
    };
    std::map<std::string, Times> times;
    std::map<std::string, bool> medians;
};

} // namespace

int benchRatioMain(int argc, char** argv, const std::vector<BenchRatio>& ratios) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const BenchRatio& r : ratios) {
        auto a = reporter.times.find(r.measured), b = reporter.times.find(r.baseline);
        if (a == reporter.times.end() || b == reporter.times.end() || b->second.real <= 0) continue;
        const double ratio = a->second.real / b->second.real;
        // The CPU-time ratio too: on a loaded machine it varies less than the real one.
        const double cpu = b->second.cpu > 0 ? a->second.cpu / b->second.cpu : 0;
        if (r.goal <= 0)
            std::printf("%s: %.2fx (for reference); CPU time %.2fx\n", r.label.c_str(), ratio, cpu);
        else
            std::printf("%s: %.2fx (goal <= %gx) %s; CPU time %.2fx\n", r.label.c_str(), ratio,
                        r.goal, ratio <= r.goal ? "met" : "MISSED", cpu);
    }
    benchmark::Shutdown();
    return 0;
}
