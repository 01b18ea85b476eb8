#include <orva/sorn/ovsornsoftwarerenderer.h>

#include <orva/sorn/ovsornitem.h>
#include <orva/sorn/ovsornpainter.h>
#include <orva/sorn/ovsorntransform.h>

#include "cairoimage.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace {

void applyMatrix(cairo_t* cr, const OvSornMatrix& m) {
    cairo_matrix_t c;
    cairo_matrix_init(&c, m.xx, m.yx, m.xy, m.yy, m.x0, m.y0);
    cairo_transform(cr, &c);
}

} // namespace

void OvSornSoftwareRenderer::drawItem(OvSornPainter& painter, const OvSornItem* item, bool asRoot) {
    if (!item) return;
    if (!asRoot && (!item->isVisible() || item->opacity() <= 0)) return;
    cairo_t* cr = painter.context();
    cairo_save(cr);
    if (!asRoot) {
        // Points of the item map to its parent as position * scale about the centre *
        // transforms, the first transform of the list applied first.
        cairo_translate(cr, item->x(), item->y());
        if (item->scale() != 1) {
            const double cx = item->width() / 2, cy = item->height() / 2;
            cairo_translate(cr, cx, cy);
            if (item->scale() == 0) {
                cairo_restore(cr);
                return;
            }
            cairo_scale(cr, item->scale(), item->scale());
            cairo_translate(cr, -cx, -cy);
        }
        const auto& transforms = item->transforms();
        for (auto it = transforms.rbegin(); it != transforms.rend(); ++it)
            applyMatrix(cr, (*it)->matrix());
    }
    if (item->clip()) {
        cairo_rectangle(cr, 0, 0, item->width(), item->height());
        cairo_clip(cr);
    }
    const bool group = !asRoot && item->opacity() < 1;
    if (group) cairo_push_group(cr);
    // Children of negative z lie below the item's own content.
    const std::vector<OvSornItem*> children = item->paintOrderChildItems();
    auto above = std::find_if(children.begin(), children.end(),
                              [](const OvSornItem* c) { return c->z() >= 0; });
    for (auto it = children.begin(); it != above; ++it)
        drawItem(painter, *it, false);
    item->paint(painter);
    for (auto it = above; it != children.end(); ++it)
        drawItem(painter, *it, false);
    if (group) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, item->opacity());
    }
    cairo_restore(cr);
}

OvImage OvSornSoftwareRenderer::render(const OvSornItem* root, double width, double height,
                                       double dpr, OvSornRgba background) {
    if (!(dpr > 0)) dpr = 1;
    const int w = ovSaturatedInt(std::ceil(width * dpr - 1e-9)),
              h = ovSaturatedInt(std::ceil(height * dpr - 1e-9));
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) return {};
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, dpr, dpr);
    OvSornPainter painter(cr, dpr);
    painter.fillRect({0, 0, width, height}, background);
    drawItem(painter, root, false);
    cairo_destroy(cr);
    OvImage image = OvSornPrivate::imageFromSurface(surface);
    cairo_surface_destroy(surface);
    image.setDevicePixelRatio(dpr);
    return image;
}
