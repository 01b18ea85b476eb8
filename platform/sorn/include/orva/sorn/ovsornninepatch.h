#pragma once
// Nine-patch geometry: how the runs of one axis of a picture map onto a target length.

#include <vector>

struct OvSornStretchRun {
    double start = 0; // in source pixels
    double length = 0;
};

struct OvSornNinePatchSegment {
    double sourceStart = 0;
    double sourceLength = 0;
    double targetStart = 0;
    double targetLength = 0;
    bool stretched = false;

    friend bool operator==(const OvSornNinePatchSegment&, const OvSornNinePatchSegment&) = default;
};

// Splits [0, sourceLength) into fixed parts and the stretch runs (sorted, inside the source,
// not overlapping) and places them along [0, targetLength). Fixed parts keep their length
// times `fixedScale` (the ratio of target to source pixels); the runs share what remains in
// proportion to their lengths. When even the fixed parts do not fit, everything shrinks
// evenly and the runs get nothing. Without runs the whole axis stretches.
std::vector<OvSornNinePatchSegment>
ovSornNinePatchSegments(double sourceLength, const std::vector<OvSornStretchRun>& runs,
                        double targetLength, double fixedScale = 1);
