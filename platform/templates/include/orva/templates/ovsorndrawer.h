#pragma once
// T.Drawer: a popup that slides in from one `edge` of the window (Orva.LeftEdge by default).
// It spans the window along that edge, at its own width (left, right) or height (top,
// bottom) across it; `position` runs from 0 (hidden beyond the edge) to 1 (fully in). Opening
// runs `enter` on `position` towards 1, closing `exit` towards 0; without a transition the
// position jumps. `dragMargin` is the strip along the edge from which a drag opens it.

#include <orva/templates/ovsornpopup.h>

class OvSornDrawer : public OvSornPopup {
    OV_OBJECT
public:
    enum Signal { EdgeChanged, PositionChanged, DragMarginChanged, SignalCount };

    explicit OvSornDrawer(OvObject* parent = nullptr);

    int edge() const { return m_edge; }
    void setEdge(int edge);
    double position() const { return m_position; }
    void setPosition(double position);
    double dragMargin() const { return m_dragMargin; }
    void setDragMargin(double margin);

protected:
    void place() override;
    void startTransition(OvSornTransition* transition, bool entering) override;
    void jump(bool entering) override { setPosition(entering ? 1 : 0); }

private:
    void notifyDrawer(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }

    int m_edge;
    double m_position = 0;
    double m_dragMargin = 20;
    bool m_spans = false, m_spansWidth = false; // whether it set its height or width to span
};
