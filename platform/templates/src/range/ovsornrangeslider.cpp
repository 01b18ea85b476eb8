#include <orva/templates/ovsornrangeslider.h>

#include <orva/templates/ovorvanamespace.h>

#include <algorithm>
#include <cmath>

const OvMetaObject OvSornRangeSliderNode::staticMetaObject = [] {
    using N = OvSornRangeSliderNode;
    OvMetaObjectBuilder b("OvSornRangeSliderNode", &OvObject::staticMetaObject);
    for (const char* s : {"valueChanged", "positionChanged", "pressedChanged", "hoveredChanged",
                          "handleChanged", "implicitHandleSizeChanged"})
        b.signal(s);
    b.property<N, double, &N::value>("value", &N::setValue, "valueChanged");
    b.property<N, double, &N::position>("position", nullptr, "positionChanged");
    b.property<N, double, &N::visualPosition>("visualPosition", nullptr, "positionChanged");
    b.property<N, bool, &N::isPressed>("pressed", &N::setPressed, "pressedChanged");
    b.property<N, bool, &N::isHovered>("hovered", &N::setHovered, "hoveredChanged");
    b.property<N, OvSornItem*, &N::handle>("handle", &N::setHandle, "handleChanged");
    b.property<N, double, &N::implicitHandleWidth>("implicitHandleWidth", nullptr,
                                                   "implicitHandleSizeChanged");
    b.property<N, double, &N::implicitHandleHeight>("implicitHandleHeight", nullptr,
                                                    "implicitHandleSizeChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornRangeSliderNode, OvObject)

OvSornRangeSliderNode::OvSornRangeSliderNode(OvSornRangeSlider* slider, bool first)
    : OvObject(slider), m_slider(slider), m_first(first), m_value(first ? 0 : 1) {}

OvSornRangeSliderNode::~OvSornRangeSliderNode() {
    for (OvConnection& c : m_handleWatch)
        OvObject::disconnect(c);
}

double OvSornRangeSliderNode::bounded(double value) const {
    if (m_slider->m_settingUp) return value;
    value = m_slider->m_range.bounded(value);
    const OvSornRangeSliderNode* other = m_first ? m_slider->m_second : m_slider->m_first;
    if (!other) return value;
    // "Not above" in the direction of the range, which may run downwards.
    const bool up = m_slider->to() >= m_slider->from();
    const bool past = m_first ? (up ? value > other->m_value : value < other->m_value)
                              : (up ? value < other->m_value : value > other->m_value);
    return past ? other->m_value : value;
}

void OvSornRangeSliderNode::setValue(double value) {
    value = bounded(value);
    if (value == m_value) return;
    m_value = value;
    notifyNode(ValueChanged);
    notifyNode(PositionChanged);
}

double OvSornRangeSliderNode::position() const {
    const double from = m_slider->from(), to = m_slider->to();
    return to == from ? 0 : (m_value - from) / (to - from);
}

double OvSornRangeSliderNode::visualPosition() const {
    return m_slider->isVertical() || m_slider->isMirrored() ? 1 - position() : position();
}

void OvSornRangeSliderNode::setPressed(bool pressed) {
    if (pressed == m_pressed) return;
    m_pressed = pressed;
    notifyNode(PressedChanged);
}

void OvSornRangeSliderNode::setHovered(bool hovered) {
    if (hovered == m_hovered) return;
    m_hovered = hovered;
    notifyNode(HoveredChanged);
}

// The handle is the slider's child, as a control's own items are.
void OvSornRangeSliderNode::setHandle(OvSornItem* item) {
    if (item == m_handle.data()) return;
    for (OvConnection& c : m_handleWatch)
        OvObject::disconnect(c);
    m_handleWatch.clear();
    if (OvSornItem* old = m_handle.data()) {
        old->setParentItem(nullptr);
        old->setVisible(false);
    }
    m_handle = item;
    if (item) {
        if (item->parent() != m_slider) item->setParent(m_slider);
        item->setParentItem(m_slider);
        const int base = OvSornItem::staticMetaObject.methodOffset();
        for (int s : {OvSornItem::ImplicitWidthChanged, OvSornItem::ImplicitHeightChanged})
            m_handleWatch.push_back(OvObject::connect(
                item, base + s, this, [this](void**) { notifyNode(ImplicitHandleSizeChanged); }));
    }
    notifyNode(HandleChanged);
    notifyNode(ImplicitHandleSizeChanged);
}

double OvSornRangeSliderNode::implicitHandleWidth() const {
    return m_handle ? m_handle->implicitWidth() : 0;
}

double OvSornRangeSliderNode::implicitHandleHeight() const {
    return m_handle ? m_handle->implicitHeight() : 0;
}

const OvMetaObject OvSornRangeSlider::staticMetaObject = [] {
    using S = OvSornRangeSlider;
    OvMetaObjectBuilder b("OvSornRangeSlider", &OvSornControl::staticMetaObject);
    b.classInfo("TEV.Element", "RangeSlider");
    for (const char* s : {"rangeChanged", "stepSizeChanged", "orientationChanged"})
        b.signal(s);
    b.property<S, double, &S::from>("from", &S::setFrom, "rangeChanged");
    b.property<S, double, &S::to>("to", &S::setTo, "rangeChanged");
    b.property<S, double, &S::stepSize>("stepSize", &S::setStepSize, "stepSizeChanged");
    b.property<S, int, &S::orientation>("orientation", &S::setOrientation, "orientationChanged");
    b.property<S, bool, &S::isHorizontal>("horizontal", nullptr, "orientationChanged");
    b.property<S, bool, &S::isVertical>("vertical", nullptr, "orientationChanged");
    b.property<S, OvSornRangeSliderNode*, &S::first>("first");
    b.property<S, OvSornRangeSliderNode*, &S::second>("second");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornRangeSlider, OvSornControl)

OvSornRangeSlider::OvSornRangeSlider(OvSornItem* parent)
    : OvSornControl(parent), m_orientation(Orva::Horizontal), m_first(nullptr), m_second(nullptr) {
    m_first = new OvSornRangeSliderNode(this, true);
    m_second = new OvSornRangeSliderNode(this, false);
    applyTheme();
    OvObject::connect(this, OvSornControl::staticMetaObject.methodOffset() + MirroredChanged, this,
                      [this](void**) {
                          m_first->notifyNode(OvSornRangeSliderNode::PositionChanged);
                          m_second->notifyNode(OvSornRangeSliderNode::PositionChanged);
                      });
}

OvSornRangeSlider::~OvSornRangeSlider() = default;

void OvSornRangeSlider::componentComplete() {
    m_settingUp = false;
    rangeChanged();
}

void OvSornRangeSlider::setFrom(double from) {
    if (m_range.setFrom(from)) rangeChanged();
}

void OvSornRangeSlider::setTo(double to) {
    if (m_range.setTo(to)) rangeChanged();
}

void OvSornRangeSlider::setStepSize(double step) {
    if (!m_range.setStepSize(step)) return;
    OvMetaObject::activate(this, &staticMetaObject, StepSizeChanged, nullptr);
    rangeChanged();
}

// Both values are held again; the positions change with the range even where the values stay.
void OvSornRangeSlider::rangeChanged() {
    OvMetaObject::activate(this, &staticMetaObject, RangeChanged, nullptr);
    m_first->setValue(m_first->value());
    m_second->setValue(m_second->value());
    m_first->notifyNode(OvSornRangeSliderNode::PositionChanged);
    m_second->notifyNode(OvSornRangeSliderNode::PositionChanged);
}

void OvSornRangeSlider::setOrientation(int orientation) {
    if (orientation == m_orientation ||
        (orientation != Orva::Horizontal && orientation != Orva::Vertical))
        return;
    m_orientation = orientation;
    OvMetaObject::activate(this, &staticMetaObject, OrientationChanged, nullptr);
    m_first->notifyNode(OvSornRangeSliderNode::PositionChanged);
    m_second->notifyNode(OvSornRangeSliderNode::PositionChanged);
}

bool OvSornRangeSlider::isHorizontal() const {
    return m_orientation == Orva::Horizontal;
}

bool OvSornRangeSlider::isVertical() const {
    return m_orientation == Orva::Vertical;
}
