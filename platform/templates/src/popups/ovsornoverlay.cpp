#include <orva/templates/ovsornoverlay.h>

#include <orva/sorn/ovsornwindow.h>
#include <orva/templates/ovsornpopup.h>
#include <orva/tev/ovtevengine.h>

const OvMetaObject OvSornOverlay::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornOverlay", &OvSornItem::staticMetaObject);
    b.classInfo("TEV.Element", "Overlay");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornOverlay, OvSornItem)

OvSornOverlay::OvSornOverlay(OvSornItem* parent) : OvSornItem(parent) {}

const OvMetaObject OvSornOverlayAttached::staticMetaObject = [] {
    using A = OvSornOverlayAttached;
    OvMetaObjectBuilder b("OvSornOverlayAttached", &OvObject::staticMetaObject);
    for (const char* s : {"overlayChanged", "modalChanged", "modelessChanged"})
        b.signal(s);
    b.property<A, OvSornItem*, &A::overlay>("overlay", nullptr, "overlayChanged");
    b.property<A, OvTevComponent*, &A::modal>("modal", &A::setModal, "modalChanged");
    b.property<A, OvTevComponent*, &A::modeless>("modeless", &A::setModeless, "modelessChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornOverlayAttached, OvObject)

OvSornOverlayAttached::OvSornOverlayAttached(OvObject* owner) : OvObject(owner), m_owner(owner) {
    if (auto* popup = ovobject_cast<OvSornPopup*>(owner))
        OvObject::connect(popup,
                          OvSornPopup::staticMetaObject.methodOffset() + OvSornPopup::ParentChanged,
                          this, [this](void**) { follow(); });
    follow();
}

OvSornOverlayAttached* OvSornOverlayAttached::of(const OvObject* owner) {
    for (OvObject* child : owner->children())
        if (auto* attached = ovobject_cast<OvSornOverlayAttached*>(child)) return attached;
    return nullptr;
}

OvObject* OvSornOverlayAttached::attachedProperties(OvObject* owner) {
    return new OvSornOverlayAttached(owner);
}

OvSornItem* OvSornOverlayAttached::ownerItem() const {
    auto* popup = ovobject_cast<OvSornPopup*>(m_owner);
    if (!popup) return ovobject_cast<OvSornItem*>(m_owner);
    if (OvSornItem* parent = popup->parentItem()) return parent;
    // A popup whose parent is bound to this overlay: the item it was written in.
    for (OvObject* o = popup->parent(); o; o = o->parent())
        if (auto* item = ovobject_cast<OvSornItem*>(o)) return item;
    return nullptr;
}

void OvSornOverlayAttached::follow() {
    for (OvConnection& c : m_watch)
        OvObject::disconnect(c);
    m_watch.clear();
    m_watched = ownerItem();
    if (m_watched)
        m_watch.push_back(OvObject::connect(m_watched.data(),
                                            OvSornItem::staticMetaObject.methodOffset() +
                                                OvSornItem::WindowChanged,
                                            this, [this](void**) { update(); }));
    update();
}

void OvSornOverlayAttached::update() {
    OvSornItem* now = OvSornWindow::overlayOf(m_watched.data());
    if (now == m_overlay.data()) return;
    m_overlay = now;
    OvMetaObject::activate(this, &staticMetaObject, OverlayChanged, nullptr);
}

void OvSornOverlayAttached::setModal(OvTevComponent* component) {
    if (component == m_modal.data()) return;
    m_modal = component;
    OvMetaObject::activate(this, &staticMetaObject, ModalChanged, nullptr);
}

void OvSornOverlayAttached::setModeless(OvTevComponent* component) {
    if (component == m_modeless.data()) return;
    m_modeless = component;
    OvMetaObject::activate(this, &staticMetaObject, ModelessChanged, nullptr);
}
