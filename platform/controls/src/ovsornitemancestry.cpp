// Attached objects of controls follow the item tree: an item's attached parent is found along
// its parent items, and moving an item re-links the attached objects below it.

#include <orva/controls/ovsornattachedpropertypropagator.h>
#include <orva/sorn/ovsornitem.h>

namespace {

OvObject* itemAncestor(const OvObject* object)
{
    if (auto* item = ovobject_cast<const OvSornItem*>(object); item && item->parentItem()) return item->parentItem();
    return object->parent();
}

void parentItemChanged(OvSornItem* item)
{
    OvSornAttachedPropertyPropagator::ancestorChanged(item);
}

const bool installed = [] {
    OvSornAttachedPropertyPropagator::setAncestorFunction(&itemAncestor);
    OvSornItem::setParentChangeObserver(&parentItemChanged);
    return true;
}();

} // namespace
