#pragma once
// T.Drawer: a popup that slides in from one `edge` of the window (Orva.LeftEdge by default).
// It spans the window along that edge, at its own width (left, right) or height (top,
// bottom) across it; `position` runs from 0 (hidden beyond the edge) to 1 (fully in). Opening
// runs `enter` on `position` towards 1, closing `exit` towards 0; without a transition the
// position jumps. `dragMargin` is the strip along the window's edge from which a drag opens a
// closed drawer (0 or less: none): the press there is the drawer's, `position` follows the
// pointer, and the release opens the drawer from where it is when it is at least half in, else
// closes it.

#include <orva/templates/ovsornpopup.h>

class OvSornPointerHandler;

class OvSornDrawer : public OvSornPopup {
    OV_OBJECT
public:
    enum Signal { EdgeChanged, PositionChanged, DragMarginChanged, SignalCount };

    explicit OvSornDrawer(OvObject* parent = nullptr);
    ~OvSornDrawer() override;

    int edge() const { return m_edge; }
    void setEdge(int edge);
    double position() const { return m_position; }
    void setPosition(double position);
    double dragMargin() const { return m_dragMargin; }
    void setDragMargin(double margin);

protected:
    void place() override;
    void startTransition(OvSornTransition* transition, bool entering) override;
    void jump(bool entering) override;

private:
    friend class OvSornDrawerDragger;
    // How far the point (window coordinates) lies inside the window from the drawer's edge.
    double fromEdge(double sceneX, double sceneY) const;
    void beginDrag();
    void dragTo(double sceneX, double sceneY);
    void endDrag();
    // Watches the overlay of the window the drawer belongs to for drags from its edge.
    void watchEdge();

    void notifyDrawer(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }

    int m_edge;
    double m_position = 0;
    double m_dragMargin = 20;
    bool m_spans = false, m_spansWidth = false; // whether it set its height or width to span
    bool m_dragging = false;
    OvPointer<OvSornPointerHandler> m_dragger;
    std::vector<OvConnection> m_edgeWatch;
};
