#pragma once
// T.DelayButton: a button that activates once held down for `delay` milliseconds. While it is
// held, `progress` runs to 1 through the `transition`'s first animation; released early, it
// runs back to 0 through the same animation. The animation's duration is read when each run
// starts, so a style can bind it to `pressed` and `progress`; without a transition a run takes
// `delay` times the distance. Time is the scene's animation clock.
//
// Reaching 1 while pressed checks the button and emits `activated`; the bar then stays full.
// Pressing a checked button unchecks it and starts again from 0.

#include <orva/templates/ovsornbutton.h>

class OvSornTransition;
class OvSornNumberAnimation;

class OvSornDelayButton : public OvSornButton {
    OV_OBJECT
public:
    enum Signal { DelayChanged, ProgressChanged, TransitionChanged, Activated, SignalCount };

    explicit OvSornDelayButton(OvSornItem* parent = nullptr);
    ~OvSornDelayButton() override;

    int delay() const { return m_delay; }
    void setDelay(int delay);
    double progress() const { return m_progress; }
    void setProgress(double progress);
    OvSornTransition* transition() const { return m_transition.data(); }
    void setTransition(OvSornTransition* transition);

protected:
    void pressed() override;
    void released(bool inside) override;

private:
    void runTo(double target);
    OvSornNumberAnimation* animation();

    int m_delay = 300;
    double m_progress = 0;
    OvPointer<OvSornTransition> m_transition;
    OvSornNumberAnimation* m_fallback = nullptr;
    OvPointer<OvSornNumberAnimation> m_running;
};
