#pragma once
// Animations made of animations (the default property `animations`): a SequentialAnimation
// runs them one after another, the time one leaves over going to the next; a parallel group
// runs them side by side until the longest ends (a Transition's list runs so).

#include <orva/sorn/ovsornanimation.h>
#include <orva/tev/ovtevlistproperty.h>

class OvSornAnimationGroup : public OvSornAbstractAnimation {
    OV_OBJECT
public:
    explicit OvSornAnimationGroup(OvObject* parent = nullptr);

    const std::vector<OvPointer<OvSornAbstractAnimation>>& animations() const {
        return m_animations;
    }
    void appendAnimation(OvSornAbstractAnimation* animation);
    OvTevListProperty<OvObject> animationList() const;

    void cancel() override;

protected:
    std::vector<OvPointer<OvSornAbstractAnimation>> m_animations;
    OvSornAnimationScope m_scope;
};

class OvSornSequentialAnimation : public OvSornAnimationGroup {
    OV_OBJECT
public:
    explicit OvSornSequentialAnimation(OvObject* parent = nullptr) : OvSornAnimationGroup(parent) {}

    double advance(double milliseconds) override;
    void cancel() override;

protected:
    void onBegin(const OvSornAnimationScope& scope) override;

private:
    std::size_t m_current = 0;
    bool m_begun = false; // whether the current animation has begun
};

class OvSornParallelAnimation : public OvSornAnimationGroup {
    OV_OBJECT
public:
    explicit OvSornParallelAnimation(OvObject* parent = nullptr) : OvSornAnimationGroup(parent) {}

    double advance(double milliseconds) override;
    void cancel() override;

protected:
    void onBegin(const OvSornAnimationScope& scope) override;

private:
    // Time left over by each animation that has ended; negative while it runs.
    std::vector<double> m_left;
};
