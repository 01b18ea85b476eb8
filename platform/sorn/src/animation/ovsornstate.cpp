#include <orva/sorn/ovsornstate.h>

#include <orva/sorn/ovsorntransition.h>

#include "objectlist.h"

const OvMetaObject OvSornState::staticMetaObject = [] {
    using S = OvSornState;
    OvMetaObjectBuilder b("OvSornState", &OvObject::staticMetaObject);
    b.classInfo("TEV.Element", "State");
    b.signal("nameChanged");
    b.signal("whenChanged");
    b.property<S, OvString, &S::name>("name", &S::setName, "nameChanged");
    b.property<S, bool, &S::when>("when", &S::setWhen, "whenChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornState, OvObject)

OvSornState::OvSornState(OvObject* parent) : OvObject(parent) {}

void OvSornState::setName(const OvString& name) {
    if (name == m_name) return;
    m_name = name;
    OvMetaObject::activate(this, &staticMetaObject, NameChanged, nullptr);
}

void OvSornState::setWhen(bool when) {
    if (when == m_when) return;
    m_when = when;
    OvMetaObject::activate(this, &staticMetaObject, WhenChanged, nullptr);
}

void OvSornState::componentComplete() {
    m_settingUp = false;
    if (OvSornStateGroup* group = m_group.data()) group->update();
}

const OvMetaObject OvSornStateGroup::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornStateGroup", &OvObject::staticMetaObject);
    return b.build();
}();
OV_OBJECT_IMPL(OvSornStateGroup, OvObject)

OvSornStateGroup::OvSornStateGroup(std::function<void()> changed) : m_changed(std::move(changed)) {}

OvSornStateGroup::~OvSornStateGroup() {
    if (OvSornTransition* t = m_running.data()) t->stop();
}

void OvSornStateGroup::added(OvObject* owner, OvSornState* state) {
    auto* group = static_cast<OvSornStateGroup*>(owner);
    state->m_group = group;
    for (int signal : {OvSornState::NameChanged, OvSornState::WhenChanged})
        OvObject::connect(state, OvSornState::staticMetaObject.methodOffset() + signal, group,
                          [group](void**) { group->update(); });
    group->update();
}

OvTevListProperty<OvObject> OvSornStateGroup::stateList() {
    return ovSornObjectList<OvSornState, &OvSornStateGroup::added>(this, &m_states);
}

OvTevListProperty<OvObject> OvSornStateGroup::transitionList() {
    return ovSornObjectList(this, &m_transitions);
}

void OvSornStateGroup::update() {
    for (const auto& s : m_states)
        if (s && s->isSettingUp()) return;
    for (const auto& s : m_states) {
        if (s && s->when()) {
            enter(s->name(), true);
            return;
        }
    }
    if (m_byWhen) enter(OvString(""), false);
}

void OvSornStateGroup::setState(const OvString& name) {
    if (name.isEmpty()) {
        enter(OvString(""), false);
        return;
    }
    for (const auto& s : m_states) {
        if (s && s->name() == name) {
            enter(name, false);
            return;
        }
    }
}

void OvSornStateGroup::enter(const OvString& name, bool byWhen) {
    m_byWhen = byWhen;
    if (name == m_state) return;
    const OvString previous = m_state;
    m_state = name;
    if (OvSornTransition* running = m_running.data()) running->stop();
    m_running = nullptr;
    for (const auto& t : m_transitions) {
        if (t && t->matches(previous, name)) {
            m_running = t.data();
            t->start();
            break;
        }
    }
    if (m_changed) m_changed();
}
