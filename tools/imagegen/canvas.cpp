#include "canvas.h"

#include <cmath>
#include <memory>
#include <stdexcept>

namespace imagegen {

Canvas::Canvas(int width1x, int height1x, int scale)
    : m_scale(scale), m_width(width1x * scale), m_height(height1x * scale),
      m_pixels(std::size_t(m_width) * std::size_t(m_height) * 4, 0.0f) {}

void Canvas::paint(Colour colour, const std::function<void(cairo_t* cr)>& shape) {
    using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
    using ContextPtr = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_A8, m_width, m_height),
                       cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot create a drawing surface");
    {
        ContextPtr cr(cairo_create(surface.get()), cairo_destroy);
        cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_GOOD);
        cairo_scale(cr.get(), m_scale, m_scale);
        cairo_set_source_rgba(cr.get(), 0, 0, 0, 1);
        shape(cr.get());
    }
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const unsigned coverage = data[y * stride + x];
            if (coverage != 0) blend(x, y, colour, coverage / 255.0);
        }
    }
}

void Canvas::blend(int x, int y, Colour colour, double coverage) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    float* p = &m_pixels[(std::size_t(y) * std::size_t(m_width) + std::size_t(x)) * 4];
    const float sa = float(colour.a / 255.0 * coverage);
    if (sa <= 0.0f) return;
    const float da = p[3];
    const float oa = sa + da * (1.0f - sa);
    const float src[3] = {colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f};
    for (int i = 0; i < 3; ++i)
        p[i] = (src[i] * sa + p[i] * da * (1.0f - sa)) / oa;
    p[3] = oa;
}

std::vector<std::uint8_t> Canvas::toRgba() const {
    std::vector<std::uint8_t> out(m_pixels.size());
    auto byte = [](float v) {
        return std::uint8_t(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f));
    };
    for (std::size_t i = 0; i < m_pixels.size(); i += 4) {
        const std::uint8_t a = byte(m_pixels[i + 3]);
        if (a == 0) continue;
        out[i] = byte(m_pixels[i]);
        out[i + 1] = byte(m_pixels[i + 1]);
        out[i + 2] = byte(m_pixels[i + 2]);
        out[i + 3] = a;
    }
    return out;
}

} // namespace imagegen
