#pragma once
// Draws an item tree into an RGBA picture with cairo: position, scale about the centre,
// transforms, opacity, clipping, visibility and z order, and each item's own painting.

#include <orva/gui/ovimage.h>
#include <orva/sorn/ovsorncolor.h>

class OvSornItem;
class OvSornPainter;

class OvSornSoftwareRenderer {
public:
    // The longest side, in device pixels, of a picture render() makes; past it, or for a size
    // that is not a positive finite number, it gives a null picture.
    static constexpr int maxSide = 16384;

    // Renders `root` (placed at its own x and y) into a picture of `width` x `height` logical
    // pixels at `devicePixelRatio`, over a background colour.
    static OvImage render(const OvSornItem* root, double width, double height,
                          double devicePixelRatio = 1, OvSornRgba background = 0);

    // Draws an item with its children on the painter's current coordinates. `asRoot` skips the
    // item's own visibility, position and opacity (for offscreen renderings of one item).
    static void drawItem(OvSornPainter& painter, const OvSornItem* item, bool asRoot = false);
};
