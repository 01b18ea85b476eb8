// Attached values follow the item tree: an item's ancestor is its parent item (else its parent
// object), and below an item come its child items, then its other children that take it as
// ancestor. Installed when the library is loaded.
#include <orva/core/ovobjecttree.h>
#include <orva/sorn/ovsornitem.h>

namespace {

OvObject* itemAncestor(const OvObject* object) {
    if (auto* item = ovobject_cast<const OvSornItem*>(object); item && item->parentItem())
        return item->parentItem();
    return object->parent();
}

void itemChildren(const OvObject* object, std::vector<OvObject*>& out) {
    if (auto* item = ovobject_cast<const OvSornItem*>(object))
        out.insert(out.end(), item->childItems().begin(), item->childItems().end());
    for (OvObject* child : object->children()) {
        auto* item = ovobject_cast<OvSornItem*>(child);
        if (!item || !item->parentItem()) out.push_back(child);
    }
}

const bool installed = (OvObjectTree::install(&itemAncestor, &itemChildren), true);

} // namespace
