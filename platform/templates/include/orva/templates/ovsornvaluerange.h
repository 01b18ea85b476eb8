#pragma once
// A value between `from` and `to` (either may be the larger), held inside the range and, with
// a positive `stepSize`, snapped to whole steps from `from`; `position` is where it lies in the
// range (0..1, 0 for an empty range). The setters tell whether anything changed; NaN bounds
// and steps are ignored, a NaN value becomes `from`.

class OvSornValueRange {
public:
    double from() const { return m_from; }
    double to() const { return m_to; }
    double value() const { return m_value; }
    double stepSize() const { return m_stepSize; }
    double position() const;

    bool setFrom(double from);
    bool setTo(double to);
    bool setValue(double value);
    bool setStepSize(double step);
    // The value that a position in the range (0..1) stands for.
    double valueAt(double position) const;
    // The value `value` becomes.
    double bounded(double value) const;

private:
    double m_from = 0, m_to = 1, m_value = 0, m_stepSize = 0;
};
