#include "pngwrite.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <map>
#include <stdexcept>

namespace imagegen {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Memory output has nothing to flush, but a null callback would make libpng use its own flush for
// a stdio file.
void noFlush(png_structp) {}

std::uint32_t key(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// The defaults describe 8-bit RGBA; layout() replaces them when a palette is enough. The row
// pointers handed to libpng point into rows, so it must stay unchanged until writing ends.
struct Layout {
    int colourType = PNG_COLOR_TYPE_RGBA;
    int bitDepth = 8;
    std::vector<png_color> palette;
    std::vector<png_byte> alphas; // tRNS entries, translucent colours come first
    std::vector<png_byte> rows;   // one byte per sample, packed by libpng
    std::size_t rowBytes = 0;
};

Layout layout(int width, int height, const std::vector<std::uint8_t>& rgba) {
    Layout l;
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    std::map<std::uint32_t, int> colours;
    for (std::size_t i = 0; i < pixels && colours.size() <= 256; ++i)
        colours.emplace(key(&rgba[i * 4]), 0);
    if (colours.size() > 256) {
        l.rowBytes = std::size_t(width) * 4;
        l.rows = rgba;
        return l;
    }
    std::vector<std::uint32_t> order;
    for (auto& [k, index] : colours)
        order.push_back(k);
    std::stable_partition(order.begin(), order.end(),
                          [](std::uint32_t k) { return (k & 0xff) != 0xff; });
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::uint32_t k = order[i];
        colours[k] = int(i);
        l.palette.push_back({png_byte(k >> 24), png_byte(k >> 16), png_byte(k >> 8)});
        if ((k & 0xff) != 0xff) l.alphas.push_back(png_byte(k));
    }
    const std::size_t n = order.size();
    l.colourType = PNG_COLOR_TYPE_PALETTE;
    l.bitDepth = n <= 2 ? 1 : n <= 4 ? 2 : n <= 16 ? 4 : 8;
    l.rowBytes = std::size_t(width);
    l.rows.resize(pixels);
    for (std::size_t i = 0; i < pixels; ++i)
        l.rows[i] = png_byte(colours[key(&rgba[i * 4])]);
    return l;
}

// Kept free of objects with destructors: libpng reports errors by longjmp.
bool writeWithLibpng(png_structp png, png_infop info, int width, int height, Layout* l,
                     png_bytepp rowPointers, std::vector<std::uint8_t>* out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, out, appendBytes, noFlush);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), l->bitDepth, l->colourType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (l->colourType == PNG_COLOR_TYPE_PALETTE) {
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_PLTE(png, info, l->palette.data(), int(l->palette.size()));
        if (!l->alphas.empty())
            png_set_tRNS(png, info, l->alphas.data(), int(l->alphas.size()), nullptr);
    }
    png_write_info(png, info);
    if (l->bitDepth < 8) png_set_packing(png);
    png_write_image(png, rowPointers);
    png_write_end(png, nullptr);
    return true;
}

} // namespace

std::vector<std::uint8_t> encodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4)
        throw std::runtime_error("bad picture dimensions");
    Layout l = layout(width, height, rgba);
    std::vector<png_bytep> rowPointers(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        rowPointers[std::size_t(y)] = &l.rows[std::size_t(y) * l.rowBytes];
    std::vector<std::uint8_t> out;

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool ok = info && writeWithLibpng(png, info, width, height, &l, rowPointers.data(), &out);
    png_destroy_write_struct(&png, &info);
    if (!ok) throw std::runtime_error("libpng could not encode the picture");
    return out;
}

} // namespace imagegen
