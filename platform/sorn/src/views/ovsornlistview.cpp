#include <orva/sorn/ovsornlistview.h>

#include <algorithm>

const OvMetaObject OvSornListView::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornListView", &OvSornItemView::staticMetaObject);
    b.classInfo("TEV.Element", "ListView");
    b.enumerator("Orientation", {{"Horizontal", Horizontal}, {"Vertical", Vertical}});
    b.enumerator("SnapMode",
                 {{"NoSnap", NoSnap}, {"SnapToItem", SnapToItem}, {"SnapOneItem", SnapOneItem}});
    for (const char* s : {"orientationChanged", "spacingChanged", "snapModeChanged", "focusChanged",
                          "activeFocusChanged"})
        b.signal(s);
    using L = OvSornListView;
    b.property<L, int, &L::orientation>("orientation", &L::setOrientation, "orientationChanged",
                                        nullptr, OvMetaObject::EnumOrFlag);
    b.property<L, double, &L::spacing>("spacing", &L::setSpacing, "spacingChanged");
    b.property<L, int, &L::snapMode>("snapMode", &L::setSnapMode, "snapModeChanged", nullptr,
                                     OvMetaObject::EnumOrFlag);
    b.property<L, bool, &L::hasFocus>("focus", &L::setFocus, "focusChanged");
    b.property<L, bool, &L::hasActiveFocus>("activeFocus", nullptr, "activeFocusChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornListView, OvSornItemView)

OvSornListView::OvSornListView(OvSornItem* parent) : OvSornItemView(parent) {
    OvObject::connect(this, OvSornItem::staticMetaObject.methodOffset() + EnabledChanged, this,
                      [this](void**) { updateActiveFocus(); });
}

void OvSornListView::setFocus(bool focus) {
    if (focus == m_focus) return;
    m_focus = focus;
    notifyList(FocusChanged);
    updateActiveFocus();
}

void OvSornListView::updateActiveFocus() {
    const bool active = m_focus && isEnabled();
    if (active == m_activeFocus) return;
    m_activeFocus = active;
    notifyList(ActiveFocusChanged);
}

void OvSornListView::setOrientation(int orientation) {
    if (orientation == m_orientation) return;
    m_orientation = orientation;
    notifyList(OrientationChanged);
    relayout();
}

void OvSornListView::setSpacing(double spacing) {
    if (spacing == m_spacing) return;
    m_spacing = spacing;
    notifyList(SpacingChanged);
    relayout();
}

void OvSornListView::setSnapMode(int mode) {
    if (mode == m_snapMode) return;
    m_snapMode = mode;
    notifyList(SnapModeChanged);
}

OvSornListView* OvSornListView::viewOf(const OvSornItem* item) {
    if (!item) return nullptr;
    // While an instance is being made it is owned by the content item but not yet placed.
    const OvObject* holder = item->parentItem() ? item->parentItem() : item->parent();
    auto* view = holder ? ovobject_cast<OvSornListView*>(holder->parent()) : nullptr;
    return view && view->contentItem() == holder ? view : nullptr;
}

void OvSornListView::layoutItems() {
    double along = 0, across = 0;
    bool first = true;
    for (const OvPointer<OvSornItem>& p : items()) {
        OvSornItem* item = p.data();
        if (!item) continue;
        if (!first) along += m_spacing;
        first = false;
        if (vertical()) {
            item->setX(0);
            item->setY(along);
            along += item->height();
            across = std::max(across, item->width());
        } else {
            item->setX(along);
            item->setY(0);
            along += item->width();
            across = std::max(across, item->height());
        }
    }
    setContentWidth(vertical() ? across : along);
    setContentHeight(vertical() ? along : across);
}

double OvSornListView::viewPosition() const {
    return vertical() ? contentY() : contentX();
}

void OvSornListView::setViewPosition(double position) {
    if (vertical())
        setContentY(position);
    else
        setContentX(position);
}

double OvSornListView::viewExtent() const {
    return vertical() ? height() : width();
}

double OvSornListView::contentExtent() const {
    return vertical() ? contentHeight() : contentWidth();
}

double OvSornListView::itemStart(const OvSornItem* item) const {
    return vertical() ? item->y() : item->x();
}

double OvSornListView::itemExtent(const OvSornItem* item) const {
    return vertical() ? item->height() : item->width();
}

const OvMetaObject OvSornListViewAttached::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornListViewAttached", &OvObject::staticMetaObject);
    b.signal("viewChanged");
    b.property<OvSornListViewAttached, OvSornListView*, &OvSornListViewAttached::view>(
        "view", nullptr, "viewChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornListViewAttached, OvObject)

OvSornListViewAttached::OvSornListViewAttached(OvObject* owner) : OvObject(owner) {
    m_owner = ovobject_cast<OvSornItem*>(owner);
    if (m_owner) {
        OvObject::connect(owner,
                          OvSornItem::staticMetaObject.methodOffset() + OvSornItem::ParentChanged,
                          this, [this](void**) { update(); });
    }
    m_view = OvSornListView::viewOf(m_owner.data());
}

OvObject* OvSornListViewAttached::attachedProperties(OvObject* owner) {
    return new OvSornListViewAttached(owner);
}

void OvSornListViewAttached::update() {
    OvSornListView* view = OvSornListView::viewOf(m_owner.data());
    if (view == m_view.data()) return;
    m_view = view;
    OvMetaObject::activate(this, &staticMetaObject, ViewChanged, nullptr);
}
