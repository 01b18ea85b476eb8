#include <orva/sorn/ovsornanimation.h>

#include <orva/sorn/ovsornanimationclock.h>

#include <algorithm>
#include <cmath>

namespace {

bool isNumberProperty(const OvObject* object, int index) {
    const OvMetaType type = object->metaObject()->propertyType(index);
    return type == OvMetaType::fromType<double>() || type == OvMetaType::fromType<int>();
}

double readNumber(const OvObject* object, int index) {
    if (object->metaObject()->propertyType(index) == OvMetaType::fromType<int>()) {
        int value = 0;
        OvMetaObject::readProperty(object, index, &value);
        return value;
    }
    double value = 0;
    OvMetaObject::readProperty(object, index, &value);
    return value;
}

void writeNumber(OvObject* object, int index, double value) {
    if (object->metaObject()->propertyType(index) == OvMetaType::fromType<int>()) {
        const int whole = std::isfinite(value) ? ovSaturatedInt(std::round(value)) : 0;
        OvMetaObject::writeProperty(object, index, &whole);
        return;
    }
    OvMetaObject::writeProperty(object, index, &value);
}

// The names of a comma-separated list, without surrounding spaces.
void splitNames(const OvString& text, std::vector<std::string>& names) {
    const std::string all = text.toStdString();
    std::size_t start = 0;
    while (start <= all.size()) {
        std::size_t end = all.find(',', start);
        if (end == std::string::npos) end = all.size();
        std::string name = all.substr(start, end - start);
        name.erase(0, name.find_first_not_of(" \t"));
        name.erase(name.find_last_not_of(" \t") + 1);
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
        start = end + 1;
    }
}

// Stores `value` (none: unset); true when that changes what is stored (NaN counts as one value).
bool store(std::optional<double>& slot, std::optional<double> value) {
    const bool same =
        slot.has_value() == value.has_value() && (!slot || ovSameNumber(*slot, *value));
    slot = value;
    return !same;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The run on the clock

const OvMetaObject OvSornAbstractAnimation::staticMetaObject = [] {
    using A = OvSornAbstractAnimation;
    OvMetaObjectBuilder b("OvSornAbstractAnimation", &OvObject::staticMetaObject);
    b.signal("runningChanged");
    b.signal("finished");
    b.property<A, bool, &A::isRunning>("running", nullptr, "runningChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornAbstractAnimation, OvObject)

OvSornAbstractAnimation::OvSornAbstractAnimation(OvObject* parent) : OvObject(parent) {}

OvSornAbstractAnimation::~OvSornAbstractAnimation() {
    if (m_tick) OvObject::disconnect(m_tick);
}

void OvSornAbstractAnimation::setRunning(bool running) {
    if (running == m_running) return;
    m_running = running;
    OvMetaObject::activate(this, &staticMetaObject, RunningChanged, nullptr);
}

void OvSornAbstractAnimation::begin(const OvSornAnimationScope& scope) {
    ++m_runs;
    onBegin(scope);
}

void OvSornAbstractAnimation::start(const OvSornAnimationScope& scope) {
    // Started again while it runs, it goes on running: the run in progress is given up, the
    // clock connection stays, and `running` stays true.
    if (m_running) cancel();
    begin(scope);
    const unsigned run = m_runs;
    const double left = advance(0);
    if (run != m_runs) return; // started again by what the first step wrote
    if (left >= 0) {
        if (m_running) finish();
        OvMetaObject::activate(this, &staticMetaObject, Finished, nullptr);
        return;
    }
    OvSornAnimationClock* clock = m_clock ? m_clock : OvSornAnimationClock::instance();
    if (!m_tick.isAlive() || m_tickClock != clock) {
        if (m_tick) OvObject::disconnect(m_tick);
        m_tick = OvObject::connect(clock, OvObject::staticMetaObject.methodCount(), this,
                                   [this](void** argv) { tick(*static_cast<double*>(argv[1])); });
        m_tickClock = clock;
    }
    setRunning(true);
}

void OvSornAbstractAnimation::stop() {
    if (!m_running) return;
    cancel();
    finish();
}

void OvSornAbstractAnimation::finish() {
    if (m_tick) OvObject::disconnect(m_tick);
    m_tick = OvConnection();
    m_tickClock = nullptr;
    setRunning(false);
}

void OvSornAbstractAnimation::tick(double milliseconds) {
    if (!m_running) return;
    const unsigned run = m_runs;
    const double left = advance(milliseconds);
    if (run != m_runs || !m_running || left < 0) return;
    finish();
    OvMetaObject::activate(this, &staticMetaObject, Finished, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Targets and properties

const OvMetaObject OvSornPropertyTargets::staticMetaObject = [] {
    using A = OvSornPropertyTargets;
    OvMetaObjectBuilder b("OvSornPropertyTargets", &OvSornAbstractAnimation::staticMetaObject);
    for (const char* s :
         {"targetChanged", "targetsChanged", "propertyChanged", "propertiesChanged"})
        b.signal(s);
    b.property<A, OvObject*, &A::target>("target", &A::setTarget, "targetChanged");
    b.property<A, OvList<OvVariant>, &A::targets>("targets", &A::setTargets, "targetsChanged");
    b.property<A, OvString, &A::property>("property", &A::setProperty, "propertyChanged");
    b.property<A, OvString, &A::properties>("properties", &A::setProperties, "propertiesChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornPropertyTargets, OvSornAbstractAnimation)

OvSornPropertyTargets::OvSornPropertyTargets(OvObject* parent) : OvSornAbstractAnimation(parent) {}

void OvSornPropertyTargets::setTarget(OvObject* target) {
    if (target == m_target.data()) return;
    m_target = target;
    OvMetaObject::activate(this, &staticMetaObject, TargetChanged, nullptr);
}

OvList<OvVariant> OvSornPropertyTargets::targets() const {
    OvList<OvVariant> list;
    for (const OvPointer<OvObject>& t : m_targets)
        if (OvObject* o = t.data()) list.push_back(OvVariant(o));
    return list;
}

void OvSornPropertyTargets::setTargets(const OvList<OvVariant>& targets) {
    // Kept as weak references: the list names objects that others own.
    std::vector<OvPointer<OvObject>> objects;
    for (const OvVariant& v : targets)
        if (OvObject* o = v.toObject()) objects.emplace_back(o);
    const bool same = std::equal(objects.begin(), objects.end(), m_targets.begin(), m_targets.end(),
                                 [](const auto& a, const auto& b) { return a.data() == b.data(); });
    m_targets = std::move(objects);
    if (!same) OvMetaObject::activate(this, &staticMetaObject, TargetsChanged, nullptr);
}

void OvSornPropertyTargets::setProperty(const OvString& property) {
    if (property == m_property) return;
    m_property = property;
    OvMetaObject::activate(this, &staticMetaObject, PropertyChanged, nullptr);
}

void OvSornPropertyTargets::setProperties(const OvString& properties) {
    if (properties == m_properties) return;
    m_properties = properties;
    OvMetaObject::activate(this, &staticMetaObject, PropertiesChanged, nullptr);
}

std::vector<OvSornPropertyTargets::Channel>
OvSornPropertyTargets::channels(const OvSornAnimationScope& scope) const {
    std::vector<OvObject*> objects;
    auto addObject = [&](OvObject* o) {
        if (o && std::find(objects.begin(), objects.end(), o) == objects.end())
            objects.push_back(o);
    };
    for (const OvPointer<OvObject>& t : m_targets)
        addObject(t.data());
    addObject(m_target.data());
    std::vector<std::string> names;
    if (const char* fixed = fixedProperty())
        names.push_back(fixed);
    else {
        splitNames(m_property, names);
        splitNames(m_properties, names);
    }

    std::vector<Channel> out;
    auto add = [&](OvObject* object, int index) {
        if (!object || index < 0 || !isNumberProperty(object, index)) return;
        for (const Channel& c : out)
            if (c.object.data() == object && c.property == index) return;
        Channel channel{object, index, std::nullopt, std::nullopt};
        for (const OvSornAnimationScope::Change& change : scope.changes) {
            if (change.object.data() == object && change.property == index) {
                channel.from = change.from;
                channel.to = change.to;
            }
        }
        out.push_back(std::move(channel));
    };
    auto named = [&](const OvSornAnimationScope::Change& change) {
        const OvObject* o = change.object.data();
        if (!o || change.property < 0) return false;
        const std::string name = o->metaObject()->property(change.property)->name;
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    if (objects.empty() && names.empty()) {
        for (const OvSornAnimationScope::Change& change : scope.changes)
            add(change.object.data(), change.property);
        return out;
    }
    if (objects.empty()) addObject(scope.target.data());
    if (objects.empty()) {
        for (const OvSornAnimationScope::Change& change : scope.changes)
            if (named(change)) add(change.object.data(), change.property);
        return out;
    }
    if (names.empty()) {
        for (const OvSornAnimationScope::Change& change : scope.changes)
            if (std::find(objects.begin(), objects.end(), change.object.data()) != objects.end())
                add(change.object.data(), change.property);
        return out;
    }
    for (OvObject* object : objects)
        for (const std::string& name : names)
            add(object, object->metaObject()->indexOfProperty(name.c_str()));
    return out;
}

// ---------------------------------------------------------------------------------------------
// NumberAnimation

const OvMetaObject OvSornNumberAnimation::staticMetaObject = [] {
    using A = OvSornNumberAnimation;
    OvMetaObjectBuilder b("OvSornNumberAnimation", &OvSornPropertyTargets::staticMetaObject);
    b.classInfo("TEV.Element", "NumberAnimation");
    for (const char* s : {"durationChanged", "easingChanged", "fromChanged", "toChanged"})
        b.signal(s);
    b.property<A, int, &A::duration>("duration", &A::setDuration, "durationChanged");
    b.property<A, OvSornEasing, &A::easing>("easing", &A::setEasing, "easingChanged");
    b.property<A, double, &A::from>("from", &A::setFrom, "fromChanged", &A::resetFrom);
    b.property<A, double, &A::to>("to", &A::setTo, "toChanged", &A::resetTo);
    return b.build();
}();
OV_OBJECT_IMPL(OvSornNumberAnimation, OvSornPropertyTargets)

OvSornNumberAnimation::OvSornNumberAnimation(OvObject* parent) : OvSornPropertyTargets(parent) {}

void OvSornNumberAnimation::setDuration(int duration) {
    if (duration == m_duration) return;
    m_duration = duration;
    OvMetaObject::activate(this, &staticMetaObject, DurationChanged, nullptr);
}

void OvSornNumberAnimation::setEasing(const OvSornEasing& easing) {
    if (easing == m_easing) return;
    m_easing = easing;
    OvMetaObject::activate(this, &staticMetaObject, EasingChanged, nullptr);
}

void OvSornNumberAnimation::setFrom(double from) {
    if (store(m_from, from)) OvMetaObject::activate(this, &staticMetaObject, FromChanged, nullptr);
}

void OvSornNumberAnimation::resetFrom() {
    if (store(m_from, std::nullopt))
        OvMetaObject::activate(this, &staticMetaObject, FromChanged, nullptr);
}

void OvSornNumberAnimation::setTo(double to) {
    if (store(m_to, to)) OvMetaObject::activate(this, &staticMetaObject, ToChanged, nullptr);
}

void OvSornNumberAnimation::resetTo() {
    if (store(m_to, std::nullopt))
        OvMetaObject::activate(this, &staticMetaObject, ToChanged, nullptr);
}

double OvSornNumberAnimation::runDuration(double, double) const {
    return std::max(0, m_duration);
}

void OvSornNumberAnimation::start(OvObject* target, int propertyIndex, double from, double to) {
    OvSornAnimationScope scope;
    scope.changes.push_back({target, propertyIndex, from, to});
    start(scope);
}

void OvSornNumberAnimation::onBegin(const OvSornAnimationScope& scope) {
    m_moves.clear();
    m_elapsed = 0;
    for (const Channel& c : channels(scope)) {
        OvObject* object = c.object.data();
        const double now = readNumber(object, c.property);
        const double from = m_from ? *m_from : c.from ? *c.from : now;
        const double to = m_to ? *m_to : c.to ? *c.to : now;
        double total = runDuration(from, to);
        // A move of no distance still takes its time: the value stays put while it runs.
        if (!(total > 0) || !std::isfinite(total)) total = 0;
        m_moves.push_back({object, c.property, from, to, total});
    }
}

double OvSornNumberAnimation::advance(double milliseconds) {
    const unsigned run = runs();
    m_elapsed += milliseconds;
    double longest = 0;
    for (std::size_t i = 0; i < m_moves.size(); ++i) {
        const Move m = m_moves[i]; // a write may begin a new run, which replaces the moves
        longest = std::max(longest, m.total);
        OvObject* object = m.object.data();
        if (!object) continue;
        const double t = m_elapsed >= m.total ? 1.0 : m_easing.valueAt(m_elapsed / m.total);
        writeNumber(object, m.property, t == 1.0 ? m.to : m.from + (m.to - m.from) * t);
        if (runs() != run) return -1;
    }
    return m_elapsed >= longest ? m_elapsed - longest : -1;
}

// ---------------------------------------------------------------------------------------------
// SmoothedAnimation and the animators

const OvMetaObject OvSornSmoothedAnimation::staticMetaObject = [] {
    using A = OvSornSmoothedAnimation;
    OvMetaObjectBuilder b("OvSornSmoothedAnimation", &OvSornNumberAnimation::staticMetaObject);
    b.classInfo("TEV.Element", "SmoothedAnimation");
    b.signal("velocityChanged");
    b.property<A, double, &A::velocity>("velocity", &A::setVelocity, "velocityChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornSmoothedAnimation, OvSornNumberAnimation)

OvSornSmoothedAnimation::OvSornSmoothedAnimation(OvObject* parent) : OvSornNumberAnimation(parent) {
    setDuration(-1);
}

void OvSornSmoothedAnimation::setVelocity(double velocity) {
    if (velocity == m_velocity) return;
    m_velocity = velocity;
    OvMetaObject::activate(this, &staticMetaObject, VelocityChanged, nullptr);
}

double OvSornSmoothedAnimation::runDuration(double from, double to) const {
    if (m_velocity > 0) return std::abs(to - from) / m_velocity * 1000.0;
    return OvSornNumberAnimation::runDuration(from, to);
}

const OvMetaObject OvSornOpacityAnimator::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornOpacityAnimator", &OvSornNumberAnimation::staticMetaObject);
    b.classInfo("TEV.Element", "OpacityAnimator");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornOpacityAnimator, OvSornNumberAnimation)

const OvMetaObject OvSornXAnimator::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornXAnimator", &OvSornNumberAnimation::staticMetaObject);
    b.classInfo("TEV.Element", "XAnimator");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornXAnimator, OvSornNumberAnimation)

// ---------------------------------------------------------------------------------------------
// PropertyAction and PauseAnimation

const OvMetaObject OvSornPropertyAction::staticMetaObject = [] {
    using A = OvSornPropertyAction;
    OvMetaObjectBuilder b("OvSornPropertyAction", &OvSornPropertyTargets::staticMetaObject);
    b.classInfo("TEV.Element", "PropertyAction");
    b.signal("valueChanged");
    b.property<A, OvVariant, &A::value>("value", &A::setValue, "valueChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornPropertyAction, OvSornPropertyTargets)

OvSornPropertyAction::OvSornPropertyAction(OvObject* parent) : OvSornPropertyTargets(parent) {}

void OvSornPropertyAction::setValue(const OvVariant& value) {
    if (value == m_value) return;
    m_value = value;
    OvMetaObject::activate(this, &staticMetaObject, ValueChanged, nullptr);
}

void OvSornPropertyAction::onBegin(const OvSornAnimationScope& scope) {
    m_channels = channels(scope);
}

double OvSornPropertyAction::advance(double milliseconds) {
    const unsigned run = runs();
    bool ok = false;
    const double value = m_value.toDouble(&ok);
    const std::vector<Channel> channels = std::move(m_channels);
    m_channels.clear();
    for (const Channel& c : channels) {
        OvObject* object = c.object.data();
        if (!object) continue;
        if (m_value.isValid() && ok)
            writeNumber(object, c.property, value);
        else if (!m_value.isValid() && c.to)
            writeNumber(object, c.property, *c.to);
        if (runs() != run) return -1;
    }
    return milliseconds;
}

const OvMetaObject OvSornPauseAnimation::staticMetaObject = [] {
    using A = OvSornPauseAnimation;
    OvMetaObjectBuilder b("OvSornPauseAnimation", &OvSornAbstractAnimation::staticMetaObject);
    b.classInfo("TEV.Element", "PauseAnimation");
    b.signal("durationChanged");
    b.property<A, int, &A::duration>("duration", &A::setDuration, "durationChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornPauseAnimation, OvSornAbstractAnimation)

OvSornPauseAnimation::OvSornPauseAnimation(OvObject* parent) : OvSornAbstractAnimation(parent) {}

void OvSornPauseAnimation::setDuration(int duration) {
    if (duration == m_duration) return;
    m_duration = duration;
    OvMetaObject::activate(this, &staticMetaObject, DurationChanged, nullptr);
}

double OvSornPauseAnimation::advance(double milliseconds) {
    m_elapsed += milliseconds;
    const double total = std::max(0, m_duration);
    return m_elapsed >= total ? m_elapsed - total : -1;
}
