#include <orva/templates/ovsornscrollcontrol.h>

#include <orva/templates/ovorvanamespace.h>

#include <algorithm>
#include <cmath>

const OvMetaObject OvSornScrollControl::staticMetaObject = [] {
    using S = OvSornScrollControl;
    OvMetaObjectBuilder b("OvSornScrollControl", &OvSornControl::staticMetaObject);
    for (const char* s : {"sizeChanged", "positionChanged", "activeChanged", "orientationChanged",
                          "minimumSizeChanged"})
        b.signal(s);
    b.property<S, double, &S::size>("size", &S::setSize, "sizeChanged");
    b.property<S, double, &S::position>("position", &S::setPosition, "positionChanged");
    b.property<S, bool, &S::isActive>("active", &S::setActive, "activeChanged");
    b.property<S, int, &S::orientation>("orientation", &S::setOrientation, "orientationChanged");
    b.property<S, bool, &S::isHorizontal>("horizontal", nullptr, "orientationChanged");
    b.property<S, bool, &S::isVertical>("vertical", nullptr, "orientationChanged");
    b.property<S, double, &S::minimumSize>("minimumSize", &S::setMinimumSize, "minimumSizeChanged");
    b.property<S, double, &S::visualSize>("visualSize", nullptr, "minimumSizeChanged");
    b.property<S, double, &S::visualPosition>("visualPosition", nullptr, "positionChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornScrollControl, OvSornControl)

OvSornScrollControl::OvSornScrollControl(OvSornItem* parent)
    : OvSornControl(parent), m_orientation(Orva::Vertical) {
    // The handle's place depends on the mirroring of a horizontal control.
    const int control = OvSornControl::staticMetaObject.methodOffset();
    OvObject::connect(this, control + MirroredChanged, this, [this](void**) {
        layoutItems();
        notifyScroll(PositionChanged);
    });
    // A handle whose length a binding of its own writes (the available size) is laid out again.
    OvObject::connect(this, control + ContentItemChanged, this, [this](void**) {
        for (OvConnection& c : m_handleWatch)
            OvObject::disconnect(c);
        m_handleWatch.clear();
        OvSornItem* handle = contentItem();
        if (!handle) return;
        const int item = OvSornItem::staticMetaObject.methodOffset();
        for (int s : {OvSornItem::XChanged, OvSornItem::YChanged, OvSornItem::WidthChanged,
                      OvSornItem::HeightChanged})
            m_handleWatch.push_back(
                OvObject::connect(handle, item + s, this, [this](void**) { layoutItems(); }));
    });
}

OvSornScrollControl::~OvSornScrollControl() {
    for (OvConnection& c : m_handleWatch)
        OvObject::disconnect(c);
}

void OvSornScrollControl::setSize(double size) {
    if (ovSameNumber(size, m_size)) return;
    m_size = size;
    layoutItems();
    notifyScroll(SizeChanged);
    notifyScroll(MinimumSizeChanged); // visualSize
    notifyScroll(PositionChanged);    // visualPosition
}

void OvSornScrollControl::setPosition(double position) {
    if (ovSameNumber(position, m_position)) return;
    m_position = position;
    layoutItems();
    notifyScroll(PositionChanged);
}

void OvSornScrollControl::setActive(bool active) {
    if (active == m_active) return;
    m_active = active;
    notifyScroll(ActiveChanged);
}

void OvSornScrollControl::setMoving(bool moving) {
    if (moving == m_moving) return;
    m_moving = moving;
    updateActive();
}

void OvSornScrollControl::updateActive() {
    setActive(m_moving || heldActive());
}

void OvSornScrollControl::setOrientation(int orientation) {
    if (orientation == m_orientation ||
        (orientation != Orva::Horizontal && orientation != Orva::Vertical))
        return;
    m_orientation = orientation;
    layoutItems();
    notifyScroll(OrientationChanged);
}

bool OvSornScrollControl::isHorizontal() const {
    return m_orientation == Orva::Horizontal;
}

bool OvSornScrollControl::isVertical() const {
    return m_orientation == Orva::Vertical;
}

void OvSornScrollControl::setMinimumSize(double size) {
    if (ovSameNumber(size, m_minimumSize)) return;
    m_minimumSize = size;
    layoutItems();
    notifyScroll(MinimumSizeChanged);
    notifyScroll(PositionChanged);
}

// A minimum that is not a number (a bar of no length) raises nothing.
double OvSornScrollControl::visualSize() const {
    const double size = std::isnan(m_size) ? 0 : m_size;
    const double raised = std::isnan(m_minimumSize) ? size : std::max(size, m_minimumSize);
    return std::clamp(raised, 0.0, 1.0);
}

double OvSornScrollControl::visualPosition() const {
    const double size = std::isnan(m_size) ? 0 : std::clamp(m_size, 0.0, 1.0);
    const double visual = visualSize();
    double position = std::isnan(m_position) ? 0 : std::clamp(m_position, 0.0, 1.0 - size);
    // The room left beside a raised handle is smaller than beside the true one.
    if (visual > size) position = size < 1 ? position / (1 - size) * (1 - visual) : 0;
    if (isHorizontal() && isMirrored()) position = 1 - visual - position;
    return position;
}

void OvSornScrollControl::layoutItems() {
    if (m_placing) return;
    m_placing = true;
    OvSornControl::layoutItems();
    placeHandle();
    m_placing = false;
}

void OvSornScrollControl::placeHandle() {
    OvSornItem* handle = contentItem();
    if (!handle) return;
    if (isVertical()) {
        handle->setY(padding(Top) + visualPosition() * availableHeight());
        handle->setHeight(visualSize() * availableHeight());
    } else {
        handle->setX(padding(Left) + visualPosition() * availableWidth());
        handle->setWidth(visualSize() * availableWidth());
    }
}
