#pragma once
// A Behavior sits on a property (`Behavior on x { ... }`) and animates every value written to it
// while `enabled`. Values written while the engine is still setting up the behaviour's document
// (between classBegin() and componentComplete()) are written at once: a document settles
// without animating.

#include <orva/sorn/ovsornanimation.h>
#include <orva/tev/ovtevparserstatus.h>
#include <orva/tev/ovtevpropertyvalueinterceptor.h>

class OvSornBehavior : public OvObject,
                       public OvTevPropertyValueInterceptor,
                       public OvTevParserStatus {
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
