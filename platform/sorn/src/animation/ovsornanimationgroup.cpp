#include <orva/sorn/ovsornanimationgroup.h>

#include "objectlist.h"

#include <algorithm>

const OvMetaObject OvSornAnimationGroup::staticMetaObject = [] {
    using G = OvSornAnimationGroup;
    OvMetaObjectBuilder b("OvSornAnimationGroup", &OvSornAbstractAnimation::staticMetaObject);
    b.classInfo("DefaultProperty", "animations");
    b.property<G, OvTevListProperty<OvObject>, &G::animationList>("animations");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornAnimationGroup, OvSornAbstractAnimation)

OvSornAnimationGroup::OvSornAnimationGroup(OvObject* parent) : OvSornAbstractAnimation(parent) {}

void OvSornAnimationGroup::appendAnimation(OvSornAbstractAnimation* animation) {
    if (animation && animation != this) m_animations.emplace_back(animation);
}

OvTevListProperty<OvObject> OvSornAnimationGroup::animationList() const {
    auto* self = const_cast<OvSornAnimationGroup*>(this);
    return ovSornObjectList(self, &self->m_animations);
}

void OvSornAnimationGroup::cancel() {
    for (const auto& a : m_animations)
        if (a) a->cancel();
}

const OvMetaObject OvSornSequentialAnimation::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornSequentialAnimation", &OvSornAnimationGroup::staticMetaObject);
    b.classInfo("TEV.Element", "SequentialAnimation");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornSequentialAnimation, OvSornAnimationGroup)

void OvSornSequentialAnimation::onBegin(const OvSornAnimationScope& scope) {
    m_scope = scope;
    m_current = 0;
    m_begun = false;
}

double OvSornSequentialAnimation::advance(double milliseconds) {
    // Each animation begins when the one before has ended, from the values it left.
    const unsigned run = runs();
    for (; m_current < m_animations.size(); ++m_current, m_begun = false) {
        OvSornAbstractAnimation* a = m_animations[m_current].data();
        if (!a) continue;
        if (!m_begun) {
            a->begin(m_scope);
            m_begun = true;
        }
        milliseconds = a->advance(milliseconds);
        if (milliseconds < 0 || runs() != run) return -1;
    }
    return milliseconds;
}

void OvSornSequentialAnimation::cancel() {
    if (m_begun && m_current < m_animations.size())
        if (OvSornAbstractAnimation* a = m_animations[m_current].data()) a->cancel();
    m_current = m_animations.size();
}

const OvMetaObject OvSornParallelAnimation::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornParallelAnimation", &OvSornAnimationGroup::staticMetaObject);
    return b.build();
}();
OV_OBJECT_IMPL(OvSornParallelAnimation, OvSornAnimationGroup)

void OvSornParallelAnimation::onBegin(const OvSornAnimationScope& scope) {
    m_scope = scope;
    m_left.assign(m_animations.size(), -1);
    for (const auto& a : m_animations)
        if (a) a->begin(m_scope);
}

double OvSornParallelAnimation::advance(double milliseconds) {
    // Ends with the longest animation: the least time any of them leaves over.
    const unsigned run = runs();
    double left = milliseconds;
    bool running = false;
    for (std::size_t i = 0; i < m_left.size(); ++i) {
        if (m_left[i] >= 0)
            m_left[i] += milliseconds;
        else if (OvSornAbstractAnimation* a = m_animations[i].data()) {
            const double step = a->advance(milliseconds);
            if (runs() != run) return -1;
            m_left[i] = step;
        } else
            m_left[i] = milliseconds;
        if (m_left[i] < 0)
            running = true;
        else
            left = std::min(left, m_left[i]);
    }
    return running ? -1 : left;
}

void OvSornParallelAnimation::cancel() {
    for (std::size_t i = 0; i < m_animations.size() && i < m_left.size(); ++i)
        if (m_left[i] < 0 && m_animations[i]) m_animations[i]->cancel();
    m_left.clear();
}
