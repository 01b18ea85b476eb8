#pragma once
// A filled rectangle with an optional border drawn inside its bounds.

#include <orva/gui/ovcolor.h>
#include <orva/sorn/ovsornitem.h>

// The `border` group of a rectangle: `color` (black) and `width` (1). No border is drawn
// until one of them is set.
class OvSornPen : public OvObject {
    OV_OBJECT
public:
    using OvObject::OvObject;
    OvColor color() const { return m_color; }
    void setColor(const OvColor& color);
    double width() const { return m_width; }
    void setWidth(double width);
    // The width drawn: 0 until the colour or the width is set.
    double drawnWidth() const { return m_set ? m_width : 0; }
    // Signal 0: changed.
    void changed();

private:
    OvColor m_color = OvColor::fromRgb(0x000000);
    double m_width = 1;
    bool m_set = false;
};

class OvSornRectangle : public OvSornItem {
    OV_OBJECT
public:
    enum Signal { ColorChanged, RadiusChanged, SignalCount };
    explicit OvSornRectangle(OvSornItem* parent = nullptr);

    OvColor color() const { return m_color; }
    void setColor(const OvColor& color);
    double radius() const { return m_radius; }
    void setRadius(double radius);
    OvSornPen* border() const { return m_border; }

    void paint(OvSornPainter& painter) const override;

private:
    OvColor m_color = OvColor::fromRgb(0xffffff);
    double m_radius = 0;
    OvSornPen* m_border;
};
