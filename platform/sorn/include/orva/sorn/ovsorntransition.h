#pragma once
// A Transition holds the animations that show a change: an item's change of state from a state
// that `from` names to one that `to` names ("" or "*": any), or a change a template makes
// (a swipe, a drawer opening, a page pushed). Its animations run side by side.

#include <orva/sorn/ovsornanimationgroup.h>

class OvSornTransition : public OvObject {
    OV_OBJECT
public:
    enum Signal { FromChanged, ToChanged, RunningChanged, SignalCount };

    explicit OvSornTransition(OvObject* parent = nullptr);
    ~OvSornTransition() override;

    OvString from() const { return m_from; }
    void setFrom(const OvString& from);
    OvString to() const { return m_to; }
    void setTo(const OvString& to);
    // Whether it serves a change from state `from` to state `to`.
    bool matches(const OvString& from, const OvString& to) const;

    const std::vector<OvPointer<OvSornAbstractAnimation>>& animations() const {
        return m_group.animations();
    }
    void appendAnimation(OvSornAbstractAnimation* animation) { m_group.appendAnimation(animation); }
    OvTevListProperty<OvObject> animationList() const { return m_group.animationList(); }
    // The first number animation, or null.
    OvSornNumberAnimation* firstAnimation() const;

    // Runs every animation on the clock; `scope` supplies what they name no target or
    // property for. A running transition starts again from the values it has reached.
    void start(const OvSornAnimationScope& scope = {});
    void stop();
    bool isRunning() const { return m_group.isRunning(); }

private:
    OvString m_from = "*", m_to = "*";
    OvSornParallelAnimation m_group;
};
