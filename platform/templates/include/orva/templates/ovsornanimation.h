#pragma once
// The scene's animations, driven by the animation clock (OvSornAnimationClock): a
// NumberAnimation moves a number property of its target from `from` to `to` in `duration`
// milliseconds along its `easing` curve (linear by default); a SmoothedAnimation does the same
// at `velocity` units per second (its duration follows the distance). A Behavior sits on a
// property and animates every value written to it while `enabled`; a Transition holds the
// animations a template runs on a change of its own state.

#include <orva/core/ovobject.h>
#include <orva/templates/ovsorneasing.h>
#include <orva/tev/ovtevlistproperty.h>
#include <orva/tev/ovtevparserstatus.h>
#include <orva/tev/ovtevpropertyvalueinterceptor.h>

class OvSornAnimationClock;

class OvSornNumberAnimation : public OvObject {
    OV_OBJECT
public:
    enum Signal { DurationChanged, RunningChanged, Finished, EasingChanged, SignalCount };

    explicit OvSornNumberAnimation(OvObject* parent = nullptr);
    ~OvSornNumberAnimation() override;

    int duration() const { return m_duration; }
    void setDuration(int duration);
    bool isRunning() const { return m_running; }
    OvSornEasing easing() const { return m_easing; }
    void setEasing(const OvSornEasing& easing);

    // Starts moving property `propertyIndex` (absolute) of `target` from `from` to `to`,
    // writing it directly (past any interceptor). A zero duration writes `to` at once.
    void start(OvObject* target, int propertyIndex, double from, double to);
    // Stops where the value is now.
    void stop();
    // The time the running animation takes in all, in milliseconds.
    virtual double runDuration(double from, double to) const;

    void setClock(OvSornAnimationClock* clock) { m_clock = clock; }

private:
    void tick(double milliseconds);
    void write(double value);
    void setRunning(bool running);

    int m_duration = 250;
    OvSornEasing m_easing;
    bool m_running = false;
    OvPointer<OvObject> m_target;
    int m_property = -1;
    double m_from = 0, m_to = 0, m_total = 0, m_elapsed = 0;
    OvSornAnimationClock* m_clock = nullptr;
    OvConnection m_tick;
};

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

class OvSornTransition : public OvObject {
    OV_OBJECT
public:
    explicit OvSornTransition(OvObject* parent = nullptr);

    const std::vector<OvPointer<OvSornNumberAnimation>>& animations() const { return m_animations; }
    void appendAnimation(OvSornNumberAnimation* animation);
    // The first animation, or null.
    OvSornNumberAnimation* firstAnimation() const;
    OvTevListProperty<OvObject> animationList() const;

private:
    std::vector<OvPointer<OvSornNumberAnimation>> m_animations;
};

// Values written while the engine is still setting up the behaviour's document (between
// classBegin() and componentComplete()) are written at once: a document settles without
// animating.
class OvSornBehavior : public OvObject, public OvTevPropertyValueInterceptor, public OvTevParserStatus {
    OV_OBJECT
public:
    enum Signal { EnabledChanged, AnimationChanged, SignalCount };
    explicit OvSornBehavior(OvObject* parent = nullptr);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    OvSornNumberAnimation* animation() const { return m_animation.data(); }
    void setAnimation(OvSornNumberAnimation* animation);

    void setTarget(OvObject* object, int propertyIndex) override;
    // The first value is written at once; later ones animate from the current value while
    // the behaviour is enabled, and are written at once otherwise (stopping a running move).
    void write(const OvVariant& value) override;

    void classBegin() override { m_settingUp = true; }
    void componentComplete() override { m_settingUp = false; }

private:
    bool m_enabled = true;
    bool m_hasValue = false;
    bool m_settingUp = false;
    OvPointer<OvSornNumberAnimation> m_animation;
    OvPointer<OvObject> m_target;
    int m_property = -1;
};
