#pragma once
// T.SwipeDelegate: an item delegate that the pointer swipes aside. Its `swipe` group holds
// the swipe's `position`, from -1 (swiped fully to the left) through 0 (closed) to 1 (fully
// to the right), `complete` while the position rests at -1 or 1, `enabled`, and the
// `transition` whose first animation moves the position when the swipe opens or closes
// (without one the position jumps).
//
// Content item and background move with the position: both are shifted by position times
// the delegate's width. A press that moves horizontally swipes instead of clicking: the
// position follows the pointer (the distance over the width); released past the middle, the
// swipe completes to that side, else it closes.

#include <orva/templates/ovsornitemdelegate.h>

class OvSornTransition;
class OvSornNumberAnimation;

class OvSornSwipe : public OvObject {
    OV_OBJECT
public:
    enum Side { Left = 1, Right = -1 };
    enum Signal {
        PositionChanged,
        CompleteChanged,
        EnabledChanged,
        TransitionChanged,
        SignalCount
    };

    explicit OvSornSwipe(OvObject* parent = nullptr);

    double position() const { return m_position; }
    // Jumps to `position` (clamped to -1..1); a running move goes on from there.
    void setPosition(double position);
    bool isComplete() const { return m_complete; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    OvSornTransition* transition() const { return m_transition.data(); }
    void setTransition(OvSornTransition* transition);

    // Moves the position to `side` (Left: 1, Right: -1), or to 0, through the transition.
    void open(int side);
    void close();
    bool isMoving() const;

private:
    friend class OvSornSwipeDelegate;
    void moveTo(double target);
    void stop();
    void updateComplete();

    double m_position = 0;
    bool m_complete = false, m_enabled = true;
    OvPointer<OvSornTransition> m_transition;
    OvPointer<OvSornNumberAnimation> m_running;
    OvConnection m_finished;
};

class OvSornSwipeDelegate : public OvSornItemDelegate {
    OV_OBJECT
public:
    explicit OvSornSwipeDelegate(OvSornItem* parent = nullptr);
    ~OvSornSwipeDelegate() override;

    OvSornSwipe* swipe() const { return m_swipe; }
    bool isSwiping() const { return m_swiping; }

protected:
    void layoutItems() override;
    void pressed() override;
    void moved() override;
    void released(bool inside) override;

private:
    OvSornSwipe* m_swipe;
    double m_pressX = 0, m_pressPosition = 0;
    bool m_swiping = false;
};
