#pragma once
// The attached `T.ScrollBar` and `T.ScrollIndicator` objects of a flickable (or of a control
// whose content item is one, which then parents and places them itself): setting their
// `vertical` (`horizontal`) puts a bar or indicator on the flickable's right (bottom) edge,
// as long as the flickable is high (wide), unless the control's own geometry says otherwise.
// The control then follows the view: `size` is the visible fraction of the content (at most
// 1), `position` the fraction scrolled past; moving `position` (a dragged bar) scrolls the
// content. A change of the content position makes the controls active until the scene clock
// next advances: the stand-in's flickable moves only in steps.

#include <orva/core/ovobject.h>

class OvSornFlickable;
class OvSornScrollControl;
class OvSornScrollBar;
class OvSornScrollIndicator;

class OvSornScrollAttachment : public OvObject {
    OV_OBJECT
public:
    explicit OvSornScrollAttachment(OvObject* owner);
    ~OvSornScrollAttachment() override;

protected:
    OvSornScrollControl* control(int orientation) const;
    void attach(OvSornScrollControl* control, int orientation);
    // Tells that the control of `orientation` was replaced.
    virtual void changed(int orientation) = 0;

private:
    struct Side;
    void follow(Side& side);
    void place(Side& side);
    void scrolled(Side& side);

    OvPointer<OvSornFlickable> m_flickable;
    bool m_placedByOwner; // attached to a control around the flickable, which places them
    Side* m_sides;        // horizontal, vertical
    bool m_updating = false;
};

class OvSornScrollBarAttached : public OvSornScrollAttachment {
    OV_OBJECT
public:
    enum Signal { HorizontalChanged, VerticalChanged, SignalCount };
    using OvSornScrollAttachment::OvSornScrollAttachment;
    OvSornScrollBar* horizontal() const;
    void setHorizontal(OvSornScrollBar* bar);
    OvSornScrollBar* vertical() const;
    void setVertical(OvSornScrollBar* bar);
    static OvObject* attachedProperties(OvObject* owner);

protected:
    void changed(int orientation) override;
};

class OvSornScrollIndicatorAttached : public OvSornScrollAttachment {
    OV_OBJECT
public:
    enum Signal { HorizontalChanged, VerticalChanged, SignalCount };
    using OvSornScrollAttachment::OvSornScrollAttachment;
    OvSornScrollIndicator* horizontal() const;
    void setHorizontal(OvSornScrollIndicator* indicator);
    OvSornScrollIndicator* vertical() const;
    void setVertical(OvSornScrollIndicator* indicator);
    static OvObject* attachedProperties(OvObject* owner);

protected:
    void changed(int orientation) override;
};
