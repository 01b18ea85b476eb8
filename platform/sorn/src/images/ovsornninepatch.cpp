#include <orva/sorn/ovsornninepatch.h>

#include <algorithm>

std::vector<OvSornNinePatchSegment>
ovSornNinePatchSegments(double sourceLength, const std::vector<OvSornStretchRun>& runs,
                        double targetLength, double fixedScale) {
    std::vector<OvSornNinePatchSegment> out;
    if (!(sourceLength > 0)) return out;
    targetLength = std::max(targetLength, 0.0);

    // The parts of the axis in order, fixed and stretched, dropping runs that lie outside.
    std::vector<OvSornNinePatchSegment> parts;
    double at = 0, stretchTotal = 0;
    for (const OvSornStretchRun& run : runs) {
        const double start = std::clamp(run.start, at, sourceLength);
        const double end = std::clamp(run.start + run.length, start, sourceLength);
        if (end <= start) continue;
        if (start > at) parts.push_back({at, start - at, 0, 0, false});
        parts.push_back({start, end - start, 0, 0, true});
        stretchTotal += end - start;
        at = end;
    }
    if (at < sourceLength) parts.push_back({at, sourceLength - at, 0, 0, false});
    if (stretchTotal == 0) {
        // Nothing marked: the whole axis stretches.
        out.push_back({0, sourceLength, 0, targetLength, true});
        return out;
    }

    const double fixedTotal = (sourceLength - stretchTotal) * fixedScale;
    const double fixedFactor =
        fixedTotal > targetLength && fixedTotal > 0 ? targetLength / fixedTotal : 1;
    const double extra = std::max(targetLength - fixedTotal, 0.0);
    double placed = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        OvSornNinePatchSegment s = parts[i];
        s.targetStart = placed;
        s.targetLength = s.stretched ? extra * s.sourceLength / stretchTotal
                                     : s.sourceLength * fixedScale * fixedFactor;
        placed += s.targetLength;
        out.push_back(s);
    }
    // Rounding leaves the last part ending exactly at the target's end.
    if (!out.empty())
        out.back().targetLength = std::max(0.0, targetLength - out.back().targetStart);
    return out;
}
