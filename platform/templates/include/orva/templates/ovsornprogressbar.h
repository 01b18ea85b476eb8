#pragma once
// T.ProgressBar: how far a task has come, `value` between `from` and `to` (held inside the
// range), as `position` 0..1; `visualPosition` is 1 - `position` while `mirrored`. An
// `indeterminate` bar tells only that the task is under way.

#include <orva/templates/ovsorncontrol.h>
#include <orva/templates/ovsornvaluerange.h>

class OvSornProgressBar : public OvSornControl {
    OV_OBJECT
public:
    enum Signal { ValueChanged, RangeChanged, PositionChanged, IndeterminateChanged, SignalCount };

    explicit OvSornProgressBar(OvSornItem* parent = nullptr);

    double from() const { return m_range.from(); }
    void setFrom(double from);
    double to() const { return m_range.to(); }
    void setTo(double to);
    double value() const { return m_range.value(); }
    void setValue(double value);
    double position() const { return m_range.position(); }
    double visualPosition() const;
    bool isIndeterminate() const { return m_indeterminate; }
    void setIndeterminate(bool indeterminate);

private:
    void notifyBar(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }
    void rangeChanged();

    OvSornValueRange m_range;
    bool m_indeterminate = false;
};
