#include "pictures.h"

#include "paths.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace imagegen::pictures {

using namespace palette;
using paths::Corner;

namespace {

double degrees(double d) {
    return d * std::numbers::pi / 180.0;
}

void fillPath(cairo_t* cr) {
    cairo_fill(cr);
}

void paintGlyph(Canvas& c, Glyph glyph, double cx, double cy) {
    switch (glyph) {
    case Glyph::None:
        break;
    case Glyph::Check:
        c.paint(white, [](cairo_t* cr) {
            cairo_set_line_width(cr, 2.5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_move_to(cr, 5, 10);
            cairo_line_to(cr, 8.5, 14);
            cairo_line_to(cr, 15, 7);
            cairo_stroke(cr);
        });
        break;
    case Glyph::Bar:
        c.paint(white, [](cairo_t* cr) {
            paths::rect(cr, 4, 8, 12, 4);
            fillPath(cr);
        });
        break;
    case Glyph::Plus:
        c.paint(white, [cx, cy](cairo_t* cr) {
            paths::rect(cr, cx - 5, cy - 1, 10, 2);
            paths::rect(cr, cx - 1, cy - 5, 2, 10);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            fillPath(cr);
        });
        break;
    case Glyph::Minus:
        c.paint(white, [cx, cy](cairo_t* cr) {
            paths::rect(cr, cx - 5, cy - 1, 10, 2);
            fillPath(cr);
        });
        break;
    }
}

void downTriangle(Canvas& c, Colour colour) {
    const double cx = c.width1x() / 2, cy = c.height1x() / 2;
    c.paint(colour, [cx, cy](cairo_t* cr) {
        paths::polygon(cr, {{cx - 4, cy - 2.5}, {cx + 4, cy - 2.5}, {cx, cy + 2.5}});
        fillPath(cr);
    });
}

// Distance from (x, y) to a rounded rectangle; negative inside.
double roundedRectDistance(double x, double y, double rx, double ry, double w, double h, double r) {
    const double qx = std::abs(x - (rx + w / 2)) - (w / 2 - r);
    const double qy = std::abs(y - (ry + h / 2)) - (h / 2 - r);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - r;
}

} // namespace

Picture empty() {
    return [](Canvas&) {};
}

Picture fill(Colour colour) {
    return area(0, 0, -1, -1, colour);
}

Picture area(double x, double y, double w, double h, Colour colour) {
    return [=](Canvas& c) {
        const double width = w < 0 ? c.width1x() : w, height = h < 0 ? c.height1x() : h;
        c.paint(colour, [&](cairo_t* cr) {
            paths::rect(cr, x, y, width, height);
            fillPath(cr);
        });
    };
}

Picture rounded(double radius, Colour colour) {
    return [=](Canvas& c) {
        c.paint(colour, [&](cairo_t* cr) {
            paths::roundedRect(cr, 0, 0, c.width1x(), c.height1x(), radius);
            fillPath(cr);
        });
    };
}

Picture framed(double radius, Colour border, Colour inside) {
    return [=](Canvas& c) {
        const double w = c.width1x(), h = c.height1x();
        c.paint(border, [&](cairo_t* cr) {
            paths::roundedRect(cr, 0, 0, w, h, radius);
            fillPath(cr);
        });
        c.paint(inside, [&](cairo_t* cr) {
            paths::roundedRect(cr, 1, 1, w - 2, h - 2, std::max(radius - 1, 0.0));
            fillPath(cr);
        });
    };
}

Picture disc(Colour colour) {
    return [=](Canvas& c) {
        c.paint(colour, [&](cairo_t* cr) {
            paths::circle(cr, c.width1x() / 2, c.height1x() / 2, c.width1x());
            fillPath(cr);
        });
    };
}

Picture pill(Colour colour) {
    return [=](Canvas& c) {
        c.paint(colour, [&](cairo_t* cr) {
            paths::roundedRect(cr, 0, 0, c.width1x(), c.height1x(), c.height1x() / 2);
            fillPath(cr);
        });
    };
}

Picture checkIndicator(Colour colour, Glyph glyph) {
    return [=](Canvas& c) {
        rounded(2, colour)(c);
        paintGlyph(c, glyph, 10, 10);
    };
}

Picture radioIndicator(Colour colour, bool dot) {
    return [=](Canvas& c) {
        disc(colour)(c);
        if (dot)
            c.paint(white, [](cairo_t* cr) {
                paths::circle(cr, 10, 10, 10);
                fillPath(cr);
            });
    };
}

Picture switchIndicator(Colour colour) {
    return pill(colour);
}

Picture switchHandle(Colour colour) {
    return [=](Canvas& c) {
        c.paint(colour, [](cairo_t* cr) {
            paths::circle(cr, 13, 13, 20);
            fillPath(cr);
        });
    };
}

Picture menuArrow(Colour colour, bool mirrored) {
    return [=](Canvas& c) {
        c.paint(colour, [mirrored](cairo_t* cr) {
            if (mirrored)
                paths::polygon(cr, {{5.5, 0.5}, {0.5, 5.5}, {5.5, 10.5}});
            else
                paths::polygon(cr, {{0.5, 0.5}, {5.5, 5.5}, {0.5, 10.5}});
            fillPath(cr);
        });
    };
}

Picture comboArrow(Colour arrow) {
    return [=](Canvas& c) { downTriangle(c, arrow); };
}

Picture comboBlock(Colour block, bool mirrored) {
    return [=](Canvas& c) {
        const unsigned corners = mirrored ? (Corner::TopLeft | Corner::BottomLeft)
                                          : (Corner::TopRight | Corner::BottomRight);
        c.paint(block, [&](cairo_t* cr) {
            paths::roundedRect(cr, 0, 0, 32, 32, 4, corners);
            fillPath(cr);
        });
        downTriangle(c, white);
    };
}

Picture spinIndicator(Colour colour, bool up, bool mirrored) {
    return [=](Canvas& c) {
        const bool roundRight = up != mirrored;
        const unsigned corners = roundRight ? (Corner::TopRight | Corner::BottomRight)
                                            : (Corner::TopLeft | Corner::BottomLeft);
        c.paint(colour, [&](cairo_t* cr) {
            paths::roundedRect(cr, 0, 0, 30, 30, 2, corners);
            fillPath(cr);
        });
        paintGlyph(c, up ? Glyph::Plus : Glyph::Minus, 15, 15);
    };
}

Picture shadowedPanel(double panelWidth, double panelHeight, double radius, Colour panel,
                      Colour border, int shadowAlpha, double shadowSpan) {
    return [=](Canvas& c) {
        const double px = (c.width1x() - panelWidth) / 2, py = (c.height1x() - panelHeight) / 2;
        if (shadowAlpha > 0) {
            const int n = c.scale();
            for (int y = 0; y < c.height(); ++y) {
                for (int x = 0; x < c.width(); ++x) {
                    // Pixel centre in 1x units; the shadow fades linearly over shadowSpan pixels.
                    const double d = roundedRectDistance((x + 0.5) / n, (y + 0.5) / n, px, py,
                                                         panelWidth, panelHeight, radius);
                    const double strength =
                        std::clamp((shadowSpan + 0.5 - d) / shadowSpan, 0.0, 1.0);
                    const int alpha = int(std::lround(shadowAlpha * strength));
                    if (alpha > 0) c.blend(x, y, black.withAlpha(std::uint8_t(alpha)));
                }
            }
        }
        const bool bordered = border.a != 0;
        c.paint(bordered ? border : panel, [&](cairo_t* cr) {
            paths::roundedRect(cr, px, py, panelWidth, panelHeight, radius);
            fillPath(cr);
        });
        if (bordered) {
            c.paint(panel, [&](cairo_t* cr) {
                paths::roundedRect(cr, px + 1, py + 1, panelWidth - 2, panelHeight - 2, radius - 1);
                fillPath(cr);
            });
        }
    };
}

Picture drawer(Side shadowSide) {
    static constexpr std::array<std::uint8_t, 4> shadow{25, 14, 6, 2};
    return [=](Canvas& c) {
        const bool vertical = shadowSide == Side::Top || shadowSide == Side::Bottom;
        const double length = vertical ? c.height1x() : c.width1x();
        const double across = vertical ? c.width1x() : c.height1x();
        // Band t (counted from the window's edge towards the shadow) in picture coordinates.
        auto band = [&](cairo_t* cr, double t, double thickness) {
            const bool flipped = shadowSide == Side::Top || shadowSide == Side::Left;
            const double start = flipped ? length - t - thickness : t;
            if (vertical)
                paths::rect(cr, 0, start, across, thickness);
            else
                paths::rect(cr, start, 0, thickness, across);
            fillPath(cr);
        };
        const double panel = length - 9 - 1;
        c.paint(white, [&](cairo_t* cr) { band(cr, 0, panel); });
        c.paint(pale, [&](cairo_t* cr) { band(cr, panel, 1); });
        for (std::size_t i = 0; i < shadow.size(); ++i)
            c.paint(black.withAlpha(shadow[i]),
                    [&](cairo_t* cr) { band(cr, panel + 1 + double(i), 1); });
    };
}

Picture track(bool vertical, Colour colour) {
    return [=](Canvas& c) {
        c.paint(colour, [&](cairo_t* cr) {
            if (vertical)
                paths::roundedRect(cr, 8, 0, 6, c.height1x(), 3);
            else
                paths::roundedRect(cr, 0, 8, c.width1x(), 6, 3);
            fillPath(cr);
        });
    };
}

Picture trackFill(bool vertical, Colour colour) {
    return [=](Canvas& c) {
        c.paint(colour, [&](cairo_t* cr) {
            if (vertical)
                paths::roundedRect(cr, 1, 0, 6, 7, 3);
            else
                paths::roundedRect(cr, 0, 1, 7, 6, 3);
            fillPath(cr);
        });
    };
}

Picture sliderHandle(Colour inside, Colour rimColour) {
    return [=](Canvas& c) {
        c.paint(rimColour, [](cairo_t* cr) {
            paths::circle(cr, 11, 11, 22);
            fillPath(cr);
        });
        c.paint(inside, [](cairo_t* cr) {
            paths::circle(cr, 11, 11, 20);
            fillPath(cr);
        });
    };
}

Picture dialRing(Colour colour) {
    return [=](Canvas& c) {
        c.paint(colour, [](cairo_t* cr) {
            cairo_set_line_width(cr, 4);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 80, 80, 76, degrees(-90 - 140), degrees(-90 + 140));
            cairo_stroke(cr);
        });
    };
}

Picture dialHandle(Colour colour) {
    return [=](Canvas& c) {
        c.paint(colour, [](cairo_t* cr) {
            paths::polygon(cr, {{1, 5}, {9, 5}, {5, 1}});
            fillPath(cr);
        });
    };
}

Picture pageDot(Colour colour) {
    return [=](Canvas& c) {
        c.paint(colour, [](cairo_t* cr) {
            paths::circle(cr, 10, 10, 6);
            fillPath(cr);
        });
    };
}

Picture toolSeparator(bool vertical) {
    return vertical ? area(9, 5, 1, 22, separatorLine) : area(5, 9, 22, 1, separatorLine);
}

void busyFrame(Canvas& c, int frame, int frameCount) {
    const double head = 360.0 * frame / frameCount;
    for (int spoke = 0; spoke < 12; ++spoke) {
        const double angle = 30.0 * spoke;
        const double behind = std::fmod(head - angle + 720.0, 360.0);
        const double strength = std::max(0.2, 1.0 - behind / 360.0);
        const auto alpha = std::uint8_t(std::lround(255 * strength));
        const double dx = std::sin(degrees(angle)), dy = -std::cos(degrees(angle));
        c.paint(accent.withAlpha(alpha), [&](cairo_t* cr) {
            // A 5 x 10 capsule from 10 to 20 pixels out: a round-capped line 5 wide.
            cairo_set_line_width(cr, 5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_move_to(cr, 20 + 12.5 * dx, 20 + 12.5 * dy);
            cairo_line_to(cr, 20 + 17.5 * dx, 20 + 17.5 * dy);
            cairo_stroke(cr);
        });
    }
}

void stripesFrame(Canvas& c, int frame, int frameCount) {
    constexpr double period = 45, dark = 23;
    const double w = c.width1x(), h = c.height1x();
    // Frame k shows the pattern of frame 0 shifted left by period * k / frameCount.
    const double shift = period * frame / frameCount;
    c.paint(stripe, [&](cairo_t* cr) {
        paths::rect(cr, 0, 0, w, h);
        fillPath(cr);
    });
    c.paint(accent, [&](cairo_t* cr) {
        for (double x0 = -shift - period * std::ceil((h + period) / period); x0 < w; x0 += period)
            paths::polygon(cr, {{x0, 0}, {x0 + dark, 0}, {x0 + dark + h, h}, {x0 + h, h}});
        fillPath(cr);
    });
}

} // namespace imagegen::pictures
