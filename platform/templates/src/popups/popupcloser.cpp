#include "popupcloser.h"

#include <orva/sorn/ovsornwindow.h>
#include <orva/templates/ovsornpopup.h>

#include <algorithm>
#include <vector>

const OvMetaObject OvSornPopupCloser::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornPopupCloser", &OvSornPointerHandler::staticMetaObject);
    return b.build();
}();
OV_OBJECT_IMPL(OvSornPopupCloser, OvSornPointerHandler)

OvSornPopupCloser::OvSornPopupCloser(OvSornItem* overlay) : OvSornPointerHandler(overlay) {}

OvSornPopupCloser* OvSornPopupCloser::of(OvSornItem* overlay) {
    for (OvObject* child : overlay->children())
        if (auto* closer = ovobject_cast<OvSornPopupCloser*>(child)) return closer;
    return new OvSornPopupCloser(overlay);
}

namespace {

// The open popups shown in the window's overlay, topmost first.
std::vector<OvSornPopup*> openPopups(const OvSornWindow* window) {
    std::vector<OvSornPopup*> popups;
    for (OvSornItem* item : window->overlayItems())
        if (auto* popupItem = ovobject_cast<OvSornPopupItem*>(item))
            if (auto* popup = ovobject_cast<OvSornPopup*>(popupItem->popup());
                popup && popup->isVisible())
                popups.push_back(popup);
    return popups;
}

bool under(const std::vector<OvSornItem*>& items, const OvSornItem* item) {
    return item && std::find(items.begin(), items.end(), item) != items.end();
}

} // namespace

bool OvSornPopupCloser::closeFor(const OvSornPointerEvent& event, int outside, int outsideParent) {
    OvSornItem* overlay = parentItem();
    OvSornWindow* window = overlay ? overlay->window() : nullptr;
    if (!window) return false;
    const std::vector<OvSornItem*> items = window->itemsAt(event.sceneX, event.sceneY);
    for (OvSornPopup* popup : openPopups(window)) {
        const bool inside = under(items, popup->popupItem());
        const int policy = popup->closePolicy();
        if (!inside && ((policy & outside) ||
                        ((policy & outsideParent) && !under(items, popup->parentItem()))))
            popup->close();
        if (popup->isModal()) return true;
    }
    return false;
}

OvSornPointerGrab OvSornPopupCloser::pointerPressEvent(const OvSornPointerEvent& event) {
    OvSornItem* overlay = parentItem();
    if (!overlay || !overlay->window() || openPopups(overlay->window()).empty())
        return OvSornPointerGrab::None;
    const bool modal =
        closeFor(event, OvSornPopup::CloseOnPressOutside, OvSornPopup::CloseOnPressOutsideParent);
    // Nothing below a modal popup takes the press; the release is watched either way.
    return modal ? OvSornPointerGrab::Exclusive : OvSornPointerGrab::Passive;
}

void OvSornPopupCloser::pointerReleaseEvent(const OvSornPointerEvent& event) {
    closeFor(event, OvSornPopup::CloseOnReleaseOutside, OvSornPopup::CloseOnReleaseOutsideParent);
}
