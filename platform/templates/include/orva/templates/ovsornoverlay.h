#pragma once
// T.Overlay: the window's overlay layer as documents name it. Its attached object, on a popup
// or an item, gives `overlay`, the overlay item of the window that shows the popup's parent
// (or the item), and holds the popup's two dimming components: `modal`, made into the item
// the overlay shows behind the popup while it is modal, and `modeless`, while it only dims.

#include <orva/sorn/ovsornitem.h>

class OvTevComponent;
class OvSornWindow;

class OvSornOverlay : public OvSornItem {
    OV_OBJECT
public:
    explicit OvSornOverlay(OvSornItem* parent = nullptr);
};

class OvSornOverlayAttached : public OvObject {
    OV_OBJECT
public:
    enum Signal { OverlayChanged, ModalChanged, ModelessChanged, SignalCount };

    explicit OvSornOverlayAttached(OvObject* owner);

    OvSornItem* overlay() const { return m_overlay.data(); }
    OvTevComponent* modal() const { return m_modal.data(); }
    void setModal(OvTevComponent* component);
    OvTevComponent* modeless() const { return m_modeless.data(); }
    void setModeless(OvTevComponent* component);

    // The attached object already made for `owner`, or null.
    static OvSornOverlayAttached* of(const OvObject* owner);
    static OvObject* attachedProperties(OvObject* owner);

private:
    // The item whose window counts: the popup's parent item, or the owner item itself.
    OvSornItem* ownerItem() const;
    void follow();
    void update();

    OvObject* m_owner;
    OvPointer<OvSornItem> m_overlay;
    OvPointer<OvTevComponent> m_modal, m_modeless;
    OvPointer<OvSornItem> m_watched;
    std::vector<OvConnection> m_watch;
};
