// Attached objects of controls follow the item tree: an item's attached parent is found along
// its parent items (below an item: its child items), and moving an item re-links the attached
// objects below it.

#include <orva/controls/ovsornattachedpropertypropagator.h>
#include <orva/sorn/ovsornitem.h>

namespace {

OvObject* itemAncestor(const OvObject* object) {
    if (auto* item = ovobject_cast<const OvSornItem*>(object); item && item->parentItem())
        return item->parentItem();
    return object->parent();
}

// An item's child items, then its other children that take it as ancestor.
void itemChildren(const OvObject* object, std::vector<OvObject*>& out) {
    if (auto* item = ovobject_cast<const OvSornItem*>(object))
        out.insert(out.end(), item->childItems().begin(), item->childItems().end());
    for (OvObject* child : object->children()) {
        auto* item = ovobject_cast<OvSornItem*>(child);
        if (!item || !item->parentItem()) out.push_back(child);
    }
}

void parentItemChanged(OvSornItem* item) {
    OvSornAttachedPropertyPropagator::ancestorChanged(item);
}

const bool installed = [] {
    OvSornAttachedPropertyPropagator::setAncestorFunction(&itemAncestor);
    OvSornAttachedPropertyPropagator::setChildrenFunction(&itemChildren);
    OvSornItem::setParentChangeObserver(&parentItemChanged);
    return true;
}();

} // namespace
