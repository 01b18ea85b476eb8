#pragma once
// A fill: a colour and a pattern. Only solid fills and no fill are drawn by this toolkit.

#include <orva/gui/ovcolor.h>

namespace Ov {
enum BrushStyle { NoBrush, SolidPattern };
}

class OvBrush {
public:
    OvBrush() = default;
    OvBrush(const OvColor& color, Ov::BrushStyle style = Ov::SolidPattern)
        : m_color(color), m_style(style) {}
    OvBrush(Ov::GlobalColor color, Ov::BrushStyle style = Ov::SolidPattern)
        : m_color(color), m_style(style) {}

    const OvColor& color() const { return m_color; }
    Ov::BrushStyle style() const { return m_style; }

    friend bool operator==(const OvBrush& a, const OvBrush& b) {
        return a.m_style == b.m_style && a.m_color == b.m_color;
    }

private:
    OvColor m_color{Ov::black};
    Ov::BrushStyle m_style = Ov::NoBrush;
};
