#include <orva/templates/ovsornswipedelegate.h>

#include <orva/sorn/ovsorntransition.h>

#include <algorithm>
#include <cmath>

const OvMetaObject OvSornSwipe::staticMetaObject = [] {
    using S = OvSornSwipe;
    OvMetaObjectBuilder b("OvSornSwipe", &OvObject::staticMetaObject);
    b.enumerator("Side", {{"Left", Left}, {"Right", Right}});
    for (const char* s :
         {"positionChanged", "completeChanged", "enabledChanged", "transitionChanged"})
        b.signal(s);
    b.property<S, double, &S::position>("position", &S::setPosition, "positionChanged");
    b.property<S, bool, &S::isComplete>("complete", nullptr, "completeChanged");
    b.property<S, bool, &S::isEnabled>("enabled", &S::setEnabled, "enabledChanged");
    b.property<S, OvSornTransition*, &S::transition>("transition", &S::setTransition,
                                                     "transitionChanged");
    b.method(
        "open",
        [](OvObject* o, void** argv) { static_cast<S*>(o)->open(*static_cast<int*>(argv[1])); },
        nullptr, {&OvMetaType::fromType<int>});
    b.method("close", [](OvObject* o, void**) { static_cast<S*>(o)->close(); });
    return b.build();
}();
OV_OBJECT_IMPL(OvSornSwipe, OvObject)

OvSornSwipe::OvSornSwipe(OvObject* parent) : OvObject(parent) {}

void OvSornSwipe::setPosition(double position) {
    if (!std::isnan(position)) position = std::clamp(position, -1.0, 1.0);
    if (ovSameNumber(position, m_position)) return;
    m_position = position;
    OvMetaObject::activate(this, &staticMetaObject, PositionChanged, nullptr);
    if (!isMoving()) updateComplete();
}

void OvSornSwipe::updateComplete() {
    const bool complete = std::abs(m_position) == 1.0;
    if (complete == m_complete) return;
    m_complete = complete;
    OvMetaObject::activate(this, &staticMetaObject, CompleteChanged, nullptr);
}

void OvSornSwipe::setEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    OvMetaObject::activate(this, &staticMetaObject, EnabledChanged, nullptr);
}

void OvSornSwipe::setTransition(OvSornTransition* transition) {
    if (transition == m_transition.data()) return;
    m_transition = transition;
    OvMetaObject::activate(this, &staticMetaObject, TransitionChanged, nullptr);
}

bool OvSornSwipe::isMoving() const {
    return m_running && m_running->isRunning();
}

void OvSornSwipe::open(int side) {
    if (side == Left || side == Right) moveTo(side);
}

void OvSornSwipe::close() {
    moveTo(0);
}

void OvSornSwipe::stop() {
    if (m_finished) OvObject::disconnect(m_finished);
    m_finished = OvConnection();
    if (OvSornNumberAnimation* running = m_running.data()) running->stop();
    m_running = nullptr;
}

void OvSornSwipe::moveTo(double target) {
    stop();
    OvSornTransition* transition = m_transition.data();
    OvSornNumberAnimation* animation = transition ? transition->firstAnimation() : nullptr;
    if (!animation) {
        setPosition(target);
        return;
    }
    m_running = animation;
    m_finished = OvObject::connect(animation,
                                   OvSornAbstractAnimation::staticMetaObject.methodOffset() +
                                       OvSornAbstractAnimation::Finished,
                                   this, [this](void**) {
                                       stop();
                                       updateComplete();
                                   });
    animation->start(this, staticMetaObject.indexOfProperty("position"), m_position, target);
}

const OvMetaObject OvSornSwipeDelegate::staticMetaObject = [] {
    using D = OvSornSwipeDelegate;
    OvMetaObjectBuilder b("OvSornSwipeDelegate", &OvSornItemDelegate::staticMetaObject);
    b.classInfo("TEV.Element", "SwipeDelegate");
    b.property<D, OvSornSwipe*, &D::swipe>("swipe");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornSwipeDelegate, OvSornItemDelegate)

OvSornSwipeDelegate::OvSornSwipeDelegate(OvSornItem* parent)
    : OvSornItemDelegate(parent), m_swipe(new OvSornSwipe(this)) {
    OvObject::connect(m_swipe,
                      OvSornSwipe::staticMetaObject.methodOffset() + OvSornSwipe::PositionChanged,
                      this, [this](void**) { layoutItems(); });
}

OvSornSwipeDelegate::~OvSornSwipeDelegate() {
    m_swipe->stop();
}

void OvSornSwipeDelegate::layoutItems() {
    OvSornItemDelegate::layoutItems();
    const double shift = m_swipe->position() * width();
    if (OvSornItem* b = background()) b->setX(inset(Left) + shift);
    if (OvSornItem* c = contentItem()) c->setX(padding(Left) + shift);
}

void OvSornSwipeDelegate::pressed() {
    m_pressX = pointerX();
    m_pressPosition = m_swipe->position();
    m_swiping = false;
}

void OvSornSwipeDelegate::moved() {
    if (!m_swipe->isEnabled() || !(width() > 0)) return;
    if (!m_swiping && pointerX() == m_pressX) return;
    if (!m_swiping) {
        m_swiping = true;
        m_swipe->stop();
        suppressClick();
    }
    m_swipe->setPosition(m_pressPosition + (pointerX() - m_pressX) / width());
}

void OvSornSwipeDelegate::released(bool inside) {
    if (!m_swiping) {
        OvSornItemDelegate::released(inside);
        return;
    }
    m_swiping = false;
    const double p = m_swipe->position();
    if (p >= 0.5)
        m_swipe->open(OvSornSwipe::Left);
    else if (p <= -0.5)
        m_swipe->open(OvSornSwipe::Right);
    else
        m_swipe->close();
}
