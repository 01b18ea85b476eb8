#include <orva/sorn/ovsorntransition.h>

const OvMetaObject OvSornTransition::staticMetaObject = [] {
    using T = OvSornTransition;
    OvMetaObjectBuilder b("OvSornTransition", &OvObject::staticMetaObject);
    b.classInfo("TEV.Element", "Transition");
    b.classInfo("DefaultProperty", "animations");
    for (const char* s : {"fromChanged", "toChanged", "runningChanged"})
        b.signal(s);
    b.property<T, OvString, &T::from>("from", &T::setFrom, "fromChanged");
    b.property<T, OvString, &T::to>("to", &T::setTo, "toChanged");
    b.property<T, bool, &T::isRunning>("running", nullptr, "runningChanged");
    b.property<T, OvTevListProperty<OvObject>, &T::animationList>("animations");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornTransition, OvObject)

OvSornTransition::OvSornTransition(OvObject* parent) : OvObject(parent) {
    OvObject::connect(&m_group,
                      OvSornAbstractAnimation::staticMetaObject.methodOffset() +
                          OvSornAbstractAnimation::RunningChanged,
                      this, [this](void**) {
                          OvMetaObject::activate(this, &staticMetaObject, RunningChanged, nullptr);
                      });
}

OvSornTransition::~OvSornTransition() {
    m_group.stop();
}

void OvSornTransition::setFrom(const OvString& from) {
    if (from == m_from) return;
    m_from = from;
    OvMetaObject::activate(this, &staticMetaObject, FromChanged, nullptr);
}

void OvSornTransition::setTo(const OvString& to) {
    if (to == m_to) return;
    m_to = to;
    OvMetaObject::activate(this, &staticMetaObject, ToChanged, nullptr);
}

bool OvSornTransition::matches(const OvString& from, const OvString& to) const {
    auto serves = [](const OvString& pattern, const OvString& state) {
        return pattern.isEmpty() || pattern == OvString("*") || pattern == state;
    };
    return serves(m_from, from) && serves(m_to, to);
}

OvSornNumberAnimation* OvSornTransition::firstAnimation() const {
    for (const auto& a : animations())
        if (auto* number = ovobject_cast<OvSornNumberAnimation*>(a.data())) return number;
    return nullptr;
}

void OvSornTransition::start(const OvSornAnimationScope& scope) {
    m_group.start(scope);
}

void OvSornTransition::stop() {
    m_group.stop();
}
