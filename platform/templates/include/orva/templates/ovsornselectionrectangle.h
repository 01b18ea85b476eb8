#pragma once
// T.SelectionRectangle: the handles of a table view's selection. `target` is the table view;
// `active` is true while it has selected cells. The rectangle makes one handle item from each
// of `topLeftHandle` and `bottomRightHandle` (two separate instances when both name the same
// component), owned by the rectangle and shown in the target's content item above the cells,
// centred on the selection's top-left and bottom-right corners.
//
// Dragging a handle moves its corner of the selection to the cell under the pointer; dragging
// across the table selects the cells from where the press began to the cell under the pointer
// (after the pointer has moved more than the tap handler's drag threshold), and a press on the
// table that does not drag clears the selection. `dragging` is true during either drag.
// A disabled rectangle takes no presses.
//
// Each handle reads its rectangle through the attached `SelectionRectangle.control` and whether
// it is being dragged through `SelectionRectangle.dragging`.

#include <orva/templates/ovsorncontrol.h>
#include <orva/tev/ovtevparserstatus.h>

class OvSornTableView;
class OvSornPointerHandler;
class OvTevComponent;

class OvSornSelectionRectangle : public OvSornControl, public OvTevParserStatus {
    OV_OBJECT
public:
    enum Signal {
        TargetChanged,
        TopLeftHandleChanged,
        BottomRightHandleChanged,
        ActiveChanged,
        DraggingChanged,
        SignalCount
    };
    enum Corner { TopLeft, BottomRight };

    explicit OvSornSelectionRectangle(OvSornItem* parent = nullptr);
    ~OvSornSelectionRectangle() override;

    OvSornItem* target() const { return m_target.data(); }
    void setTarget(OvSornItem* target);
    OvTevComponent* topLeftHandle() const { return m_components[TopLeft].data(); }
    void setTopLeftHandle(OvTevComponent* component);
    OvTevComponent* bottomRightHandle() const { return m_components[BottomRight].data(); }
    void setBottomRightHandle(OvTevComponent* component);
    bool isActive() const { return m_active; }
    bool isDragging() const { return m_dragging != NotDragging; }

    // The handle item of a corner, or null.
    OvSornItem* handle(Corner corner) const { return m_handles[corner].data(); }
    // Whether `item` is one of this rectangle's handles and is being dragged.
    bool isHandleDragging(const OvObject* item) const;

    void componentComplete() override;

    // The pointer input of the handles and of the target (see above).
    bool beginHandleDrag(Corner corner);
    void dragHandle(Corner corner, double contentX, double contentY);
    void beginSelectionDrag(double contentX, double contentY);
    void dragSelection(double contentX, double contentY);
    void endDrag();
    void clearSelection();

private:
    enum Dragging { NotDragging, DraggingTopLeft, DraggingBottomRight, DraggingSelection };
    void notifyRectangle(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }
    OvSornTableView* table() const;
    void setComponent(Corner corner, OvTevComponent* component);
    void makeHandle(Corner corner);
    void watchTarget();
    void update();
    void setDragging(Dragging dragging);

    OvPointer<OvSornItem> m_target;
    OvPointer<OvTevComponent> m_components[2];
    OvPointer<OvSornItem> m_handles[2];
    OvPointer<OvSornPointerHandler> m_targetInput;
    std::vector<OvConnection> m_targetConnections, m_handleConnections[2];
    bool m_complete = false, m_active = false;
    Dragging m_dragging = NotDragging;
    int m_pressColumn = -1, m_pressRow = -1;
};

// The attached `SelectionRectangle` object of an item: `control` is the selection rectangle
// whose handle the item is (null for any other item), `dragging` whether it is being dragged.
class OvSornSelectionRectangleAttached : public OvObject {
    OV_OBJECT
public:
    enum Signal { DraggingChanged, SignalCount };

    explicit OvSornSelectionRectangleAttached(OvObject* owner);

    OvSornSelectionRectangle* control() const { return m_control.data(); }
    bool isDragging() const { return m_dragging; }

    static OvObject* attachedProperties(OvObject* owner);

private:
    OvPointer<OvObject> m_owner;
    OvPointer<OvSornSelectionRectangle> m_control;
    bool m_dragging = false;
};
