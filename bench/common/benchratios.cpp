#include "benchratios.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

// Keeps each benchmark's time per iteration (the median of repetitions when there are some).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            double time = r.GetAdjustedRealTime();
            if (auto per = r.counters.find("per"); per != r.counters.end() && per->second.value > 0)
                time /= per->second.value;
            const std::string name = r.run_name.str();
            if (r.run_type == Run::RT_Iteration && !medians.count(name)) times[name] = time;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                times[name] = time;
                medians[name] = true;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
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
        if (a == reporter.times.end() || b == reporter.times.end() || b->second <= 0) continue;
        const double ratio = a->second / b->second;
        std::printf("%s: %.2fx (goal <= %gx) %s\n", r.label.c_str(), ratio, r.goal,
                    ratio <= r.goal ? "met" : "MISSED");
    }
    benchmark::Shutdown();
    return 0;
}
