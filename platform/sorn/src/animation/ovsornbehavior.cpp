#include <orva/sorn/ovsornbehavior.h>

const OvMetaObject OvSornBehavior::staticMetaObject = [] {
    using B = OvSornBehavior;
    OvMetaObjectBuilder b("OvSornBehavior", &OvObject::staticMetaObject);
    b.classInfo("TEV.Element", "Behavior");
    b.classInfo("DefaultProperty", "animation");
    b.signal("enabledChanged");
    b.signal("animationChanged");
    b.property<B, bool, &B::isEnabled>("enabled", &B::setEnabled, "enabledChanged");
    b.property<B, OvSornNumberAnimation*, &B::animation>("animation", &B::setAnimation,
                                                         "animationChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornBehavior, OvObject)

OvSornBehavior::OvSornBehavior(OvObject* parent) : OvObject(parent) {}

void OvSornBehavior::setEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    OvMetaObject::activate(this, &staticMetaObject, EnabledChanged, nullptr);
}

void OvSornBehavior::setAnimation(OvSornNumberAnimation* animation) {
    if (animation == m_animation.data()) return;
    m_animation = animation;
    OvMetaObject::activate(this, &staticMetaObject, AnimationChanged, nullptr);
}

void OvSornBehavior::setTarget(OvObject* object, int propertyIndex) {
    m_target = object;
    m_property = propertyIndex;
}

void OvSornBehavior::write(const OvVariant& value) {
    OvObject* target = m_target.data();
    if (!target || m_property < 0) return;
    OvSornNumberAnimation* animation = m_animation.data();
    bool ok = false;
    const double to = value.toDouble(&ok);
    const bool number =
        target->metaObject()->propertyType(m_property) == OvMetaType::fromType<double>();
    if (!m_hasValue || m_settingUp || !m_enabled || !animation || !ok || !number) {
        m_hasValue = true;
        if (animation) animation->stop();
        OvMetaObject::writeProperty(target, m_property, value.constData());
        return;
    }
    double from = 0;
    OvMetaObject::readProperty(target, m_property, &from);
    animation->start(target, m_property, from, to);
}
