#pragma once

#include <cairo.h>

#include <initializer_list>
#include <utility>

namespace imagegen::paths {

enum Corner : unsigned {
    TopLeft = 1,
    TopRight = 2,
    BottomRight = 4,
    BottomLeft = 8,
    AllCorners = 15
};

// Path builders in 1x coordinates; they only add to the current path.
void rect(cairo_t* cr, double x, double y, double w, double h);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius,
                 unsigned corners = AllCorners);
void circle(cairo_t* cr, double cx, double cy, double diameter);
void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points);

} // namespace imagegen::paths
