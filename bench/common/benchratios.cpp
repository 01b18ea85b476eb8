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
            BenchFigure figure{r.GetAdjustedRealTime() / per, r.GetAdjustedCPUTime() / per, {}};
            for (const auto& [name, counter] : r.counters)
                figure.counters[name] = counter.value;
            // Named without a repetition or iteration count set in code ("/repeats:5",
            // "/iterations:20"), as the ratios are.
            benchmark::BenchmarkName key = r.run_name;
            key.repetitions.clear();
            key.iterations.clear();
            const std::string name = key.str();
            if (r.run_type == Run::RT_Iteration && !medians.count(name)) times[name] = figure;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                times[name] = figure;
                medians[name] = true;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, BenchFigure> times;
    std::map<std::string, bool> medians;
};

} // namespace

std::optional<std::map<std::string, BenchFigure>> benchRun(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return std::nullopt;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return std::move(reporter.times);
}

int benchRatioMain(int argc, char** argv, const std::vector<BenchRatio>& ratios) {
    const auto times = benchRun(argc, argv);
    if (!times) return 1;
    for (const BenchRatio& r : ratios) {
        auto a = times->find(r.measured), b = times->find(r.baseline);
        if (a == times->end() || b == times->end() || b->second.real <= 0) continue;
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
