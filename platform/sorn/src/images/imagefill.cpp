#include "imagefill.h"

#include <orva/sorn/ovsornpainter.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>

void OvSornPrivate::paintFilled(OvSornPainter& painter, const OvImage& picture,
                                OvSornImage::FillMode mode, double width, double height) {
    if (picture.isNull() || !(width > 0) || !(height > 0)) return;
    const double dpr = picture.devicePixelRatio();
    const double pw = picture.width() / dpr, ph = picture.height() / dpr;
    const OvRectF whole{0, 0, double(picture.width()), double(picture.height())};
    switch (mode) {
    case OvSornImage::Stretch:
        painter.drawImage(picture, whole, {0, 0, width, height});
        return;
    case OvSornImage::PreserveAspectFit:
    case OvSornImage::PreserveAspectCrop: {
        const double sx = width / pw, sy = height / ph;
        const double s =
            mode == OvSornImage::PreserveAspectFit ? std::min(sx, sy) : std::max(sx, sy);
        const double w = pw * s, h = ph * s;
        cairo_t* cr = painter.context();
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, width, height);
        cairo_clip(cr);
        painter.drawImage(picture, whole, {(width - w) / 2, (height - h) / 2, w, h});
        cairo_restore(cr);
        return;
    }
    case OvSornImage::Pad: {
        cairo_t* cr = painter.context();
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, width, height);
        cairo_clip(cr);
        painter.drawImage(picture, whole,
                          {std::round((width - pw) / 2), std::round((height - ph) / 2), pw, ph});
        cairo_restore(cr);
        return;
    }
    case OvSornImage::Tile:
    case OvSornImage::TileVertically:
    case OvSornImage::TileHorizontally:
        painter.drawImageTiled(picture, {0, 0, width, height}, mode != OvSornImage::TileVertically,
                               mode != OvSornImage::TileHorizontally);
        return;
    }
}
