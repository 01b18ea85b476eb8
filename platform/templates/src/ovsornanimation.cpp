/*
 * Drives a numeric property from one value to another over time, and lets such runs be declared in
 * the language. start() writes the first value and connects tick() to a clock; a tick adds its
 * milliseconds to m_elapsed and writes an eased value, until the total is reached, the end value
 * is written and Finished goes out. The smoothed variant changes how long a run takes by
 * overriding runDuration(). A behavior receives values meant for its target property and turns
 * them into runs from the present value, or writes them directly. A transition holds a list of
 * animations and runs none itself.
 */
#include <orva/templates/ovsornanimation.h>

#include <orva/sorn/ovsornanimationclock.h>

#include <cmath>

// ---------------------------------------------------------------------------------------------
// NumberAnimation

const OvMetaObject OvSornNumberAnimation::staticMetaObject = [] {
    using A = OvSornNumberAnimation;
    OvMetaObjectBuilder b("OvSornNumberAnimation", &OvObject::staticMetaObject);
    b.classInfo("TEV.Element", "NumberAnimation");
    b.signal("durationChanged");
    b.signal("runningChanged");
    b.signal("finished");
    b.signal("easingChanged");
    b.property<A, int>("duration", &A::duration, &A::setDuration, "durationChanged");
    b.property<A, OvSornEasing>("easing", &A::easing, &A::setEasing, "easingChanged");
    b.property<A, bool>("running", &A::isRunning, nullptr, "runningChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornNumberAnimation, OvObject)

OvSornNumberAnimation::OvSornNumberAnimation(OvObject* parent) : OvObject(parent) {}

OvSornNumberAnimation::~OvSornNumberAnimation()
{
    // The tick handler captures this, so the clock must let go of it before the object is gone.
    if (m_tick) OvObject::disconnect(m_tick);
}

// A run under way keeps its length, because start() has fixed m_total; the new duration counts
// from the next start().
void OvSornNumberAnimation::setDuration(int duration)
{
    if (duration == m_duration) return;
    m_duration = duration;
    OvMetaObject::activate(this, &staticMetaObject, DurationChanged, nullptr);
}

// Unlike the duration, the easing is read at each tick, so a change in the middle of a run takes
// hold at once and may make the value jump.
void OvSornNumberAnimation::setEasing(const OvSornEasing& easing)
{
    if (easing == m_easing) return;
    m_easing = easing;
    OvMetaObject::activate(this, &staticMetaObject, EasingChanged, nullptr);
}

// A negative duration counts as 0 ms, which start() treats as a jump straight to the end value.
// The distance plays no part here; the parameters are there for overrides.
double OvSornNumberAnimation::runDuration(double, double) const
{
    return std::max(0, m_duration);
}

// Records and announces the state, no more: start() and stop() make and drop the clock connection
// that has to go with it.
void OvSornNumberAnimation::setRunning(bool running)
{
    if (running == m_running) return;
    m_running = running;
    OvMetaObject::activate(this, &staticMetaObject, RunningChanged, nullptr);
}

void OvSornNumberAnimation::start(OvObject* target, int propertyIndex, double from, double to)
{
    // A run in progress is cut off here without Finished, and its connection is dropped before
    // m_tick is overwritten below.
    stop();
    m_target = target;
    m_property = propertyIndex;
    m_from = from;
    m_to = to;
    m_elapsed = 0;
    m_total = runDuration(from, to);
    // Written as a negated comparison so that a NaN total, which fails every comparison, lands
    // here too. With no time to spend or no distance to cover, the end value is written at once
    // and Finished is still emitted, so callers can rely on it; running does not turn true.
    if (!(m_total > 0) || !std::isfinite(m_total) || from == to) {
        write(to);
        OvMetaObject::activate(this, &staticMetaObject, Finished, nullptr);
        return;
    }
    // Written before the clock is connected, so the property shows the start value until the first
    // tick instead of its old one.
    write(from);
    // A clock given to this object goes before the common one.
    OvSornAnimationClock* clock = m_clock ? m_clock : OvSornAnimationClock::instance();
    // The method count of OvObject is also the index of the first method that a class derived
    // directly from it adds, here the clock's signal. argv[0] is kept for a return value, so the
    // milliseconds are in argv[1].
    m_tick = OvObject::connect(clock, OvObject::staticMetaObject.methodCount(), this,
                               [this](void** argv) { tick(*static_cast<double*>(argv[1])); });
    setRunning(true);
}

// The property stays at the value last written, and Finished is not emitted. Resetting the handle
// lets a further stop() find nothing to disconnect.
void OvSornNumberAnimation::stop()
{
    if (m_tick) OvObject::disconnect(m_tick);
    m_tick = OvConnection();
    setRunning(false);
}

void OvSornNumberAnimation::tick(double milliseconds)
{
    if (!m_running) return;
    m_elapsed += milliseconds;
    // stop() comes first, so a Finished handler already sees running as false and can start a new
    // run that nothing here then stops. The end value is written itself, not computed from the
    // curve, so passing the total leaves no error: with a total of 250 and ticks of 16, the
    // sixteenth brings 256 and writes m_to.
    if (m_elapsed >= m_total) {
        stop();
        write(m_to);
        OvMetaObject::activate(this, &staticMetaObject, Finished, nullptr);
        return;
    }
    // From 10 to 30, a curve value of 0.5 gives 20. A curve that goes above 1 carries the value
    // past m_to for a while.
    write(m_from + (m_to - m_from) * m_easing.valueAt(m_elapsed / m_total));
}

// A run whose target has gone keeps ticking without writing and still ends with Finished. The
// value is handed over as the address of a double, so callers of start() must name a property of
// that type, as OvSornBehavior::write() makes sure of.
void OvSornNumberAnimation::write(double value)
{
    OvObject* target = m_target.data();
    if (!target || m_property < 0) return;
    OvMetaObject::writeProperty(target, m_property, &value);
}

// ---------------------------------------------------------------------------------------------
// SmoothedAnimation

const OvMetaObject OvSornSmoothedAnimation::staticMetaObject = [] {
    using A = OvSornSmoothedAnimation;
    OvMetaObjectBuilder b("OvSornSmoothedAnimation", &OvSornNumberAnimation::staticMetaObject);
    b.classInfo("TEV.Element", "SmoothedAnimation");
    b.signal("velocityChanged");
    b.property<A, double>("velocity", &A::velocity, &A::setVelocity, "velocityChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornSmoothedAnimation, OvSornNumberAnimation)

OvSornSmoothedAnimation::OvSornSmoothedAnimation(OvObject* parent) : OvSornNumberAnimation(parent)
{
    // The base runDuration() makes 0 of this, so a run with neither a positive velocity nor a
    // duration of its own jumps to the end.
    setDuration(-1);
}

void OvSornSmoothedAnimation::setVelocity(double velocity)
{
    if (velocity == m_velocity) return;
    m_velocity = velocity;
    OvMetaObject::activate(this, &staticMetaObject, VelocityChanged, nullptr);
}

// A positive velocity is in units per second and overrides the duration: from 0 to 50 at 200 takes
// 250 ms. Zero or a negative velocity falls back to the duration. start() asks once per run, so a
// velocity set during a run counts from the next one.
double OvSornSmoothedAnimation::runDuration(double from, double to) const
{
    if (m_velocity > 0) return std::abs(to - from) / m_velocity * 1000.0;
    return OvSornNumberAnimation::runDuration(from, to);
}

// ---------------------------------------------------------------------------------------------
// Transition

namespace {

// The cast relies on animationList() having stored a transition in list->object. The list accepts
// plain objects, so one that is not a number animation is dropped here without notice.
void appendTo(OvTevListProperty<OvObject>* list, OvObject* object)
{
    auto* t = static_cast<OvSornTransition*>(list->object);
    if (auto* a = ovobject_cast<OvSornNumberAnimation*>(object)) t->appendAnimation(a);
}

ovsizetype countOf(OvTevListProperty<OvObject>* list)
{
    return ovsizetype(static_cast<OvSornTransition*>(list->object)->animations().size());
}

// The index is checked for being negative before it is converted, since the conversion would turn
// -1 into a huge unsigned number. An index out of range gives null.
OvObject* at(OvTevListProperty<OvObject>* list, ovsizetype i)
{
    const auto& all = static_cast<OvSornTransition*>(list->object)->animations();
    return i >= 0 && std::size_t(i) < all.size() ? all[std::size_t(i)].data() : nullptr;
}

} // namespace

const OvMetaObject OvSornTransition::staticMetaObject = [] {
    using T = OvSornTransition;
    OvMetaObjectBuilder b("OvSornTransition", &OvObject::staticMetaObject);
    b.classInfo("TEV.Element", "Transition");
    b.classInfo("DefaultProperty", "animations");
    b.property<T, OvTevListProperty<OvObject>>("animations", &T::animationList);
    return b.build();
}();
OV_OBJECT_IMPL(OvSornTransition, OvObject)

OvSornTransition::OvSornTransition(OvObject* parent) : OvObject(parent) {}

void OvSornTransition::appendAnimation(OvSornNumberAnimation* animation)
{
    if (animation) m_animations.emplace_back(animation);
}

// Entries can turn null while they stay in the list, so the first one still there is returned, or
// null when none is left.
OvSornNumberAnimation* OvSornTransition::firstAnimation() const
{
    for (const auto& a : m_animations)
        if (a) return a.data();
    return nullptr;
}

// The result is a view and not a copy: it carries this object and three callbacks, so what is
// appended through it ends up in the transition. The getter is const, hence the cast for
// appendTo(), which changes the object.
OvTevListProperty<OvObject> OvSornTransition::animationList() const
{
    OvTevListProperty<OvObject> list;
    list.object = const_cast<OvSornTransition*>(this);
    list.append = &appendTo;
    list.count = &countOf;
    list.at = &at;
    return list;
}

// ---------------------------------------------------------------------------------------------
// Behavior

const OvMetaObject OvSornBehavior::staticMetaObject = [] {
    using B = OvSornBehavior;
    OvMetaObjectBuilder b("OvSornBehavior", &OvObject::staticMetaObject);
    b.classInfo("TEV.Element", "Behavior");
    b.classInfo("DefaultProperty", "animation");
    b.signal("enabledChanged");
    b.signal("animationChanged");
    b.property<B, bool>("enabled", &B::isEnabled, &B::setEnabled, "enabledChanged");
    b.property<B, OvSornNumberAnimation*>("animation", &B::animation, &B::setAnimation, "animationChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornBehavior, OvObject)

OvSornBehavior::OvSornBehavior(OvObject* parent) : OvObject(parent) {}

void OvSornBehavior::setEnabled(bool enabled)
{
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    OvMetaObject::activate(this, &staticMetaObject, EnabledChanged, nullptr);
}

void OvSornBehavior::setAnimation(OvSornNumberAnimation* animation)
{
    if (animation == m_animation.data()) return;
    m_animation = animation;
    OvMetaObject::activate(this, &staticMetaObject, AnimationChanged, nullptr);
}

// Has to come before write(), which ignores values while there is no target or the index is
// negative.
void OvSornBehavior::setTarget(OvObject* object, int propertyIndex)
{
    m_target = object;
    m_property = propertyIndex;
}

void OvSornBehavior::write(const OvVariant& value)
{
    OvObject* target = m_target.data();
    if (!target || m_property < 0) return;
    OvSornNumberAnimation* animation = m_animation.data();
    bool ok = false;
    const double to = value.toDouble(&ok);
    const bool number = target->metaObject()->propertyType(m_property) == OvMetaType::fromType<double>();
    // The first value passes straight through, since there is no earlier one to move from; so do
    // values during set-up, with the behavior disabled or without an animation. The rest need a
    // value that converts to a number and a property that is a double, because the run reads and
    // writes doubles: an int property changes at once.
    if (!m_hasValue || m_settingUp || !m_enabled || !animation || !ok || !number) {
        m_hasValue = true;
        // A run still going would write over the new value at its next tick.
        if (animation) animation->stop();
        OvMetaObject::writeProperty(target, m_property, value.constData());
        return;
    }
    // Starting from what the property holds now lets a new value redirect a run without a jump:
    // one from 0 to 100 that has reached 40 and is sent back to 0 starts again at 40.
    double from = 0;
    OvMetaObject::readProperty(target, m_property, &from);
    animation->start(target, m_property, from, to);
}
