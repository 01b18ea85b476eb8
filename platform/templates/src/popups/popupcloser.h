#pragma once
// Closes the popups open in a window's overlay by their close policies: a handler on the overlay
// item that sees every press that no popup took, and watches its release.

#include <orva/sorn/ovsornpointerhandler.h>

class OvSornItem;

class OvSornPopupCloser : public OvSornPointerHandler {
    OV_OBJECT
public:
    // The closer of `overlay`, made on first use.
    static OvSornPopupCloser* of(OvSornItem* overlay);

    OvSornPointerGrab pointerPressEvent(const OvSornPointerEvent& event) override;
    void pointerReleaseEvent(const OvSornPointerEvent& event) override;

private:
    explicit OvSornPopupCloser(OvSornItem* overlay);
    // Closes the popups whose policy has `outside` (for a point outside the popup) or
    // `outsideParent` (outside the popup and its parent item), topmost first and down to the
    // first modal one; true when a modal popup is open there.
    bool closeFor(const OvSornPointerEvent& event, int outside, int outsideParent);
};
