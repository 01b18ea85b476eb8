#pragma once
// The pointer input of one window: one pointer with one button. It finds the items under a
// point, hands a press to them and their handlers topmost first, keeps the press with those
// that took it until the release, and keeps track of the hovered items.

#include <orva/core/ovobject.h>
#include <orva/sorn/ovsornpointerevent.h>
#include <orva/sorn/ovsorntransform.h>

#include <vector>

class OvSornItem;
class OvSornPointerHandler;
class OvSornWindow;

class OvSornPointerDispatch {
public:
    explicit OvSornPointerDispatch(OvSornWindow* window) : m_window(window) {}

    bool press(double x, double y);
    void move(double x, double y);
    void release(double x, double y);
    void leave();

    OvSornItem* grabber() const { return m_grabber.data(); }
    bool isPressed() const { return m_pressed; }
    std::vector<OvSornItem*> itemsAt(double x, double y) const;
    std::vector<OvSornItem*> hoveredItems() const;

private:
    struct Hit {
        OvPointer<OvSornItem> item;
        OvSornPointerEvent event;
    };
    std::vector<Hit> hitTest(double x, double y) const;
    void collect(OvSornItem* item, const OvSornMatrix& toScene, double x, double y,
                 std::vector<Hit>& hits) const;
    // The point in the item's coordinates; false when the item is not shown by this window or
    // is scaled to nothing.
    bool map(const OvSornItem* item, double x, double y, OvSornPointerEvent& event) const;
    // Shown by this window, visible and enabled.
    bool reachable(const OvSornItem* item) const;
    // Cancels the press for each receiver that can no longer be reached.
    void dropUnreachable();
    void hover(const std::vector<Hit>& hits);

    OvSornWindow* m_window;
    bool m_pressed = false;
    OvPointer<OvSornItem> m_grabber;
    std::vector<OvPointer<OvSornPointerHandler>> m_handlers; // watching or holding the press
    std::vector<OvPointer<OvSornItem>> m_hovered;
    std::vector<OvPointer<OvSornPointerHandler>> m_hoveredHandlers;
};
