#include <orva/templates/ovsornscrollattached.h>

#include <orva/sorn/ovsornanimationclock.h>
#include <orva/sorn/ovsornflickable.h>
#include <orva/templates/ovorvanamespace.h>
#include <orva/templates/ovsorncontrol.h>
#include <orva/templates/ovsornscrollbar.h>

#include <algorithm>
#include <vector>

struct OvSornScrollAttachment::Side {
    int orientation;
    OvPointer<OvSornScrollControl> control;
    std::vector<OvConnection> watch;
};

const OvMetaObject OvSornScrollAttachment::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornScrollAttachment", &OvObject::staticMetaObject);
    return b.build();
}();
OV_OBJECT_IMPL(OvSornScrollAttachment, OvObject)

namespace {
// A flickable itself, or a control whose content item is one (a scroll view, which places the
// controls itself).
OvSornFlickable* flickableOf(OvObject* owner) {
    if (auto* f = ovobject_cast<OvSornFlickable*>(owner)) return f;
    auto* control = ovobject_cast<OvSornControl*>(owner);
    return control ? ovobject_cast<OvSornFlickable*>(control->contentItem()) : nullptr;
}
} // namespace

OvSornScrollAttachment::OvSornScrollAttachment(OvObject* owner)
    : OvObject(owner), m_flickable(flickableOf(owner)),
      m_placedByOwner(m_flickable && m_flickable.data() != owner),
      m_sides(new Side[2]{{Orva::Horizontal, {}, {}}, {Orva::Vertical, {}, {}}}) {
    if (!m_flickable) return;
    const int item = OvSornItem::staticMetaObject.methodOffset();
    const int flick = OvSornFlickable::staticMetaObject.methodOffset();
    for (int s : {item + OvSornItem::WidthChanged, item + OvSornItem::HeightChanged,
                  flick + OvSornFlickable::ContentWidthChanged,
                  flick + OvSornFlickable::ContentHeightChanged})
        OvObject::connect(m_flickable.data(), s, this, [this](void**) {
            for (int i = 0; i < 2; ++i) {
                place(m_sides[i]);
                follow(m_sides[i]);
            }
        });
    OvObject::connect(m_flickable.data(), flick + OvSornFlickable::ContentXChanged, this,
                      [this](void**) {
                          follow(m_sides[0]);
                          if (m_sides[0].control && !m_updating)
                              m_sides[0].control->setMoving(true);
                      });
    OvObject::connect(m_flickable.data(), flick + OvSornFlickable::ContentYChanged, this,
                      [this](void**) {
                          follow(m_sides[1]);
                          if (m_sides[1].control && !m_updating)
                              m_sides[1].control->setMoving(true);
                      });
    // A move lasts until the clock next advances.
    OvSornAnimationClock* clock = OvSornAnimationClock::instance();
    OvObject::connect(clock, clock->metaObject()->indexOfSignal("advanced"), this, [this](void**) {
        for (int i = 0; i < 2; ++i)
            if (m_sides[i].control) m_sides[i].control->setMoving(false);
    });
}

OvSornScrollAttachment::~OvSornScrollAttachment() {
    for (int i = 0; i < 2; ++i)
        for (OvConnection& c : m_sides[i].watch)
            OvObject::disconnect(c);
    delete[] m_sides;
}

OvSornScrollControl* OvSornScrollAttachment::control(int orientation) const {
    return m_sides[orientation == Orva::Horizontal ? 0 : 1].control.data();
}

void OvSornScrollAttachment::attach(OvSornScrollControl* control, int orientation) {
    Side& side = m_sides[orientation == Orva::Horizontal ? 0 : 1];
    if (control == side.control.data()) return;
    for (OvConnection& c : side.watch)
        OvObject::disconnect(c);
    side.watch.clear();
    if (OvSornScrollControl* old = side.control.data()) {
        old->setMoving(false);
        if (old->parentItem() == m_flickable.data()) old->setParentItem(nullptr);
    }
    side.control = control;
    if (control && m_flickable) {
        control->setOrientation(orientation);
        if (!control->parent()) control->setParent(m_flickable.data());
        if (!m_placedByOwner) control->setParentItem(m_flickable.data());
        const int item = OvSornItem::staticMetaObject.methodOffset();
        for (int s : {OvSornItem::WidthChanged, OvSornItem::HeightChanged,
                      OvSornItem::ImplicitWidthChanged, OvSornItem::ImplicitHeightChanged})
            side.watch.push_back(
                OvObject::connect(control, item + s, this, [this, &side](void**) { place(side); }));
        side.watch.push_back(
            OvObject::connect(control,
                              OvSornScrollControl::staticMetaObject.methodOffset() +
                                  OvSornScrollControl::PositionChanged,
                              this, [this, &side](void**) { scrolled(side); }));
        place(side);
        follow(side);
    }
    changed(orientation);
}

namespace {
double contentLength(const OvSornFlickable* f, bool horizontal) {
    const double length = horizontal ? f->contentWidth() : f->contentHeight();
    return length < 0 ? (horizontal ? f->width() : f->height()) : length;
}
} // namespace

// A vertical control along the right edge, a horizontal one along the bottom; its thickness
// stays its own (the implicit one unless set).
void OvSornScrollAttachment::place(Side& side) {
    OvSornScrollControl* c = side.control.data();
    if (!c || !m_flickable || m_updating || m_placedByOwner) return;
    m_updating = true;
    const OvSornFlickable* f = m_flickable.data();
    const bool vertical = side.orientation == Orva::Vertical;
    if (!c->hasOwnGeometry(OvSornItem::OwnX)) c->setX(vertical ? f->width() - c->width() : 0);
    if (!c->hasOwnGeometry(OvSornItem::OwnY)) c->setY(vertical ? 0 : f->height() - c->height());
    if (vertical && !c->hasOwnGeometry(OvSornItem::OwnHeight)) c->setHeight(f->height());
    if (!vertical && !c->hasOwnGeometry(OvSornItem::OwnWidth)) c->setWidth(f->width());
    m_updating = false;
}

void OvSornScrollAttachment::follow(Side& side) {
    OvSornScrollControl* c = side.control.data();
    if (!c || !m_flickable || m_updating) return;
    const OvSornFlickable* f = m_flickable.data();
    const bool horizontal = side.orientation == Orva::Horizontal;
    const double content = contentLength(f, horizontal);
    const double view = horizontal ? f->width() : f->height();
    m_updating = true;
    c->setSize(content > 0 ? std::min(1.0, view / content) : 1.0);
    c->setPosition(content > 0 ? (horizontal ? f->contentX() : f->contentY()) / content : 0.0);
    m_updating = false;
}

// A position written on the control (a dragged bar) scrolls the content there.
void OvSornScrollAttachment::scrolled(Side& side) {
    OvSornScrollControl* c = side.control.data();
    if (!c || !m_flickable || m_updating) return;
    OvSornFlickable* f = m_flickable.data();
    const bool horizontal = side.orientation == Orva::Horizontal;
    const double to = c->position() * contentLength(f, horizontal);
    // Told of every change of the visual position too (a new minimum size): only a new
    // position moves the content.
    if (to == (horizontal ? f->contentX() : f->contentY())) return;
    m_updating = true;
    if (horizontal)
        f->setContentX(to);
    else
        f->setContentY(to);
    m_updating = false;
    c->setMoving(true);
}

#define OV_SCROLL_ATTACHED(Class, Control)                                                         \
    const OvMetaObject Class::staticMetaObject = [] {                                              \
        OvMetaObjectBuilder b(#Class, &OvSornScrollAttachment::staticMetaObject);                  \
        b.signal("horizontalChanged");                                                             \
        b.signal("verticalChanged");                                                               \
        b.property<Class, Control*, &Class::horizontal>("horizontal", &Class::setHorizontal,       \
                                                        "horizontalChanged");                      \
        b.property<Class, Control*, &Class::vertical>("vertical", &Class::setVertical,             \
                                                      "verticalChanged");                          \
        return b.build();                                                                          \
    }();                                                                                           \
    OV_OBJECT_IMPL(Class, OvSornScrollAttachment)                                                  \
    Control* Class::horizontal() const {                                                           \
        return static_cast<Control*>(control(Orva::Horizontal));                                   \
    }                                                                                              \
    void Class::setHorizontal(Control* c) {                                                        \
        attach(c, Orva::Horizontal);                                                               \
    }                                                                                              \
    Control* Class::vertical() const {                                                             \
        return static_cast<Control*>(control(Orva::Vertical));                                     \
    }                                                                                              \
    void Class::setVertical(Control* c) {                                                          \
        attach(c, Orva::Vertical);                                                                 \
    }                                                                                              \
    OvObject* Class::attachedProperties(OvObject* owner) {                                         \
        return new Class(owner);                                                                   \
    }                                                                                              \
    void Class::changed(int orientation) {                                                         \
        OvMetaObject::activate(                                                                    \
            this, &staticMetaObject,                                                               \
            orientation == Orva::Horizontal ? HorizontalChanged : VerticalChanged, nullptr);       \
    }

OV_SCROLL_ATTACHED(OvSornScrollBarAttached, OvSornScrollBar)
OV_SCROLL_ATTACHED(OvSornScrollIndicatorAttached, OvSornScrollIndicator)
