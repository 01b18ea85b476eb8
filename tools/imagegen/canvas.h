#pragma once

#include "colour.h"

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace imagegen {

// A picture being drawn at one scale. Drawing calls take 1x coordinates; the canvas is
// `scale` times the 1x size. Cairo rasterises each shape into an anti-aliased coverage mask,
// which is then composited in straight alpha, so flat areas keep their colour exactly.
class Canvas {
public:
    Canvas(int width1x, int height1x, int scale);

    int scale() const { return m_scale; }
    int width() const { return m_width; } // device pixels
    int height() const { return m_height; }
    double width1x() const { return double(m_width) / m_scale; }
    double height1x() const { return double(m_height) / m_scale; }

    // Builds a path in 1x coordinates on `cr` and fills or strokes it (with any source);
    // the covered area is then painted with `colour`.
    void paint(Colour colour, const std::function<void(cairo_t* cr)>& shape);

    // Composites `colour` over one device pixel.
    void blend(int x, int y, Colour colour, double coverage = 1.0);

    // The picture as 8-bit straight RGBA, rows top to bottom. Fully transparent pixels are 0.
    std::vector<std::uint8_t> toRgba() const;

private:
    int m_scale;
    int m_width;
    int m_height;
    std::vector<float> m_pixels; // r, g, b, a in 0..1, straight alpha
};

} // namespace imagegen
