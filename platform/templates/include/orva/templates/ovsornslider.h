#pragma once
// T.Slider: a range control (ovsornrangecontrol.h) laid along `orientation` (horizontal by
// default). `visualPosition` is where the handle is drawn: 1 - `position` for a vertical
// slider, whose value grows upwards, and for a horizontal one while `mirrored`.

#include <orva/templates/ovsornrangecontrol.h>

class OvSornSlider : public OvSornRangeControl {
    OV_OBJECT
public:
    enum Signal { OrientationChanged, VisualPositionChanged, SignalCount };

    explicit OvSornSlider(OvSornItem* parent = nullptr);

    int orientation() const { return m_orientation; }
    // A value other than the two orientations is ignored.
    void setOrientation(int orientation);
    bool isHorizontal() const;
    bool isVertical() const;

    double visualPosition() const;
    // Sets the value that a visual position (0..1 along the slider, as drawn) stands for.
    void setVisualPosition(double visual);

private:
    int m_orientation;
};
