#include <orva/templates/ovsornpopup.h>

#include "popupcloser.h"
#include "popupforward.h"

#include <orva/sorn/ovsorntransition.h>
#include <orva/sorn/ovsornwindow.h>
#include <orva/templates/ovsornoverlay.h>
#include <orva/tev/ovtevengine.h>

#include <algorithm>
#include <cmath>

namespace {

using P = OvSornPopup;

const OvSornForwarded forwarded[] = {
    {"z", ovSornTypeOf<double>, true},
    {"width", ovSornTypeOf<double>, true, true},
    {"height", ovSornTypeOf<double>, true, true},
    {"implicitWidth", ovSornTypeOf<double>, true},
    {"implicitHeight", ovSornTypeOf<double>, true},
    {"opacity", ovSornTypeOf<double>, true},
    {"scale", ovSornTypeOf<double>, true},
    {"enabled", ovSornTypeOf<bool>, true},
    {"mirrored", ovSornTypeOf<bool>, true},
    {"focus", ovSornTypeOf<bool>, true},
    {"font", ovSornTypeOf<OvFont>, true},
    {"palette", ovSornTypeOf<OvSornPalette*>, false},
    {"spacing", ovSornTypeOf<double>, true},
    {"topInset", ovSornTypeOf<double>, true},
    {"leftInset", ovSornTypeOf<double>, true},
    {"rightInset", ovSornTypeOf<double>, true},
    {"bottomInset", ovSornTypeOf<double>, true},
    {"availableWidth", ovSornTypeOf<double>, false},
    {"availableHeight", ovSornTypeOf<double>, false},
    {"implicitBackgroundWidth", ovSornTypeOf<double>, false},
    {"implicitBackgroundHeight", ovSornTypeOf<double>, false},
    {"implicitContentWidth", ovSornTypeOf<double>, false},
    {"implicitContentHeight", ovSornTypeOf<double>, false},
    {"contentWidth", ovSornTypeOf<double>, true},
    {"contentHeight", ovSornTypeOf<double>, true},
    {"background", ovSornTypeOf<OvSornItem*>, true},
    {"contentItem", ovSornTypeOf<OvSornItem*>, true},
    {"contentData", ovSornTypeOf<OvTevListProperty<OvObject>>, false},
    {"contentChildren", ovSornTypeOf<OvTevListProperty<OvObject>>, false},
};

const char* const sideNames[] = {"top", "left", "right", "bottom"};

void sideProperties(OvMetaObjectBuilder& b, const char* suffix, bool margin, int signal) {
    for (int s = P::Top; s <= P::Bottom; ++s) {
        const auto side = static_cast<P::Side>(s);
        OvMetaObject::PropertyData p;
        p.name = std::string(sideNames[s]) + suffix;
        p.type = ovSornTypeOf<double>;
        p.flags |= OvMetaObject::Writable | OvMetaObject::Resettable;
        p.notifySignal = signal;
        p.read = [margin, side](const OvObject* o, void* v) {
            auto* popup = static_cast<const P*>(o);
            *static_cast<double*>(v) = margin ? popup->margin(side) : popup->sidePadding(side);
        };
        p.write = [margin, side](OvObject* o, const void* v) {
            auto* popup = static_cast<P*>(o);
            const double d = *static_cast<const double*>(v);
            margin ? popup->setMargin(side, d) : popup->setSidePadding(side, d);
        };
        p.reset = [margin, side](OvObject* o) {
            auto* popup = static_cast<P*>(o);
            margin ? popup->resetMargin(side) : popup->resetSidePadding(side);
        };
        b.property(std::move(p));
    }
}

// Whether `item` is a window's overlay: a popup opened there is kept inside the window, dims it
// and closes by its policy, whether its parent lies in the window (Popup) or is the overlay
// itself (Drawer).
// Asked of the parent item, not of window(): the window an item knows may be one being destroyed.
bool isOverlay(const OvSornItem* item) {
    auto* window = item ? ovobject_cast<const OvSornWindow*>(item->parentItem()) : nullptr;
    return window && window->overlay() == item;
}

} // namespace

const OvMetaObject OvSornPopupItem::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornPopupItem", &OvSornPage::staticMetaObject);
    return b.build();
}();
OV_OBJECT_IMPL(OvSornPopupItem, OvSornPage)

OvSornPopupItem::OvSornPopupItem(OvObject* popup) : m_popup(popup) {
    setParent(popup);
}

bool OvSornPopupItem::keyPressEvent(int key) {
    auto* popup = ovobject_cast<OvSornPopup*>(m_popup);
    if (!popup || !popup->isVisible()) return false;
    if (key == OvSornWindow::EscapeKey && (popup->closePolicy() & OvSornPopup::CloseOnEscape)) {
        popup->close();
        return true;
    }
    return popup->isModal();
}

const OvMetaObject OvSornPopup::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornPopup", &OvObject::staticMetaObject);
    b.classInfo("TEV.Element", "Popup");
    b.classInfo("DefaultProperty", "contentData");
    b.enumerator("ClosePolicy", {{"NoAutoClose", NoAutoClose},
                                 {"CloseOnPressOutside", CloseOnPressOutside},
                                 {"CloseOnPressOutsideParent", CloseOnPressOutsideParent},
                                 {"CloseOnReleaseOutside", CloseOnReleaseOutside},
                                 {"CloseOnReleaseOutsideParent", CloseOnReleaseOutsideParent},
                                 {"CloseOnEscape", CloseOnEscape}});
    for (const char* s :
         {"xChanged", "yChanged", "parentChanged", "visibleChanged", "openedChanged",
          "modalChanged", "dimChanged", "closePolicyChanged", "paddingChanged", "marginsChanged",
          "enterChanged", "exitChanged", "aboutToShow", "aboutToHide"})
        b.signal(s);
    b.property<P, double, &P::x>("x", &P::setX, "xChanged");
    b.property<P, double, &P::y>("y", &P::setY, "yChanged");
    b.property<P, OvSornItem*, &P::parentItem>("parent", &P::setParentItem, "parentChanged");
    b.property<P, bool, &P::isVisible>("visible", &P::setVisible, "visibleChanged");
    b.property<P, bool, &P::isOpened>("opened", nullptr, "openedChanged");
    b.property<P, bool, &P::isModal>("modal", &P::setModal, "modalChanged");
    b.property<P, bool, &P::dim>("dim", &P::setDim, "dimChanged", &P::resetDim);
    b.property<P, int, &P::closePolicy>("closePolicy", &P::setClosePolicy, "closePolicyChanged");
    b.property<P, double, &P::padding>("padding", &P::setPadding, "paddingChanged");
    b.property<P, double, &P::margins>("margins", &P::setMargins, "marginsChanged");
    const int padding = b.localMethodIndex("paddingChanged"),
              margins = b.localMethodIndex("marginsChanged");
    sideProperties(b, "Padding", false, padding);
    sideProperties(b, "Margin", true, margins);
    b.property<P, OvSornTransition*, &P::enter>("enter", &P::setEnter, "enterChanged");
    b.property<P, OvSornTransition*, &P::exit>("exit", &P::setExit, "exitChanged");
    b.property<P, OvSornItem*, &P::popupItem>("popupItem", nullptr, nullptr, nullptr,
                                              OvMetaObject::Constant);
    ovSornForwardProperties(b, forwarded);
    b.method("open", [](OvObject* o, void**) { static_cast<P*>(o)->open(); });
    b.method("close", [](OvObject* o, void**) { static_cast<P*>(o)->close(); });
    return b.build();
}();
OV_OBJECT_IMPL(OvSornPopup, OvObject)

OvSornPopup::OvSornPopup(OvObject* parent) : OvObject(parent), m_item(new OvSornPopupItem(this)) {
    m_item->setVisible(false);
}

OvSornPopup::~OvSornPopup() {
    for (auto& [signal, c] : m_forward)
        OvObject::disconnect(c);
    for (OvConnection& c : m_hostWatch)
        OvObject::disconnect(c);
    OvObject::disconnect(m_transitionWatch);
    delete m_dimmer.data();
    // The popup item may lie in an overlay; it goes with the popup.
    m_item->setParentItem(nullptr);
}

void OvSornPopup::connectNotify(const OvMetaObject::MethodData* signal) {
    ovSornForwardSignal(this, signal, m_forward);
}

void OvSornPopup::setX(double x) {
    if (ovSameNumber(x, m_x)) return;
    m_x = x;
    notify(XChanged);
    if (m_visible) place();
}

void OvSornPopup::setY(double y) {
    if (ovSameNumber(y, m_y)) return;
    m_y = y;
    notify(YChanged);
    if (m_visible) place();
}

OvSornItem* OvSornPopup::parentItem() const {
    if (m_parentSet) return m_parentItem.data();
    for (OvObject* o = parent(); o; o = o->parent())
        if (auto* item = ovobject_cast<OvSornItem*>(o)) return item;
    return nullptr;
}

void OvSornPopup::setParentItem(OvSornItem* parent) {
    if (m_parentSet && parent == m_parentItem.data()) return;
    m_parentSet = true;
    m_parentItem = parent;
    notify(ParentChanged);
    if (m_visible) show();
}

void OvSornPopup::setVisible(bool visible) {
    if (visible == m_visible) return;
    m_visible = visible;
    if (visible) {
        notify(AboutToShow);
        show();
    } else {
        notify(AboutToHide);
        hide();
    }
    notify(VisibleChanged);
}

void OvSornPopup::setOpened(bool opened) {
    if (opened == m_opened) return;
    m_opened = opened;
    notify(OpenedChanged);
}

void OvSornPopup::setModal(bool modal) {
    if (modal == m_modal) return;
    const bool dimmed = dim();
    m_modal = modal;
    notify(ModalChanged);
    if (dimmed != dim()) notify(DimChanged);
    updateDimmer();
}

void OvSornPopup::setDim(bool dim) {
    const bool before = this->dim();
    m_dimSet = true;
    m_dim = dim;
    if (before != dim) notify(DimChanged);
    updateDimmer();
}

void OvSornPopup::resetDim() {
    const bool before = dim();
    m_dimSet = false;
    if (before != dim()) notify(DimChanged);
    updateDimmer();
}

void OvSornPopup::setClosePolicy(int policy) {
    if (policy == m_closePolicy) return;
    m_closePolicy = policy;
    notify(ClosePolicyChanged);
}

void OvSornPopup::setPadding(double padding) {
    if (ovSameNumber(padding, m_padding)) return;
    m_padding = padding;
    for (int s = Top; s <= Bottom; ++s)
        if (!m_ownPadding[s]) m_item->setPadding(static_cast<OvSornControl::Side>(s), padding);
    notify(PaddingChanged);
}

double OvSornPopup::sidePadding(Side side) const {
    return m_item->padding(static_cast<OvSornControl::Side>(side));
}

void OvSornPopup::setSidePadding(Side side, double value) {
    m_ownPadding[side] = true;
    if (ovSameNumber(value, sidePadding(side))) return;
    m_item->setPadding(static_cast<OvSornControl::Side>(side), value);
    notify(PaddingChanged);
}

void OvSornPopup::resetSidePadding(Side side) {
    m_ownPadding[side] = false;
    if (ovSameNumber(m_padding, sidePadding(side))) return;
    m_item->setPadding(static_cast<OvSornControl::Side>(side), m_padding);
    notify(PaddingChanged);
}

void OvSornPopup::setMargins(double margins) {
    if (ovSameNumber(margins, m_margins)) return;
    m_margins = margins;
    notify(MarginsChanged);
    if (m_visible) place();
}

double OvSornPopup::margin(Side side) const {
    return m_ownMargin[side] ? m_margin[side] : m_margins;
}

void OvSornPopup::setMargin(Side side, double value) {
    if (m_ownMargin[side] && ovSameNumber(value, m_margin[side])) return;
    m_ownMargin[side] = true;
    m_margin[side] = value;
    notify(MarginsChanged);
    if (m_visible) place();
}

void OvSornPopup::resetMargin(Side side) {
    if (!m_ownMargin[side]) return;
    m_ownMargin[side] = false;
    notify(MarginsChanged);
    if (m_visible) place();
}

void OvSornPopup::setEnter(OvSornTransition* transition) {
    if (transition == m_enter.data()) return;
    m_enter = transition;
    notify(EnterChanged);
}

void OvSornPopup::setExit(OvSornTransition* transition) {
    if (transition == m_exit.data()) return;
    m_exit = transition;
    notify(ExitChanged);
}

OvSornItem* OvSornPopup::host() const {
    OvSornItem* parent = parentItem();
    OvSornItem* overlay = OvSornWindow::overlayOf(parent);
    return overlay ? overlay : parent;
}

void OvSornPopup::place() {
    OvSornItem* into = m_item->parentItem();
    if (!into) return;
    double x = m_x, y = m_y;
    // The parent's origin in the host: the offsets of the items between them.
    for (const OvSornItem* p = parentItem(); p && p != into && p != into->window();
         p = p->parentItem()) {
        if (p == into) break;
        x += p->x();
        y += p->y();
    }
    if (isOverlay(into)) {
        // Keep the box inside the window by the margins, where they are set.
        const double left = margin(Left), right = margin(Right), top = margin(Top),
                     bottom = margin(Bottom);
        if (right >= 0) x = std::min(x, into->width() - m_item->width() - right);
        if (left >= 0) x = std::max(x, left);
        if (bottom >= 0) y = std::min(y, into->height() - m_item->height() - bottom);
        if (top >= 0) y = std::max(y, top);
    } else {
        x = m_x;
        y = m_y;
    }
    m_item->setX(x);
    m_item->setY(y);
}

void OvSornPopup::show() {
    OvSornItem* into = host();
    for (OvConnection& c : m_hostWatch)
        OvObject::disconnect(c);
    m_hostWatch.clear();
    // A window that comes to show the parent later takes the popup into its overlay.
    if (OvSornItem* parent = parentItem())
        m_hostWatch.push_back(OvObject::connect(
            parent, OvSornItem::staticMetaObject.methodOffset() + OvSornItem::WindowChanged, this,
            [this](void**) {
                if (m_visible && host() != m_item->parentItem()) show();
            }));
    if (into)
        for (OvSornItem::Signal s : {OvSornItem::WidthChanged, OvSornItem::HeightChanged})
            m_hostWatch.push_back(OvObject::connect(
                into, OvSornItem::staticMetaObject.methodOffset() + s, this, [this](void**) {
                    place();
                    updateDimmer();
                }));
    m_item->setParentItem(into);
    m_item->setVisible(true);
    if (isOverlay(into)) OvSornPopupCloser::of(into);
    place();
    updateDimmer();
    if (!m_opened) runTransition(m_enter.data(), true);
}

void OvSornPopup::hide() {
    setOpened(false);
    runTransition(m_exit.data(), false);
}

void OvSornPopup::runTransition(OvSornTransition* transition, bool entering) {
    OvObject::disconnect(m_transitionWatch);
    auto finish = [this, entering] {
        if (entering) {
            setOpened(true);
        } else if (!m_visible) {
            m_item->setVisible(false);
            m_item->setParentItem(nullptr);
            for (OvConnection& c : m_hostWatch)
                OvObject::disconnect(c);
            m_hostWatch.clear();
            updateDimmer();
        }
    };
    if (!transition || transition->animations().empty()) {
        jump(entering);
        finish();
        return;
    }
    startTransition(transition, entering);
    if (!transition->isRunning()) {
        finish();
        return;
    }
    // One transition is watched at a time; a new one (or the popup's end) drops the watch.
    m_transitionWatch = OvObject::connect(
        transition,
        OvSornTransition::staticMetaObject.methodOffset() + OvSornTransition::RunningChanged, this,
        [this, transition, finish](void**) {
            if (transition->isRunning()) return;
            const auto done = finish; // the watch, and with it this function, goes now
            OvObject::disconnect(m_transitionWatch);
            done();
        });
}

void OvSornPopup::startTransition(OvSornTransition* transition, bool) {
    OvSornAnimationScope scope;
    scope.target = m_item;
    transition->start(scope);
}

void OvSornPopup::updateDimmer() {
    OvSornItem* overlay = m_item->parentItem();
    const bool shown = m_visible || (m_item->parentItem() && m_exit && m_exit->isRunning());
    OvTevComponent* component = nullptr;
    if (shown && isOverlay(overlay)) {
        auto* attached = OvSornOverlayAttached::of(this);
        if (attached)
            component = m_modal ? attached->modal() : dim() ? attached->modeless() : nullptr;
    }
    OvSornItem* current = m_dimmer.data();
    if (current && (!component || m_dimmerFrom.data() != component)) {
        delete current;
        current = nullptr;
    }
    if (!component) return;
    if (!current) {
        // Owned by the popup, whose attached values it takes, and shown by the overlay.
        std::string error;
        OvObject* made = component->create(this, error);
        current = ovobject_cast<OvSornItem*>(made);
        if (!current) {
            delete made;
            return;
        }
        m_dimmerFrom = component;
        m_dimmer = current;
    }
    current->setParentItem(overlay);
    current->setX(0);
    current->setY(0);
    current->setWidth(overlay->width());
    current->setHeight(overlay->height());
    // Behind the popup item.
    m_item->stackAfter(current);
}
