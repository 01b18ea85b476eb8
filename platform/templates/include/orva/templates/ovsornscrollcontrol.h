#pragma once
// The common part of T.ScrollBar and T.ScrollIndicator: the visible part of a flickable's
// content as `size` (a fraction of the content, 0..1 while the content is larger than the view)
// and `position` (where the visible part begins, a fraction of the content), `orientation`
// (vertical by default) with `horizontal`/`vertical`, and `active`, which the flickable the
// control is attached to sets while it moves (see OvSornScrollAttachment).
//
// The template lays the handle (`contentItem`) out along the control: it starts at
// `visualPosition` and spans `visualSize` of the available length. `visualSize` is `size`
// raised to `minimumSize` and held to 0..1; `visualPosition` is `position` held so that the
// handle stays inside, scaled into the room the raised size leaves, and reversed for a
// horizontal control while `mirrored`.

#include <orva/templates/ovsorncontrol.h>

class OvSornScrollControl : public OvSornControl {
    OV_OBJECT
public:
    enum Signal {
        SizeChanged,
        PositionChanged,
        ActiveChanged,
        OrientationChanged,
        MinimumSizeChanged,
        SignalCount
    };

    explicit OvSornScrollControl(OvSornItem* parent = nullptr);
    ~OvSornScrollControl() override;

    double size() const { return m_size; }
    void setSize(double size);
    double position() const { return m_position; }
    void setPosition(double position);
    bool isActive() const { return m_active; }
    void setActive(bool active);
    int orientation() const { return m_orientation; }
    // A value other than the two orientations is ignored.
    void setOrientation(int orientation);
    bool isHorizontal() const;
    bool isVertical() const;
    double minimumSize() const { return m_minimumSize; }
    void setMinimumSize(double size);

    double visualSize() const;
    double visualPosition() const;

    // Told by the flickable it is attached to whether the content is moving.
    void setMoving(bool moving);

protected:
    void layoutItems() override;
    void notifyScroll(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }
    // Whether something of the control's own (a press) keeps it active.
    virtual bool heldActive() const { return false; }
    void updateActive();

private:
    void placeHandle();

    std::vector<OvConnection> m_handleWatch;
    bool m_placing = false;
    double m_size = 0, m_position = 0, m_minimumSize = 0;
    bool m_active = false, m_moving = false;
    int m_orientation;
};
