#pragma once

#include "canvas.h"
#include "colour.h"

#include <functional>

namespace imagegen {

// Draws one picture (the content of a file, without a nine-patch border) on a canvas of the
// form's 1x size at the canvas's scale.
using Picture = std::function<void(Canvas&)>;

enum class Side { Top, Left, Right, Bottom };
enum class Glyph { None, Check, Bar, Plus, Minus };

namespace pictures {

Picture empty();
Picture fill(Colour colour);                                 // the whole picture
Picture rounded(double radius, Colour colour);               // rounded rectangle filling it
Picture framed(double radius, Colour border, Colour inside); // the same with a 1-pixel border
Picture disc(Colour colour);                                 // disc of the picture's width
Picture pill(Colour colour);                                 // rounded by half its height
Picture area(double x, double y, double w, double h, Colour colour); // plain rectangle

Picture checkIndicator(Colour colour, Glyph glyph); // 20x20, radius 2
Picture radioIndicator(Colour colour, bool dot);    // disc 20, white centre disc 10
Picture switchIndicator(Colour colour);             // pill
Picture switchHandle(Colour colour);                // disc 20 centred in 26x26
Picture menuArrow(Colour colour, bool mirrored);    // 5x10 triangle in 6x11
Picture comboArrow(Colour arrow);                   // white-ish triangle on transparent ground
Picture comboBlock(Colour block, bool mirrored);    // 32x32 block with the triangle
Picture spinIndicator(Colour colour, bool up, bool mirrored); // 30x30 block with plus or minus
Picture shadowedPanel(double panelWidth, double panelHeight, double radius, Colour panel,
                      Colour border, int shadowAlpha, double shadowSpan);
Picture drawer(Side shadowSide);                 // 56x46: panel, edge, shadow
Picture track(bool vertical, Colour colour);     // pill 6 thick in the middle of 200x22
Picture trackFill(bool vertical, Colour colour); // pill 6 thick in 7x8
Picture sliderHandle(Colour inside, Colour rimColour);
Picture dialRing(Colour colour);
Picture dialHandle(Colour colour);
Picture pageDot(Colour colour);
Picture toolSeparator(bool vertical);

// Frame painters of the two animations.
void busyFrame(Canvas& canvas, int frame, int frameCount);
void stripesFrame(Canvas& canvas, int frame, int frameCount);

} // namespace pictures
} // namespace imagegen
