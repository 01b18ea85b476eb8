#pragma once
// The base of the pointer handlers: objects written inside an item (child objects, not child
// items) that watch the pointer input its window delivers to that item. A handler sees a press
// on its item before the item does; it may take the press alone (Exclusive), watch it while it
// goes on to the item and the items below (Passive), or leave it. A handler that took the press
// gets its moves and its release in the item's coordinates, or a cancel. Handlers are told when
// their item becomes hovered or stops being hovered.

#include <orva/core/ovobject.h>
#include <orva/sorn/ovsornpointerevent.h>

#include <vector>

class OvSornItem;

class OvSornPointerHandler : public OvObject {
    OV_OBJECT
public:
    explicit OvSornPointerHandler(OvObject* parent = nullptr);

    // The item whose input the handler watches: its parent object, when that is an item.
    OvSornItem* parentItem() const;
    // The handlers among the item's child objects, in child order.
    static std::vector<OvSornPointerHandler*> handlersOf(const OvSornItem* item);

    virtual OvSornPointerGrab pointerPressEvent(const OvSornPointerEvent&) {
        return OvSornPointerGrab::None;
    }
    virtual void pointerMoveEvent(const OvSornPointerEvent&) {}
    virtual void pointerReleaseEvent(const OvSornPointerEvent&) {}
    virtual void pointerCancelEvent() {}
    virtual void hoverChanged(bool) {}
};
