#pragma once
// T.SplitView: its items side by side along `orientation` (Orva.Horizontal, the default, or
// Orva.Vertical), with a handle made from the `handle` component between each two visible
// items. Along the orientation each item takes its attached SplitView.preferredWidth (Height),
// else its implicit size, bounded by SplitView.minimumWidth and maximumWidth (Height); the item
// with SplitView.fillWidth (fillHeight), the last such or else the last visible item, takes
// what is left. Across it, items and handles fill the available size; along it, a handle has
// its implicit size. Items and handles lie in the content item, whose implicit size is theirs
// added up along the orientation and the largest across. Dragging a handle moves the boundary
// between the items on its two sides within their bounds, writing their preferred sizes (not
// that of the filling item). Each handle's attached T.SplitHandle tells whether it is pressed
// and hovered.

#include <orva/templates/ovsorncontainer.h>

#include <vector>

class OvTevComponent;
class OvSornSplitHandleAttached;

class OvSornSplitView : public OvSornContainer {
    OV_OBJECT
public:
    enum Signal { OrientationChanged, HandleChanged, SignalCount };

    explicit OvSornSplitView(OvSornItem* parent = nullptr);
    ~OvSornSplitView() override;

    int orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    OvTevComponent* handle() const { return m_handle.data(); }
    void setHandle(OvTevComponent* handle);
    // The handle items made so far, in order; those beyond the visible items are hidden.
    std::vector<OvSornItem*> handleItems() const;

    // Lays the items and handles out again (their sizes or bounds changed).
    void relayout();
    bool isHandlePressed(const OvSornItem* handle) const {
        return isHandle(handle, m_pressedHandle);
    }
    bool isHandleHovered(const OvSornItem* handle) const {
        return isHandle(handle, m_hoveredHandle);
    }
    // Tells `state` of each change of the handles' states.
    void watchHandleState(OvSornSplitHandleAttached* state);

    bool pointerPressEvent(const OvSornPointerEvent& event) override;
    void pointerMoveEvent(const OvSornPointerEvent& event) override;
    void pointerReleaseEvent(const OvSornPointerEvent& event) override;
    void pointerCancelEvent() override;
    bool acceptsHover() const override { return true; }
    void hoverEnterEvent(const OvSornPointerEvent& event) override;
    void hoverMoveEvent(const OvSornPointerEvent& event) override;
    void hoverLeaveEvent() override;

protected:
    double derivedContentWidth() const override;
    double derivedContentHeight() const override;
    void layoutContent() override;
    void itemAdded(OvSornItem* item) override;

private:
    struct Bounds {
        double preferred, minimum, maximum;
        bool fill;
    };
    bool horizontal() const { return m_orientation != 0x2; }
    Bounds boundsOf(const OvSornItem* item) const;
    std::vector<OvSornItem*> visibleItems() const;
    int fillIndex(const std::vector<OvSornItem*>& items) const;
    void layoutOnce();
    void updateImplicitContentSize();
    void makeHandles(std::size_t count);
    void deleteHandles();
    // The visible handle under a point of the view, or -1.
    int handleAt(double x, double y) const;
    bool isHandle(const OvSornItem* item, int index) const;
    void setPressedHandle(int index);
    void setHoveredHandle(int index);
    void updateHandleStates();
    void setPreferred(OvSornItem* item, double size);

    int m_orientation = 0x1; // Orva.Horizontal
    OvPointer<OvTevComponent> m_handle;
    std::vector<OvPointer<OvSornItem>> m_handles;
    std::vector<OvPointer<OvSornSplitHandleAttached>> m_handleStates;
    std::vector<OvConnection> m_itemWatch;
    bool m_layingOut = false, m_layoutAgain = false;
    bool m_handleFailed = false; // the component made no item: not tried again
    int m_pressedHandle = -1, m_hoveredHandle = -1;
    struct Drag {
        OvPointer<OvSornItem> before, after;
        bool beforeFills = false, afterFills = false;
        double startBefore = 0, startAfter = 0, startPoint = 0;
    } m_drag;
};

// The attached SplitView of a split view's item: its size along the view's orientation. A
// negative size is one not set: the preferred size is then the implicit one, the minimum 0 and
// the maximum unbounded.
class OvSornSplitViewAttached : public OvObject {
    OV_OBJECT
public:
    enum Signal { SizesChanged, FillChanged, SignalCount };
    enum Size {
        PreferredWidth,
        PreferredHeight,
        MinimumWidth,
        MinimumHeight,
        MaximumWidth,
        MaximumHeight,
        SizeCount
    };

    explicit OvSornSplitViewAttached(OvObject* owner);

    double size(Size which) const { return m_sizes[which]; }
    void setSize(Size which, double value);
    bool fillWidth() const { return m_fill[0]; }
    void setFillWidth(bool fill) { setFill(0, fill); }
    bool fillHeight() const { return m_fill[1]; }
    void setFillHeight(bool fill) { setFill(1, fill); }

    // The attached object of an item, if it has one.
    static OvSornSplitViewAttached* of(const OvSornItem* item);
    static OvObject* attachedProperties(OvObject* owner);

private:
    void setFill(int axis, bool fill);
    void changed(Signal signal);

    double m_sizes[SizeCount] = {-1, -1, -1, -1, -1, -1};
    bool m_fill[2] = {false, false};
};

// The attached T.SplitHandle: whether the handle is pressed and hovered. The handle is the
// owner, when that is an item, or else the nearest item among the owner's parents (a binding on
// an image selector reads the state of the image); it is false for items that are no handle.
class OvSornSplitHandleAttached : public OvObject {
    OV_OBJECT
public:
    enum Signal { PressedChanged, HoveredChanged, SignalCount };

    explicit OvSornSplitHandleAttached(OvObject* owner);
    ~OvSornSplitHandleAttached() override;

    bool isPressed() const { return m_pressed; }
    bool isHovered() const { return m_hovered; }
    // Takes the state from the view of the handle again.
    void update();

    static OvObject* attachedProperties(OvObject* owner);

private:
    void relink();

    OvPointer<OvSornItem> m_handle;
    OvPointer<OvSornSplitView> m_view;
    OvConnection m_parentWatch;
    bool m_pressed = false, m_hovered = false;
};
