#pragma once
// A benchmark main that prints, after the run, each measured figure against its baseline of the
// same run, by real and by CPU time. A benchmark that sets the counter "per" has its times
// divided by it (time per item).

#include <string>
#include <vector>

struct BenchRatio {
    std::string label;
    std::string measured; // benchmark names as reported, with their arguments ("BM_Create/100")
    std::string baseline;
    double goal; // the largest acceptable measured/baseline; 0: a figure for reference only
};

int benchRatioMain(int argc, char** argv, const std::vector<BenchRatio>& ratios);
