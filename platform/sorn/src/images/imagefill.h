#pragma once
// Drawing a picture into an item's rectangle by fill mode.

#include <orva/sorn/ovsornimage.h>

namespace OvSornPrivate {
void paintFilled(OvSornPainter& painter, const OvImage& picture, OvSornImage::FillMode mode,
                 double width, double height);
}
