#include "cairoimage.h"

#include <cstring>

cairo_surface_t* OvSornPrivate::surfaceFromImage(const OvImage& image) {
    if (image.isNull()) return nullptr;
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width(), image.height());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < image.height(); ++y) {
        const std::uint8_t* in = image.scanLine(y);
        auto* out = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * std::size_t(stride));
        for (int x = 0; x < image.width(); ++x, in += 4) {
            const std::uint32_t a = in[3];
            const std::uint32_t r = (in[0] * a + 127) / 255, g = (in[1] * a + 127) / 255,
                                b = (in[2] * a + 127) / 255;
            out[x] = a << 24 | r << 16 | g << 8 | b;
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

OvImage OvSornPrivate::imageFromSurface(cairo_surface_t* surface) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return {};
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface),
              h = cairo_image_surface_get_height(surface);
    OvImage image(w, h);
    if (image.isNull()) return image;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        const auto* in =
            reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * std::size_t(stride));
        std::uint8_t* out = image.scanLine(y);
        for (int x = 0; x < w; ++x, out += 4) {
            const std::uint32_t p = in[x], a = p >> 24;
            if (a == 0) {
                std::memset(out, 0, 4);
                continue;
            }
            out[0] = std::uint8_t(((p >> 16 & 0xff) * 255 + a / 2) / a);
            out[1] = std::uint8_t(((p >> 8 & 0xff) * 255 + a / 2) / a);
            out[2] = std::uint8_t(((p & 0xff) * 255 + a / 2) / a);
            out[3] = std::uint8_t(a);
        }
    }
    return image;
}
