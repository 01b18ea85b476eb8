#include <orva/sorn/ovsornpainter.h>

#include <orva/sorn/ovsornitem.h>
#include <orva/sorn/ovsornsoftwarerenderer.h>

#include "cairoimage.h"

#include <cairo.h>

#include <cmath>

namespace {

void setColor(cairo_t* cr, OvSornRgba c) {
    cairo_set_source_rgba(cr, (c >> 24 & 0xff) / 255.0, (c >> 16 & 0xff) / 255.0,
                          (c >> 8 & 0xff) / 255.0, (c & 0xff) / 255.0);
}

void roundedPath(cairo_t* cr, const OvRectF& r, double radius) {
    radius = std::min({radius, r.width / 2, r.height / 2});
    if (!(radius > 0)) {
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        return;
    }
    const double pi = 3.14159265358979323846;
    cairo_new_sub_path(cr);
    cairo_arc(cr, r.x + r.width - radius, r.y + radius, radius, -pi / 2, 0);
    cairo_arc(cr, r.x + r.width - radius, r.y + r.height - radius, radius, 0, pi / 2);
    cairo_arc(cr, r.x + radius, r.y + r.height - radius, radius, pi / 2, pi);
    cairo_arc(cr, r.x + radius, r.y + radius, radius, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

struct Surface {
    cairo_surface_t* s;
    explicit Surface(const OvImage& image) : s(OvSornPrivate::surfaceFromImage(image)) {}
    ~Surface() {
        if (s) cairo_surface_destroy(s);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
};

// Paints the `source` rectangle of a surface into `target`, with the pattern's edge pixels
// repeated outward so that scaled parts do not blend with their neighbours.
void paintPart(cairo_t* cr, cairo_surface_t* surface, const OvRectF& source,
               const OvRectF& target) {
    if (source.isEmpty() || target.isEmpty()) return;
    cairo_surface_t* part = cairo_surface_create_for_rectangle(surface, source.x, source.y,
                                                               source.width, source.height);
    cairo_save(cr);
    cairo_rectangle(cr, target.x, target.y, target.width, target.height);
    cairo_clip(cr);
    cairo_translate(cr, target.x, target.y);
    cairo_scale(cr, target.width / source.width, target.height / source.height);
    cairo_set_source_surface(cr, part, 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(cr);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, target.width == source.width && target.height == source.height
                                          ? CAIRO_FILTER_NEAREST
                                          : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(part);
}

} // namespace

OvSornPainter::OvSornPainter(cairo_t* context, double devicePixelRatio)
    : m_cairo(context), m_dpr(devicePixelRatio) {}

void OvSornPainter::fillRect(const OvRectF& rect, OvSornRgba color) {
    fillRoundedRect(rect, 0, color);
}

void OvSornPainter::fillRoundedRect(const OvRectF& rect, double radius, OvSornRgba color) {
    if (rect.isEmpty() || (color & 0xff) == 0) return;
    roundedPath(m_cairo, rect, radius);
    setColor(m_cairo, color);
    cairo_fill(m_cairo);
}

void OvSornPainter::strokeRect(const OvRectF& rect, double radius, double width, OvSornRgba color) {
    if (rect.isEmpty() || !(width > 0) || (color & 0xff) == 0) return;
    const double w = std::min({width, rect.width / 2, rect.height / 2});
    cairo_save(m_cairo);
    cairo_set_fill_rule(m_cairo, CAIRO_FILL_RULE_EVEN_ODD);
    roundedPath(m_cairo, rect, radius);
    roundedPath(m_cairo, {rect.x + w, rect.y + w, rect.width - 2 * w, rect.height - 2 * w},
                std::max(radius - w, 0.0));
    setColor(m_cairo, color);
    cairo_fill(m_cairo);
    cairo_restore(m_cairo);
}

void OvSornPainter::drawImage(const OvImage& image, const OvRectF& source, const OvRectF& target) {
    Surface s(image);
    if (s.s) paintPart(m_cairo, s.s, source, target);
}

void OvSornPainter::drawImageTiled(const OvImage& image, const OvRectF& target, bool repeatX,
                                   bool repeatY) {
    Surface s(image);
    if (!s.s || target.isEmpty()) return;
    const double dpr = image.devicePixelRatio();
    const double sx = repeatX ? 1 / dpr : target.width / image.width();
    const double sy = repeatY ? 1 / dpr : target.height / image.height();
    cairo_save(m_cairo);
    cairo_rectangle(m_cairo, target.x, target.y, target.width, target.height);
    cairo_clip(m_cairo);
    cairo_translate(m_cairo, target.x, target.y);
    cairo_scale(m_cairo, sx, sy);
    cairo_set_source_surface(m_cairo, s.s, 0, 0);
    cairo_pattern_set_extend(cairo_get_source(m_cairo), CAIRO_EXTEND_REPEAT);
    cairo_paint(m_cairo);
    cairo_restore(m_cairo);
}

void OvSornPainter::drawNinePatch(const OvImage& image, const OvRectF& content,
                                  const std::vector<OvSornStretchRun>& columns,
                                  const std::vector<OvSornStretchRun>& rows,
                                  const OvRectF& target) {
    Surface s(image);
    if (!s.s || content.isEmpty() || target.isEmpty()) return;
    const double fixedScale = 1 / image.devicePixelRatio(); // logical pixels per picture pixel
    const auto cols = ovSornNinePatchSegments(content.width, columns, target.width, fixedScale);
    const auto rws = ovSornNinePatchSegments(content.height, rows, target.height, fixedScale);

    // Part boundaries snap to device pixels where the drawing is axis-aligned, so that fixed
    // parts of whole pixels land on whole pixels and stay exact copies.
    cairo_matrix_t m;
    cairo_get_matrix(m_cairo, &m);
    const bool aligned = m.xy == 0 && m.yx == 0 && m.xx > 0 && m.yy > 0;
    auto snapX = [&](double u) {
        return aligned ? (std::round(m.xx * u + m.x0) - m.x0) / m.xx : u;
    };
    auto snapY = [&](double v) {
        return aligned ? (std::round(m.yy * v + m.y0) - m.y0) / m.yy : v;
    };

    for (const auto& r : rws) {
        const double y0 = snapY(target.y + r.targetStart),
                     y1 = snapY(target.y + r.targetStart + r.targetLength);
        for (const auto& c : cols) {
            const double x0 = snapX(target.x + c.targetStart),
                         x1 = snapX(target.x + c.targetStart + c.targetLength);
            paintPart(m_cairo, s.s,
                      {content.x + c.sourceStart, content.y + r.sourceStart, c.sourceLength,
                       r.sourceLength},
                      {x0, y0, x1 - x0, y1 - y0});
        }
    }
}

void OvSornPainter::drawMasked(const OvImage& source, const OvImage& mask, const OvRectF& target) {
    Surface src(source), msk(mask);
    if (!src.s || !msk.s || target.isEmpty()) return;
    cairo_save(m_cairo);
    cairo_rectangle(m_cairo, target.x, target.y, target.width, target.height);
    cairo_clip(m_cairo);
    cairo_push_group(m_cairo);
    paintPart(m_cairo, src.s, {0, 0, double(source.width()), double(source.height())}, target);
    cairo_pattern_t* content = cairo_pop_group(m_cairo);
    cairo_set_source(m_cairo, content);
    cairo_translate(m_cairo, target.x, target.y);
    cairo_scale(m_cairo, target.width / mask.width(), target.height / mask.height());
    cairo_mask_surface(m_cairo, msk.s, 0, 0);
    cairo_pattern_destroy(content);
    cairo_restore(m_cairo);
}

OvImage OvSornPainter::renderItem(const OvSornItem* item, const OvRectF& area) const {
    if (!item || area.isEmpty()) return {};
    const int w = ovSaturatedInt(std::ceil(area.width * m_dpr - 1e-9)),
              h = ovSaturatedInt(std::ceil(area.height * m_dpr - 1e-9));
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return {};
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, m_dpr, m_dpr);
    cairo_translate(cr, -area.x, -area.y);
    OvSornPainter inner(cr, m_dpr);
    OvSornSoftwareRenderer::drawItem(inner, item, true);
    cairo_destroy(cr);
    OvImage image = OvSornPrivate::imageFromSurface(surface);
    cairo_surface_destroy(surface);
    image.setDevicePixelRatio(m_dpr);
    return image;
}
