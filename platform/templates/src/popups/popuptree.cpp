// What a popup shows takes attached values from the popup, whichever item shows it: the popup
// item and the item the overlay shows behind it (both owned by the popup) have the popup as
// their ancestor, though they lie in the window's overlay while the popup is open. The popup's
// own ancestor stays its parent object's, the item it was written in. Installed over the scene's
// item tree, which is in place when this library is loaded (it links the scene's library).
#include <orva/core/ovobjecttree.h>
#include <orva/sorn/ovsornitem.h>
#include <orva/templates/ovsornpopup.h>

namespace {

OvObjectTree::AncestorFunction sceneAncestor = nullptr;
OvObjectTree::ChildrenFunction sceneChildren = nullptr;

// The popup that `object` shows, or null.
OvSornPopup* shownPopup(const OvObject* object) {
    auto* popup = ovobject_cast<OvSornPopup*>(object->parent());
    if (!popup || (object != popup->popupItem() && object != popup->dimmer())) return nullptr;
    return popup;
}

OvObject* popupAncestor(const OvObject* object) {
    if (OvSornPopup* popup = shownPopup(object)) return popup;
    return sceneAncestor ? sceneAncestor(object) : object->parent();
}

void popupChildren(const OvObject* object, std::vector<OvObject*>& out) {
    if (sceneChildren) {
        sceneChildren(object, out);
    } else {
        out.insert(out.end(), object->children().begin(), object->children().end());
        return;
    }
    // The scene's tree lists them under the item that shows them.
    if (auto* popup = ovobject_cast<const OvSornPopup*>(object))
        for (OvSornItem* item : {static_cast<OvSornItem*>(popup->popupItem()), popup->dimmer()})
            if (item && item->parentItem()) out.push_back(item);
}

const bool installed = [] {
    sceneAncestor = OvObjectTree::ancestorFunction();
    sceneChildren = OvObjectTree::childrenFunction();
    OvObjectTree::install(&popupAncestor, &popupChildren);
    return true;
}();

} // namespace
