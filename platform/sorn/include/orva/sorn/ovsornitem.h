#pragma once
// The base of every visual item: a place in the item tree, geometry, visibility, opacity,
// scale about the centre, clipping, the enabled state and a list of transforms.

#include <orva/core/ovobject.h>
#include <orva/core/ovvariant.h>
#include <orva/sorn/ovsornpointerevent.h>
#include <orva/tev/ovtevlistproperty.h>

#include <memory>
#include <vector>

class OvSornPainter;
class OvSornStateGroup;
class OvSornTransform;
class OvSornWindow;

class OvSornItem : public OvObject {
    OV_OBJECT
public:
    // Local signal indices, in declaration order.
    enum Signal {
        ParentChanged,
        ChildrenChanged,
        XChanged,
        YChanged,
        ZChanged,
        WidthChanged,
        HeightChanged,
        ImplicitWidthChanged,
        ImplicitHeightChanged,
        VisibleChanged,
        OpacityChanged,
        ScaleChanged,
        ClipChanged,
        EnabledChanged,
        TransformChanged,
        WindowChanged,
        StateChanged,
        SignalCount
    };

    // The item becomes a child of `parent` both as object (owned by it) and as item.
    explicit OvSornItem(OvSornItem* parent = nullptr);
    ~OvSornItem() override;

    OvSornItem* parentItem() const { return m_parentItem; }
    // Moves the item to the end of the new parent's children; ownership is not changed.
    void setParentItem(OvSornItem* parent);
    const std::vector<OvSornItem*>& childItems() const { return m_children; }
    // Moves the item right behind `sibling` among their parent's children (drawn and laid out
    // after it); nothing happens when the two have different parents.
    void stackAfter(const OvSornItem* sibling);

    // Holds back ChildrenChanged of an item while it lives: the children that come, go or move
    // meanwhile (a repeater's instances) are told in one notification at its end.
    class ChildChanges {
    public:
        explicit ChildChanges(OvSornItem* item);
        ~ChildChanges();
        ChildChanges(const ChildChanges&) = delete;
        ChildChanges& operator=(const ChildChanges&) = delete;

    private:
        OvPointer<OvSornItem> m_item;
    };
    bool holdsChildChanges() const { return m_childChangesHeld > 0; }

    // The object when it is an item, else the nearest item among its parent objects, or null.
    static OvSornItem* nearestItem(OvObject* object);

    // The window that shows the item: the nearest window among the item and its parent items,
    // or null. WindowChanged tells when it changes.
    OvSornWindow* window() const { return m_window; }

    double x() const { return m_x; }
    void setX(double x);
    double y() const { return m_y; }
    void setY(double y);
    double z() const { return m_z; }
    void setZ(double z);
    // The width follows the implicit width until it is set; resetting returns to it.
    double width() const { return m_widthSet ? m_width : m_implicitWidth; }
    void setWidth(double width);
    void resetWidth();
    double height() const { return m_heightSet ? m_height : m_implicitHeight; }
    void setHeight(double height);
    void resetHeight();
    double implicitWidth() const { return m_implicitWidth; }
    void setImplicitWidth(double width);
    double implicitHeight() const { return m_implicitHeight; }
    void setImplicitHeight(double height);
    void setImplicitSize(double width, double height);

    // The parts of the geometry written through the `x`, `y`, `width` and `height` properties
    // (by a document, a binding or an animation) rather than by a parent laying the item out.
    // Resetting the width or height makes it the layout's again.
    enum GeometryPart { OwnX = 1, OwnY = 2, OwnWidth = 4, OwnHeight = 8 };
    bool hasOwnGeometry(GeometryPart part) const { return (m_ownGeometry & part) != 0; }
    void markOwnGeometry(GeometryPart part) { m_ownGeometry |= part; }
    // Lays the item out at the given geometry, leaving alone each part it holds as its own.
    void placeUnlessOwn(double x, double y, double width, double height);

    // The item's own flag; an item is drawn only while it and all its ancestors are visible.
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool isEffectivelyVisible() const;
    double opacity() const { return m_opacity; }
    void setOpacity(double opacity); // clamped to 0..1
    double scale() const { return m_scale; }
    void setScale(double scale);
    bool clip() const { return m_clip; }
    void setClip(bool clip);
    // False when the item's own flag or any ancestor's is false.
    bool isEnabled() const;
    void setEnabled(bool enabled);

    const std::vector<OvSornTransform*>& transforms() const { return m_transforms; }
    // The `transform` property: a list of transform objects, applied to the item in order.
    OvList<OvVariant> transformList() const;
    void setTransformList(const OvList<OvVariant>& list);
    void appendTransform(OvSornTransform* transform);
    // The default property `data`: what a document writes inside the item.
    OvTevListProperty<OvObject> data() const;

    // Named states and the transitions between them (OvSornStateGroup); "" is the default state.
    OvString state() const;
    void setState(const OvString& state);
    OvTevListProperty<OvObject> stateList() const;
    OvTevListProperty<OvObject> transitionList() const;

    // Children in drawing order: by z, and in child order among equal z.
    std::vector<OvSornItem*> paintOrderChildItems() const;

    // Draws the item's own content into its rectangle (0, 0, width, height); children are
    // drawn by the renderer afterwards.
    virtual void paint(OvSornPainter& painter) const;

    // Pointer input from the item's window (OvSornWindow::pointerPress), in item coordinates.
    // An item that returns true takes the press: it alone gets the moves and the release, wherever
    // the pointer goes, or a cancel when it is hidden, disabled or leaves the window first.
    virtual bool pointerPressEvent(const OvSornPointerEvent&) { return false; }
    virtual void pointerMoveEvent(const OvSornPointerEvent&) {}
    virtual void pointerReleaseEvent(const OvSornPointerEvent&) {}
    virtual void pointerCancelEvent() {}
    // A key the window offers the item (OvSornWindow::keyPress); true takes it.
    virtual bool keyPressEvent(int) { return false; }
    // Hover: the items under the pointer, topmost first, down to the first that accepts hover,
    // are hovered; the items below it are not.
    virtual bool acceptsHover() const { return false; }
    virtual void hoverEnterEvent(const OvSornPointerEvent&) {}
    virtual void hoverMoveEvent(const OvSornPointerEvent&) {}
    virtual void hoverLeaveEvent() {}

protected:
    void notify(Signal signal) { OvMetaObject::activate(this, &staticMetaObject, signal, nullptr); }
    // A child item joined (at the end of the children) or left the item; ChildrenChanged follows.
    virtual void childItemAdded(OvSornItem*) {}
    virtual void childItemRemoved(OvSornItem*) {}
    // Takes the window from the parent item (a window is its own) and tells the subtree.
    void updateWindow();

private:
    void childrenChanged();
    void notifyEnabledTree();
    void removeTransform(OvSornTransform* transform);
    OvSornStateGroup& stateGroup() const;

    OvSornItem* m_parentItem = nullptr;
    OvSornWindow* m_window = nullptr;
    std::vector<OvSornItem*> m_children;
    std::vector<OvSornTransform*> m_transforms;
    std::vector<OvConnection> m_transformConnections;
    mutable std::unique_ptr<OvSornStateGroup> m_stateGroup; // made on first use
    double m_x = 0, m_y = 0, m_z = 0;
    double m_width = 0, m_height = 0;
    double m_implicitWidth = 0, m_implicitHeight = 0;
    double m_opacity = 1, m_scale = 1;
    bool m_widthSet = false, m_heightSet = false;
    unsigned m_ownGeometry = 0;
    bool m_visible = true, m_clip = false, m_enabled = true;
    bool m_childrenChangedHeld = false;
    unsigned short m_childChangesHeld = 0; // ChildChanges alive for the item
};
