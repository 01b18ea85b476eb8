#pragma once
// A top-level window: an item whose children live in its content item, above which lies the
// overlay layer that popups open into. Every item shown by a window knows it (`window()`);
// documents reach it through the attached `Window` object of the module OrvaSorn.Window.

#include <orva/sorn/ovsornitem.h>

#include <memory>
#include <vector>

class OvSornPointerDispatch;

class OvSornWindow : public OvSornItem {
    OV_OBJECT
public:
    enum Signal { ActiveChanged, SignalCount };

    explicit OvSornWindow(OvSornItem* parent = nullptr);
    ~OvSornWindow() override;

    // What a document writes inside the window goes here; it covers the whole window.
    OvSornItem* contentItem() const { return m_contentItem; }
    // The layer above the content that popups open into; it covers the whole window.
    OvSornItem* overlay() const { return m_overlay; }
    // The overlay of the window that shows `item`, or null when no window shows it.
    static OvSornItem* overlayOf(const OvSornItem* item);

    // At most one window is active at a time: activating one deactivates the previous one.
    bool isActive() const;
    void setActive(bool active);

    OvTevListProperty<OvObject> data() const { return m_contentItem->data(); }

    // Pointer input at window coordinates: one pointer with one button. A press goes to the
    // visible, enabled items under the point, topmost first, each item's pointer handlers
    // (OvSornPointerHandler) before the item, until one takes it (OvSornItem::pointerPressEvent);
    // the moves and the release go to those that took or watch it. A move without a press
    // hovers. Returns whether an item or a handler took or watches the press.
    bool pointerPress(double x, double y);
    void pointerMove(double x, double y);
    void pointerRelease(double x, double y);
    // The pointer left the window: nothing is hovered.
    void pointerLeave();
    // The item that holds the press, or null.
    OvSornItem* pointerGrabber() const;
    // The visible, enabled items under the point, topmost first.
    std::vector<OvSornItem*> itemsAt(double x, double y) const;
    // The hovered items, topmost first.
    std::vector<OvSornItem*> hoveredItems() const;

    // Key input. The stand-in has no keyboard focus: a key goes to the visible, enabled items of
    // the overlay, topmost first, until one takes it (OvSornItem::keyPressEvent). Returns whether
    // one did. Keys are characters, and these:
    enum Key { EscapeKey = 27 };
    bool keyPress(int key);
    // The overlay's child items, topmost first.
    std::vector<OvSornItem*> overlayItems() const;

private:
    void followSize();

    OvSornItem* m_contentItem;
    OvSornItem* m_overlay;
    std::unique_ptr<OvSornPointerDispatch> m_pointer;
};

// The attached `Window` object: the window that shows its owner and that window's size. The
// owner is an item, or else the nearest item among its parent objects.
class OvSornWindowAttached : public OvObject {
    OV_OBJECT
public:
    enum Signal { WindowChanged, WidthChanged, HeightChanged, SignalCount };

    explicit OvSornWindowAttached(OvObject* owner);

    OvSornWindow* window() const { return m_window; }
    // Whole pixels; 0 outside a window.
    int width() const;
    int height() const;

    static OvObject* attachedProperties(OvObject* owner);

private:
    void ownerWindowChanged();
    void notify(Signal signal) { OvMetaObject::activate(this, &staticMetaObject, signal, nullptr); }

    OvPointer<OvSornItem> m_item;
    OvPointer<OvSornWindow> m_window;
    std::vector<OvConnection> m_windowConnections;
};
