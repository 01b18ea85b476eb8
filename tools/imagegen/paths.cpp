#include "paths.h"

#include <cmath>
#include <numbers>

namespace imagegen::paths {

void rect(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius,
                 unsigned corners) {
    constexpr double pi = std::numbers::pi;
    auto r = [&](Corner c) { return (corners & c) ? radius : 0.0; };
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r(TopRight), y + r(TopRight), r(TopRight), -pi / 2, 0);
    cairo_arc(cr, x + w - r(BottomRight), y + h - r(BottomRight), r(BottomRight), 0, pi / 2);
    cairo_arc(cr, x + r(BottomLeft), y + h - r(BottomLeft), r(BottomLeft), pi / 2, pi);
    cairo_arc(cr, x + r(TopLeft), y + r(TopLeft), r(TopLeft), pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double diameter) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, diameter / 2, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
}

void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
    cairo_new_sub_path(cr);
    for (auto [x, y] : points)
        cairo_line_to(cr, x, y);
    cairo_close_path(cr);
}

} // namespace imagegen::paths
