#pragma once
// The scene's animations, driven by the animation clock (OvSornAnimationClock). An animation
// started on its own follows the clock; inside a group or a transition its group steps it.
// What an animation names no target or property for comes from the scope it is started with:
// the object a template hands a transition and the property changes it makes.

#include <orva/core/ovobject.h>
#include <orva/core/ovvariant.h>
#include <orva/sorn/ovsorneasing.h>

#include <optional>
#include <vector>

class OvSornAnimationClock;

struct OvSornAnimationScope {
    // A property change the animation shows: `object`'s property (absolute index) moves to `to`,
    // from `from` when given, else from its current value.
    struct Change {
        OvPointer<OvObject> object;
        int property = -1;
        std::optional<double> from;
        double to = 0;
    };
    OvPointer<OvObject> target;
    std::vector<Change> changes;
};

class OvSornAbstractAnimation : public OvObject {
    OV_OBJECT
public:
    enum Signal { RunningChanged, Finished, SignalCount };

    explicit OvSornAbstractAnimation(OvObject* parent = nullptr);
    ~OvSornAbstractAnimation() override;

    bool isRunning() const { return m_running; }
    // Runs the animation on its clock from now; an animation that takes no time ends at once.
    void start(const OvSornAnimationScope& scope = {});
    // Stops where the values are now.
    void stop();
    void setClock(OvSornAnimationClock* clock) { m_clock = clock; }

    // The steps a group or the clock drives. begin() prepares a run (targets, durations);
    // advance() moves it on by `milliseconds` and returns the time left over once the run has
    // ended, or a negative number while it goes on; cancel() ends a run before its end.
    // What a step writes may begin the animation again (a binding that changes a state):
    // advance() then stops at once, the new run having taken over.
    void begin(const OvSornAnimationScope& scope);
    virtual double advance(double milliseconds) = 0;
    virtual void cancel() {}

protected:
    virtual void onBegin(const OvSornAnimationScope& scope) = 0;
    // Counts the runs begun: a step that sees it change was overtaken by a new run.
    unsigned runs() const { return m_runs; }

private:
    void tick(double milliseconds);
    void setRunning(bool running);
    void finish();

    bool m_running = false;
    unsigned m_runs = 0;
    OvSornAnimationClock* m_clock = nullptr;
    OvConnection m_tick;
    OvSornAnimationClock* m_tickClock = nullptr; // what m_tick is connected to
};

// The properties it acts on: the objects of `target` and `targets` (a list of objects), each
// with the properties `property` and `properties` (comma-separated names). Where they name
// no object the scope's target is used, where they name no property the scope's changes.
class OvSornPropertyTargets : public OvSornAbstractAnimation {
    OV_OBJECT
public:
    enum Signal { TargetChanged, TargetsChanged, PropertyChanged, PropertiesChanged, SignalCount };

    explicit OvSornPropertyTargets(OvObject* parent = nullptr);

    OvObject* target() const { return m_target.data(); }
    void setTarget(OvObject* target);
    // Objects destroyed since they were set are dropped.
    OvList<OvVariant> targets() const;
    void setTargets(const OvList<OvVariant>& targets);
    OvString property() const { return m_property; }
    void setProperty(const OvString& property);
    OvString properties() const { return m_properties; }
    void setProperties(const OvString& properties);

protected:
    struct Channel {
        OvPointer<OvObject> object;
        int property = -1;
        std::optional<double> from, to; // from the scope's change of that property
    };
    // The number properties the scope and the settings name, each once.
    std::vector<Channel> channels(const OvSornAnimationScope& scope) const;
    // A class that acts on one property whatever `property` says (animators) names it here.
    virtual const char* fixedProperty() const { return nullptr; }

private:
    OvPointer<OvObject> m_target;
    std::vector<OvPointer<OvObject>> m_targets;
    OvString m_property, m_properties;
};

// Moves number properties from `from` to `to` in `duration` milliseconds (250 by default)
// along its `easing` curve (linear by default). Without `from` a property starts where it is,
// without `to` it moves to the value of the scope's change.
class OvSornNumberAnimation : public OvSornPropertyTargets {
    OV_OBJECT
public:
    enum Signal { DurationChanged, EasingChanged, FromChanged, ToChanged, SignalCount };

    explicit OvSornNumberAnimation(OvObject* parent = nullptr);

    int duration() const { return m_duration; }
    void setDuration(int duration);
    OvSornEasing easing() const { return m_easing; }
    void setEasing(const OvSornEasing& easing);
    double from() const { return m_from.value_or(0); }
    void setFrom(double from);
    void resetFrom();
    double to() const { return m_to.value_or(0); }
    void setTo(double to);
    void resetTo();

    // Moves property `propertyIndex` (absolute) of `target` from `from` to `to`, writing it
    // directly (past any interceptor). A move of no time writes `to` at once; one of no
    // distance runs for its duration like any other.
    void start(OvObject* target, int propertyIndex, double from, double to);
    using OvSornAbstractAnimation::start;
    // The time one property's move takes, in milliseconds.
    virtual double runDuration(double from, double to) const;

    double advance(double milliseconds) override;

protected:
    void onBegin(const OvSornAnimationScope& scope) override;

private:
    struct Move {
        OvPointer<OvObject> object;
        int property;
        double from, to, total;
    };
    int m_duration = 250;
    OvSornEasing m_easing;
    std::optional<double> m_from, m_to;
    std::vector<Move> m_moves;
    double m_elapsed = 0;
};

// A number animation whose duration follows the distance: `velocity` units per second.
class OvSornSmoothedAnimation : public OvSornNumberAnimation {
    OV_OBJECT
public:
    enum Signal { VelocityChanged, SignalCount };
    explicit OvSornSmoothedAnimation(OvObject* parent = nullptr);

    double velocity() const { return m_velocity; }
    void setVelocity(double velocity);
    // Distance over velocity; with no positive velocity, the animation's `duration`.
    double runDuration(double from, double to) const override;

private:
    double m_velocity = 200;
};

// Number animations of one property: `opacity` and `x` of their target.
class OvSornOpacityAnimator : public OvSornNumberAnimation {
    OV_OBJECT
public:
    explicit OvSornOpacityAnimator(OvObject* parent = nullptr) : OvSornNumberAnimation(parent) {}

protected:
    const char* fixedProperty() const override { return "opacity"; }
};

class OvSornXAnimator : public OvSornNumberAnimation {
    OV_OBJECT
public:
    explicit OvSornXAnimator(OvObject* parent = nullptr) : OvSornNumberAnimation(parent) {}

protected:
    const char* fixedProperty() const override { return "x"; }
};

// Writes `value` (or the value of the scope's change) to its properties at once.
class OvSornPropertyAction : public OvSornPropertyTargets {
    OV_OBJECT
public:
    enum Signal { ValueChanged, SignalCount };
    explicit OvSornPropertyAction(OvObject* parent = nullptr);

    OvVariant value() const { return m_value; }
    void setValue(const OvVariant& value);

    double advance(double milliseconds) override;

protected:
    void onBegin(const OvSornAnimationScope& scope) override;

private:
    OvVariant m_value;
    std::vector<Channel> m_channels;
};

// Waits `duration` milliseconds (250 by default).
class OvSornPauseAnimation : public OvSornAbstractAnimation {
    OV_OBJECT
public:
    enum Signal { DurationChanged, SignalCount };
    explicit OvSornPauseAnimation(OvObject* parent = nullptr);

    int duration() const { return m_duration; }
    void setDuration(int duration);

    double advance(double milliseconds) override;

protected:
    void onBegin(const OvSornAnimationScope&) override { m_elapsed = 0; }

private:
    int m_duration = 250;
    double m_elapsed = 0;
};
