#include <orva/templates/ovsornmetasupport.h>
#include <orva/templates/ovsorntumbler.h>

#include <orva/sorn/ovsornpath.h>
#include <orva/tev/ovtevtyperegistry.h>

#include <algorithm>
#include <cmath>

namespace {

using T = OvSornTumbler;
using V = OvSornTumblerView;
using A = OvSornTumblerAttached;

} // namespace

const OvMetaObject OvSornTumbler::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornTumbler", &OvSornControl::staticMetaObject);
    b.classInfo("TEV.Element", "Tumbler");
    for (const char* s : {"modelChanged", "countChanged", "currentIndexChanged",
                          "visibleItemCountChanged", "wrapChanged", "delegateChanged"})
        b.signal(s);
    b.property<T, OvVariant, &T::model>("model", &T::setModel, "modelChanged");
    b.property<T, int, &T::count>("count", nullptr, "countChanged");
    b.property<T, int, &T::currentIndex>("currentIndex", &T::setCurrentIndex,
                                         "currentIndexChanged");
    b.property<T, int, &T::visibleItemCount>("visibleItemCount", &T::setVisibleItemCount,
                                             "visibleItemCountChanged");
    b.property<T, bool, &T::wraps>("wrap", &T::setWrap, "wrapChanged");
    b.property<T, OvTevComponent*, &T::delegate>("delegate", &T::setDelegate, "delegateChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornTumbler, OvSornControl)

OvSornTumbler::OvSornTumbler(OvSornItem* parent) : OvSornControl(parent) {}

void OvSornTumbler::setModel(const OvVariant& model) {
    m_model = OvSornModelEntry::accept(model, this, "model");
    const int count = OvSornModelEntry::countOf(m_model);
    notifyTumbler(ModelChanged);
    if (count != m_count) {
        m_count = count;
        notifyTumbler(CountChanged);
    }
    applyCurrentIndex();
}

void OvSornTumbler::setCurrentIndex(int index) {
    m_requestedIndex = index;
    applyCurrentIndex();
}

// An index set before the model holds its entries waits for them.
void OvSornTumbler::applyCurrentIndex() {
    const int index = m_count > 0 ? std::clamp(m_requestedIndex, 0, m_count - 1) : -1;
    if (index == m_currentIndex) return;
    m_currentIndex = index;
    notifyTumbler(CurrentIndexChanged);
}

void OvSornTumbler::setVisibleItemCount(int count) {
    // No count of slots below one: the slot height and the fading divide by it.
    count = std::max(count, 1);
    if (count == m_visibleItemCount) return;
    m_visibleItemCount = count;
    notifyTumbler(VisibleItemCountChanged);
}

void OvSornTumbler::setWrap(bool wrap) {
    if (wrap == m_wrap) return;
    m_wrap = wrap;
    notifyTumbler(WrapChanged);
}

void OvSornTumbler::setDelegate(OvTevComponent* delegate) {
    if (delegate == m_delegate) return;
    m_delegate = delegate;
    notifyTumbler(DelegateChanged);
}

double OvSornTumbler::displacement(int index) const {
    if (index < 0 || m_currentIndex < 0) return 0;
    double d = index - m_currentIndex;
    if (m_wrap && m_count > 0) {
        d = std::fmod(d, m_count);
        if (d > m_count / 2.0) d -= m_count;
        if (d <= -m_count / 2.0) d += m_count;
    }
    return d;
}

const OvMetaObject OvSornTumblerView::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornTumblerView", &OvSornItem::staticMetaObject);
    b.classInfo("TEV.Element", "TumblerView");
    for (const char* s : {"modelChanged", "delegateChanged", "pathChanged", "layoutChanged"})
        b.signal(s);
    b.property<V, OvVariant, &V::model>("model", &V::setModel, "modelChanged");
    b.property<V, OvTevComponent*, &V::delegate>("delegate", &V::setDelegate, "delegateChanged");
    b.property<V, OvSornPath*, &V::path>("path", &V::setPath, "pathChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornTumblerView, OvSornItem)

OvSornTumblerView::OvSornTumblerView(OvSornItem* parent) : OvSornItem(parent) {
    for (OvSornItem::Signal s : {WidthChanged, HeightChanged})
        OvObject::connect(this, itemSignal(s), this, [this](void**) { layout(); });
    OvObject::connect(this, itemSignal(ParentChanged), this, [this](void**) { watchTumbler(); });
}

OvSornTumblerView::~OvSornTumblerView() {
    for (OvConnection& c : m_tumblerWatch)
        OvObject::disconnect(c);
    m_items.clear();
    // Attached objects of instances made elsewhere outlive the view.
    for (OvSornTumblerAttached* attached : m_attached)
        attached->m_view = nullptr;
}

void OvSornTumblerView::setModel(const OvVariant& model) {
    if (!m_items.setModel(OvSornModelEntry::accept(model, this, "model"))) return;
    OvMetaObject::activate(this, &staticMetaObject, ModelChanged, nullptr);
    rebuild();
}

void OvSornTumblerView::setDelegate(OvTevComponent* delegate) {
    if (!m_items.setDelegate(delegate)) return;
    OvMetaObject::activate(this, &staticMetaObject, DelegateChanged, nullptr);
    rebuild();
}

void OvSornTumblerView::setPath(OvSornPath* path) {
    if (path == m_path.data()) return;
    OvObject::disconnect(m_pathChanged);
    m_path = path;
    if (path)
        m_pathChanged = OvObject::connect(path, OvSornPath::staticMetaObject.methodOffset(), this,
                                          [this](void**) { layout(); });
    OvMetaObject::activate(this, &staticMetaObject, PathChanged, nullptr);
    layout();
}

OvSornTumbler* OvSornTumblerView::tumbler() const {
    return ovobject_cast<OvSornTumbler*>(parentItem());
}

int OvSornTumblerView::indexOf(const OvObject* item) const {
    const OvSornModelEntry* entry = OvSornModelEntry::of(item);
    const int index = entry ? entry->index() : -1;
    return m_items.at(index) == item ? index : -1;
}

void OvSornTumblerView::componentComplete() {
    m_complete = true;
    rebuild();
}

void OvSornTumblerView::rebuild() {
    if (!m_complete) return; // the whole document is set up first
    m_items.rebuild(this, this, false);
    layout();
}

void OvSornTumblerView::watchTumbler() {
    for (OvConnection& c : m_tumblerWatch)
        OvObject::disconnect(c);
    m_tumblerWatch.clear();
    if (OvSornTumbler* t = tumbler())
        for (int s : {OvSornTumbler::CurrentIndexChanged, OvSornTumbler::VisibleItemCountChanged,
                      OvSornTumbler::WrapChanged, OvSornTumbler::CountChanged})
            m_tumblerWatch.push_back(
                OvObject::connect(t, OvSornTumbler::staticMetaObject.methodOffset() + s, this,
                                  [this](void**) { layout(); }));
    layout();
}

// Each instance's centre lies on the path at its slot: the current one in the middle, the
// others a slot further per entry of displacement; instances beyond the path's ends hide.
// An instance that sets its own width or height keeps it.
void OvSornTumblerView::layout() {
    OvSornTumbler* t = tumbler();
    const int n = t ? t->visibleItemCount() : 5;
    const double slots = n + 1;
    const auto& items = m_items.items();
    for (size_t i = 0; i < items.size(); ++i) {
        OvSornItem* item = items[i].data();
        if (!item) continue;
        const double d = t ? t->displacement(int(i)) : double(i);
        const double fraction = (d + slots / 2) / slots;
        item->setVisible(fraction >= 0 && fraction <= 1);
        const auto [x, y] = m_path ? m_path->pointAt(fraction) : std::pair{0.0, 0.0};
        if (!item->hasOwnGeometry(OwnWidth)) item->setWidth(width());
        if (!item->hasOwnGeometry(OwnHeight)) item->setHeight(item->implicitHeight());
        item->setX(x - item->width() / 2);
        item->setY(y - item->height() / 2);
    }
    // The displacements of the instances may have moved. An update may destroy instances (and
    // so attached objects): the list is walked by index.
    for (std::size_t i = 0; i < m_attached.size(); ++i)
        m_attached[i]->update();
    OvMetaObject::activate(this, &staticMetaObject, LayoutChanged, nullptr);
}

const OvMetaObject OvSornTumblerAttached::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornTumblerAttached", &OvObject::staticMetaObject);
    b.signal("displacementChanged");
    b.property<A, OvSornTumbler*, &A::tumbler>("tumbler", nullptr, "displacementChanged");
    b.property<A, double, &A::displacement>("displacement", nullptr, "displacementChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornTumblerAttached, OvObject)

OvSornTumblerAttached::OvSornTumblerAttached(OvObject* owner) : OvObject(owner), m_owner(owner) {
    // The instances of a view are its children.
    m_view = owner ? ovobject_cast<OvSornTumblerView*>(owner->parent()) : nullptr;
    if (m_view) {
        m_slot = m_view->m_attached.size();
        m_view->m_attached.push_back(this);
    }
    m_lastDisplacement = displacement();
    m_lastTumbler = tumbler();
}

OvSornTumblerAttached::~OvSornTumblerAttached() {
    if (!m_view) return;
    auto& list = m_view->m_attached;
    list[m_slot] = list.back();
    list[m_slot]->m_slot = m_slot;
    list.pop_back();
}

void OvSornTumblerAttached::update() {
    const double d = displacement();
    OvSornTumbler* t = tumbler();
    if (d == m_lastDisplacement && t == m_lastTumbler) return;
    m_lastDisplacement = d;
    m_lastTumbler = t;
    OvMetaObject::activate(this, &staticMetaObject, DisplacementChanged, nullptr);
}

OvObject* OvSornTumblerAttached::attachedProperties(OvObject* owner) {
    return new OvSornTumblerAttached(owner);
}

OvSornTumbler* OvSornTumblerAttached::tumbler() const {
    return m_view ? m_view->tumbler() : nullptr;
}

double OvSornTumblerAttached::displacement() const {
    OvSornTumblerView* v = m_view;
    OvSornTumbler* t = tumbler();
    if (!v || !t) return 0;
    const int index = v->indexOf(m_owner.data());
    return index < 0 ? 0 : t->displacement(index);
}

void ovSornRegisterTumblerView() {
    OvMetaType::fromType<OvSornTumblerView*>().id();
    OvTevNativeType type;
    type.module = "OrvaSorn.Controls.impl";
    type.name = "TumblerView";
    type.version = {2, 0};
    type.metaObject = &OvSornTumblerView::staticMetaObject;
    type.create = [] { return static_cast<OvObject*>(new OvSornTumblerView); };
    OvTevTypeRegistry::registerType(std::move(type));
}
