#pragma once
// A benchmark main that prints, after the run, each measured figure against its baseline of the
// same run, by real and by CPU time. A benchmark that sets the counter "per" has its times
// divided by it (time per item).

#include <map>
#include <optional>
#include <string>
#include <vector>

struct BenchRatio {
    std::string label;
    std::string measured; // benchmark names as reported, with their arguments ("BM_Create/100")
    std::string baseline;
    double goal; // the largest acceptable measured/baseline; 0: a figure for reference only
};

int benchRatioMain(int argc, char** argv, const std::vector<BenchRatio>& ratios);

// What one benchmark gave: its times per iteration (per item with the counter "per"), the median
// of repetitions when there are some, and its counters.
struct BenchFigure {
    double real = 0;
    double cpu = 0;
    std::map<std::string, double> counters;
};
// Runs the benchmarks the command line selects and returns their figures by name; nullopt for an
// unknown argument. The caller calls benchmark::Shutdown() when done.
std::optional<std::map<std::string, BenchFigure>> benchRun(int argc, char** argv);
