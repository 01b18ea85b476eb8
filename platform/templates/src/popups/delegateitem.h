#pragma once
// An item a control makes from its delegate component and labels (dialog buttons, sub-menu
// entries).

#include <orva/sorn/ovsornitem.h>
#include <orva/tev/ovtevengine.h>

// The delegate's instance, owned by `owner`, with `text` set; null when the delegate does not
// make an item (what it made instead is destroyed).
template <typename Item = OvSornItem>
Item* ovSornCreateLabelledItem(OvTevComponent* delegate, OvObject* owner, const OvString& text) {
    std::string error;
    OvObject* made = delegate->create(owner, error);
    auto* item = ovobject_cast<Item*>(made);
    if (!item) {
        delete made;
        return nullptr;
    }
    if (const int index = item->metaObject()->indexOfProperty("text"); index >= 0)
        OvMetaObject::writeProperty(item, index, &text);
    return item;
}
