#include <orva/sorn/ovsornitem.h>

#include <orva/core/ovobjecttree.h>

#include <orva/sorn/ovsornstate.h>
#include <orva/sorn/ovsorntransform.h>
#include <orva/sorn/ovsornwindow.h>

#include <algorithm>
#include <cmath>

namespace {

// A geometry property: written through the property system it becomes the item's own.
void geometryProperty(OvMetaObjectBuilder& b, const char* name, OvSornItem::GeometryPart part,
                      double (OvSornItem::*get)() const, void (OvSornItem::*set)(double),
                      void (OvSornItem::*reset)(), const char* notify) {
    OvMetaObject::PropertyData p;
    p.name = name;
    p.type = &OvMetaType::fromType<double>;
    p.flags |= OvMetaObject::Writable;
    p.notifySignal = b.localMethodIndex(notify);
    p.read = [get](const OvObject* o, void* v) {
        *static_cast<double*>(v) = (static_cast<const OvSornItem*>(o)->*get)();
    };
    p.write = [part, set](OvObject* o, const void* v) {
        auto* item = static_cast<OvSornItem*>(o);
        item->markOwnGeometry(part);
        (item->*set)(*static_cast<const double*>(v));
    };
    if (reset) {
        p.flags |= OvMetaObject::Resettable;
        p.reset = [reset](OvObject* o) { (static_cast<OvSornItem*>(o)->*reset)(); };
    }
    b.property(std::move(p));
}

} // namespace

const OvMetaObject OvSornItem::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornItem", &OvObject::staticMetaObject);
    b.classInfo("TEV.Element", "Item");
    b.classInfo("DefaultProperty", "data");
    for (const char* s :
         {"parentChanged", "childrenChanged", "xChanged", "yChanged", "zChanged", "widthChanged",
          "heightChanged", "implicitWidthChanged", "implicitHeightChanged", "visibleChanged",
          "opacityChanged", "scaleChanged", "clipChanged", "enabledChanged", "transformChanged",
          "windowChanged", "stateChanged"})
        b.signal(s);
    using I = OvSornItem;
    b.property<I, I*, &I::parentItem>("parent", &I::setParentItem, "parentChanged");
    geometryProperty(b, "x", OwnX, &I::x, &I::setX, nullptr, "xChanged");
    geometryProperty(b, "y", OwnY, &I::y, &I::setY, nullptr, "yChanged");
    b.property<I, double, &I::z>("z", &I::setZ, "zChanged");
    geometryProperty(b, "width", OwnWidth, &I::width, &I::setWidth, &I::resetWidth, "widthChanged");
    geometryProperty(b, "height", OwnHeight, &I::height, &I::setHeight, &I::resetHeight,
                     "heightChanged");
    b.property<I, double, &I::implicitWidth>("implicitWidth", &I::setImplicitWidth,
                                             "implicitWidthChanged");
    b.property<I, double, &I::implicitHeight>("implicitHeight", &I::setImplicitHeight,
                                              "implicitHeightChanged");
    b.property<I, bool, &I::isVisible>("visible", &I::setVisible, "visibleChanged");
    b.property<I, double, &I::opacity>("opacity", &I::setOpacity, "opacityChanged");
    b.property<I, double, &I::scale>("scale", &I::setScale, "scaleChanged");
    b.property<I, bool, &I::clip>("clip", &I::setClip, "clipChanged");
    b.property<I, bool, &I::isEnabled>("enabled", &I::setEnabled, "enabledChanged");
    b.property<I, OvList<OvVariant>, &I::transformList>("transform", &I::setTransformList,
                                                        "transformChanged");
    b.property<I, OvTevListProperty<OvObject>, &I::data>("data");
    b.property<I, OvString, &I::state>("state", &I::setState, "stateChanged");
    b.property<I, OvTevListProperty<OvObject>, &I::stateList>("states");
    b.property<I, OvTevListProperty<OvObject>, &I::transitionList>("transitions");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornItem, OvObject)

OvTevListProperty<OvObject> OvSornItem::data() const {
    // Items written inside an item become its child items; other objects are only owned.
    OvTevListProperty<OvObject> list;
    list.object = const_cast<OvSornItem*>(this);
    list.append = [](OvTevListProperty<OvObject>* l, OvObject* object) {
        auto* self = static_cast<OvSornItem*>(l->object);
        if (auto* item = ovobject_cast<OvSornItem*>(object))
            item->setParentItem(self);
        else if (object->parent() != self)
            object->setParent(self);
    };
    list.count = [](OvTevListProperty<OvObject>* l) {
        return static_cast<ovsizetype>(static_cast<OvSornItem*>(l->object)->childItems().size());
    };
    list.at = [](OvTevListProperty<OvObject>* l, ovsizetype i) -> OvObject* {
        return static_cast<OvSornItem*>(l->object)->childItems()[static_cast<std::size_t>(i)];
    };
    return list;
}

OvSornStateGroup& OvSornItem::stateGroup() const {
    if (!m_stateGroup) {
        auto* self = const_cast<OvSornItem*>(this);
        m_stateGroup = std::make_unique<OvSornStateGroup>([self] { self->notify(StateChanged); });
    }
    return *m_stateGroup;
}

OvString OvSornItem::state() const {
    return m_stateGroup ? m_stateGroup->state() : OvString("");
}

void OvSornItem::setState(const OvString& state) {
    stateGroup().setState(state);
}

OvTevListProperty<OvObject> OvSornItem::stateList() const {
    return stateGroup().stateList();
}

OvTevListProperty<OvObject> OvSornItem::transitionList() const {
    return stateGroup().transitionList();
}

OvSornItem::OvSornItem(OvSornItem* parent) : OvObject(parent) {
    if (parent) setParentItem(parent);
}

namespace {
// Takes `item` out of a list of children. Children mostly go last first (the later ones were
// made later), so the search starts at the end.
template <typename T> void takeChild(std::vector<T*>& children, const T* item) {
    const auto at = std::find(children.rbegin(), children.rend(), item);
    if (at != children.rend()) children.erase(std::next(at).base());
}
} // namespace

OvSornItem::~OvSornItem() {
    if (m_parentItem) {
        takeChild(m_parentItem->m_children, this);
        m_parentItem->childItemRemoved(this);
        m_parentItem->childrenChanged();
    }
    for (OvSornItem* child : m_children) {
        child->m_parentItem = nullptr;
        child->updateWindow();
    }
    for (const OvConnection& c : m_transformConnections)
        OvObject::disconnect(c);
}

void OvSornItem::setParentItem(OvSornItem* parent) {
    if (parent == m_parentItem) return;
    for (OvSornItem* p = parent; p; p = p->m_parentItem)
        if (p == this) return; // would make a cycle
    const bool wasEnabled = isEnabled();
    if (m_parentItem) {
        takeChild(m_parentItem->m_children, this);
        m_parentItem->childItemRemoved(this);
        m_parentItem->childrenChanged();
    }
    m_parentItem = parent;
    if (parent) {
        parent->m_children.push_back(this);
        parent->childItemAdded(this);
        parent->childrenChanged();
    }
    notify(ParentChanged);
    if (wasEnabled != isEnabled()) notifyEnabledTree();
    updateWindow();
    OvObjectTree::moved(this);
}

OvSornItem* OvSornItem::nearestItem(OvObject* object) {
    while (object && !ovobject_cast<OvSornItem*>(object))
        object = object->parent();
    return ovobject_cast<OvSornItem*>(object);
}

void OvSornItem::stackAfter(const OvSornItem* sibling) {
    if (!m_parentItem || !sibling || sibling == this || sibling->m_parentItem != m_parentItem)
        return;
    auto& siblings = m_parentItem->m_children;
    // Looked for from the end, where new children are: a repeater stacks each instance right
    // after the one before it.
    const auto self = std::find(siblings.rbegin(), siblings.rend(), this).base() - 1;
    if (self != siblings.begin() && *(self - 1) == sibling) return; // already there
    siblings.erase(self);
    siblings.insert(std::find(siblings.rbegin(), siblings.rend(), sibling).base(), this);
    m_parentItem->childrenChanged();
}

void OvSornItem::childrenChanged() {
    if (m_childChangesHeld > 0)
        m_childrenChangedHeld = true;
    else
        notify(ChildrenChanged);
}

OvSornItem::ChildChanges::ChildChanges(OvSornItem* item) : m_item(item) {
    if (item) ++item->m_childChangesHeld;
}

OvSornItem::ChildChanges::~ChildChanges() {
    OvSornItem* item = m_item.data();
    if (!item || --item->m_childChangesHeld > 0 || !item->m_childrenChangedHeld) return;
    item->m_childrenChangedHeld = false;
    item->notify(ChildrenChanged);
}

// A window shows itself; other items inherit their parent's window. The walk stops at items
// whose window stays, so only a subtree that really moves between windows is visited.
void OvSornItem::updateWindow() {
    OvSornWindow* window = ovobject_cast<OvSornWindow*>(this);
    if (!window && m_parentItem) window = m_parentItem->m_window;
    if (window == m_window) return;
    m_window = window;
    notify(WindowChanged);
    for (OvSornItem* child : m_children)
        child->updateWindow();
}

namespace {
template <typename F> void setIfChanged(double& field, double value, F&& notify) {
    if (ovSameNumber(field, value)) return;
    field = value;
    notify();
}
} // namespace

void OvSornItem::setX(double v) {
    setIfChanged(m_x, v, [&] { notify(XChanged); });
}
void OvSornItem::setY(double v) {
    setIfChanged(m_y, v, [&] { notify(YChanged); });
}
void OvSornItem::setZ(double v) {
    setIfChanged(m_z, v, [&] { notify(ZChanged); });
}

void OvSornItem::setWidth(double w) {
    const double old = width();
    m_widthSet = true;
    m_width = w;
    if (old != w) notify(WidthChanged);
}

void OvSornItem::resetWidth() {
    const double old = width();
    m_widthSet = false;
    m_ownGeometry &= ~unsigned(OwnWidth);
    if (old != width()) notify(WidthChanged);
}

void OvSornItem::setHeight(double h) {
    const double old = height();
    m_heightSet = true;
    m_height = h;
    if (old != h) notify(HeightChanged);
}

void OvSornItem::resetHeight() {
    const double old = height();
    m_heightSet = false;
    m_ownGeometry &= ~unsigned(OwnHeight);
    if (old != height()) notify(HeightChanged);
}

void OvSornItem::placeUnlessOwn(double x, double y, double width, double height) {
    if (!hasOwnGeometry(OwnX)) setX(x);
    if (!hasOwnGeometry(OwnY)) setY(y);
    if (!hasOwnGeometry(OwnWidth)) setWidth(width);
    if (!hasOwnGeometry(OwnHeight)) setHeight(height);
}

void OvSornItem::setImplicitWidth(double w) {
    if (w == m_implicitWidth) return;
    m_implicitWidth = w;
    notify(ImplicitWidthChanged);
    if (!m_widthSet) notify(WidthChanged);
}

void OvSornItem::setImplicitHeight(double h) {
    if (h == m_implicitHeight) return;
    m_implicitHeight = h;
    notify(ImplicitHeightChanged);
    if (!m_heightSet) notify(HeightChanged);
}

void OvSornItem::setImplicitSize(double w, double h) {
    setImplicitWidth(w);
    setImplicitHeight(h);
}

void OvSornItem::setVisible(bool v) {
    if (v == m_visible) return;
    m_visible = v;
    notify(VisibleChanged);
}

bool OvSornItem::isEffectivelyVisible() const {
    for (const OvSornItem* i = this; i; i = i->m_parentItem)
        if (!i->m_visible) return false;
    return true;
}

void OvSornItem::setOpacity(double o) {
    if (std::isnan(o)) return;
    setIfChanged(m_opacity, std::clamp(o, 0.0, 1.0), [&] { notify(OpacityChanged); });
}

void OvSornItem::setScale(double s) {
    setIfChanged(m_scale, s, [&] { notify(ScaleChanged); });
}

void OvSornItem::setClip(bool c) {
    if (c == m_clip) return;
    m_clip = c;
    notify(ClipChanged);
}

bool OvSornItem::isEnabled() const {
    for (const OvSornItem* i = this; i; i = i->m_parentItem)
        if (!i->m_enabled) return false;
    return true;
}

void OvSornItem::setEnabled(bool e) {
    if (e == m_enabled) return;
    const bool was = isEnabled();
    m_enabled = e;
    if (was != isEnabled()) notifyEnabledTree();
}

// Notifies the item and every descendant whose effective state follows it.
void OvSornItem::notifyEnabledTree() {
    notify(EnabledChanged);
    for (OvSornItem* child : m_children)
        if (child->m_enabled) child->notifyEnabledTree();
}

OvList<OvVariant> OvSornItem::transformList() const {
    OvList<OvVariant> list;
    for (OvSornTransform* t : m_transforms)
        list.append(OvVariant(static_cast<OvObject*>(t)));
    return list;
}

void OvSornItem::setTransformList(const OvList<OvVariant>& list) {
    for (const OvConnection& c : m_transformConnections)
        OvObject::disconnect(c);
    m_transformConnections.clear();
    m_transforms.clear();
    for (const OvVariant& v : list)
        if (auto* t = ovobject_cast<OvSornTransform*>(v.toObject())) appendTransform(t);
    notify(TransformChanged);
}

void OvSornItem::appendTransform(OvSornTransform* transform) {
    if (!transform) return;
    m_transforms.push_back(transform);
    m_transformConnections.push_back(
        OvObject::connect(transform, transform->metaObject()->indexOfSignal("changed"), this,
                          [this](void**) { notify(TransformChanged); }));
    m_transformConnections.push_back(OvObject::connect(
        transform, 0, this, [this, transform](void**) { removeTransform(transform); }));
    notify(TransformChanged);
}

void OvSornItem::removeTransform(OvSornTransform* transform) {
    m_transforms.erase(std::remove(m_transforms.begin(), m_transforms.end(), transform),
                       m_transforms.end());
    notify(TransformChanged);
}

std::vector<OvSornItem*> OvSornItem::paintOrderChildItems() const {
    std::vector<OvSornItem*> order = m_children;
    std::stable_sort(order.begin(), order.end(),
                     [](const OvSornItem* a, const OvSornItem* b) { return a->z() < b->z(); });
    return order;
}

void OvSornItem::paint(OvSornPainter&) const {}
