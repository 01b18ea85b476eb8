#pragma once
// T.Popup: a floating box that is not an item itself. It owns a popup item (a pane) that
// holds its background, content item and content, and that opens into the overlay layer of
// the window showing the popup's `parent` item, placed at the popup's `x`, `y` relative to
// that parent (without a window the item opens into the parent itself). Geometry, paddings,
// insets, content size, background and content item are the popup item's.
//
// A side padding that was never set, or was reset (assigning undefined), follows `padding`,
// the template's own value (0 unless set). `dim` follows `modal` until set. While a modal or
// dimming popup is open, the overlay shows behind it an item made from the popup's attached
// `T.Overlay.modal` (modal) or `T.Overlay.modeless` (dimming only) component, sized to the
// overlay. Attached values (a style's folder) reach the popup item and that overlay item from the
// popup, and the popup from its parent object, whichever item shows them. The margins (-1: none)
// keep the popup item that far inside the window when it opens.
// `closePolicy` acts on the window's input: Escape goes to the topmost open popup first, and a
// press or release outside a popup (or outside it and its parent item) closes it; popups below a
// modal one see neither, and the items below a modal popup get no press.
// Opening runs `enter`, closing `exit` (both may be null); `opened` is true once `enter` ends.

#include <orva/templates/ovsornpage.h>

class OvSornTransition;
class OvTevComponent;

// The item that shows a popup; it keeps the popup that owns it. It takes the presses on it
// that its content leaves, and Escape when the popup closes on it; a modal popup takes every key.
class OvSornPopupItem : public OvSornPage {
    OV_OBJECT
public:
    explicit OvSornPopupItem(OvObject* popup);
    OvObject* popup() const { return m_popup; }

    bool pointerPressEvent(const OvSornPointerEvent&) override { return true; }
    bool keyPressEvent(int key) override;

private:
    OvObject* m_popup;
};

class OvSornPopup : public OvObject {
    OV_OBJECT
public:
    enum ClosePolicyFlag {
        NoAutoClose = 0,
        CloseOnPressOutside = 1,
        CloseOnPressOutsideParent = 2,
        CloseOnReleaseOutside = 4,
        CloseOnReleaseOutsideParent = 8,
        CloseOnEscape = 16
    };
    enum Side { Top, Left, Right, Bottom };
    enum Signal {
        XChanged,
        YChanged,
        ParentChanged,
        VisibleChanged,
        OpenedChanged,
        ModalChanged,
        DimChanged,
        ClosePolicyChanged,
        PaddingChanged,
        MarginsChanged,
        EnterChanged,
        ExitChanged,
        AboutToShow,
        AboutToHide,
        SignalCount
    };

    explicit OvSornPopup(OvObject* parent = nullptr);
    ~OvSornPopup() override;

    OvSornPopupItem* popupItem() const { return m_item; }

    double x() const { return m_x; }
    void setX(double x);
    double y() const { return m_y; }
    void setY(double y);

    // The item the popup belongs to: set, else the nearest item among its parent objects.
    OvSornItem* parentItem() const;
    void setParentItem(OvSornItem* parent);

    bool isVisible() const { return m_visible; }
    // ToolTip holds a request to show back for its delay.
    virtual void setVisible(bool visible);
    bool isOpened() const { return m_opened; }
    void open() { setVisible(true); }
    void close() { setVisible(false); }

    bool isModal() const { return m_modal; }
    void setModal(bool modal);
    bool dim() const { return m_dimSet ? m_dim : m_modal; }
    void setDim(bool dim);
    void resetDim();
    int closePolicy() const { return m_closePolicy; }
    void setClosePolicy(int policy);

    double padding() const { return m_padding; }
    void setPadding(double padding);
    double sidePadding(Side side) const;
    void setSidePadding(Side side, double value);
    void resetSidePadding(Side side);

    double margins() const { return m_margins; }
    void setMargins(double margins);
    // A side's own margin, else `margins`.
    double margin(Side side) const;
    void setMargin(Side side, double value);
    void resetMargin(Side side);

    OvSornTransition* enter() const { return m_enter.data(); }
    void setEnter(OvSornTransition* transition);
    OvSornTransition* exit() const { return m_exit.data(); }
    void setExit(OvSornTransition* transition);

    // The item the overlay shows behind the open popup, or null.
    OvSornItem* dimmer() const { return m_dimmer.data(); }

protected:
    void connectNotify(const OvMetaObject::MethodData* signal) override;
    void notify(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }
    // Where the popup item lies in the item it opens into; Drawer places itself by its edge.
    virtual void place();
    // Moves the popup item into `host`, the window's overlay or else the parent item.
    OvSornItem* host() const;
    void setOpened(bool opened);
    // Starts `transition` for opening or closing; Drawer names what it moves.
    virtual void startTransition(OvSornTransition* transition, bool entering);
    // What opening or closing changes at once when there is no transition to run.
    virtual void jump(bool) {}

private:
    void show();
    void hide();
    void updateDimmer();
    void runTransition(OvSornTransition* transition, bool entering);

    OvSornPopupItem* m_item;
    OvPointer<OvSornItem> m_parentItem;
    bool m_parentSet = false;
    double m_x = 0, m_y = 0;
    bool m_visible = false, m_opened = false, m_modal = false, m_dim = false, m_dimSet = false;
    int m_closePolicy = CloseOnEscape | CloseOnPressOutside;
    double m_padding = 0;
    bool m_ownPadding[4] = {false, false, false, false};
    double m_margins = -1;
    double m_margin[4] = {0, 0, 0, 0};
    bool m_ownMargin[4] = {false, false, false, false};
    OvPointer<OvSornTransition> m_enter, m_exit;
    OvPointer<OvSornItem> m_dimmer;
    OvPointer<OvTevComponent> m_dimmerFrom; // the component the dimmer was made from
    // The popup item's notify signals raising the forwarded signals followed, by those signals.
    std::vector<std::pair<const OvMetaObject::MethodData*, OvConnection>> m_forward;
    std::vector<OvConnection> m_hostWatch;
    OvConnection m_transitionWatch;
};
