// PNG decoding with libpng from memory, with explicit errors for every failure.
#include <orva/gui/ovimagereader.h>

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace {

struct Source {
    const png_byte* data;
    std::size_t size;
    std::size_t at;
    bool ranOut;
    char message[160];
};

void readData(png_structp png, png_bytep out, png_size_t length)
{
    auto* src = static_cast<Source*>(png_get_io_ptr(png));
    if (length > src->size - src->at) {
        src->ranOut = true;
        png_error(png, "data ends early");
    }
    std::memcpy(out, src->data + src->at, length);
    src->at += length;
}

void onError(png_structp png, png_const_charp message)
{
    auto* src = static_cast<Source*>(png_get_io_ptr(png));
    if (src && !src->message[0]) std::snprintf(src->message, sizeof src->message, "%s", message);
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// The libpng part, free of objects with destructors so that a long jump skips nothing.
// Fills `rows` (prepared by the caller for the size it reports through `probe`).
struct Decode {
    Source src;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    bool tooLarge = false;
};

bool decodeInto(Decode& d, std::vector<std::uint8_t>& pixels, std::vector<png_bytep>& rows)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d.src, onError, onWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &d.src, readData);
    // A damaged ancillary chunk (the transparency of a palette, say) fails the whole picture
    // rather than silently dropping what it held.
    png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
    png_read_info(png, info);
    d.width = png_get_image_width(png, info);
    d.height = png_get_image_height(png, info);
    if (d.width == 0 || d.height == 0 || d.width > png_uint_32(OvImageReader::maxSide) ||
        d.height > png_uint_32(OvImageReader::maxSide) ||
        (long long)d.width * (long long)d.height > OvImageReader::maxPixels) {
        d.tooLarge = true;
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    const int colourType = png_get_color_type(png, info);
    if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!(colourType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t(d.width) * 4) png_error(png, "unexpected row layout");

    // Allocation may throw; do it outside the jump's reach of anything but trivially
    // destructible state: the vectors belong to the caller.
    pixels.resize(std::size_t(d.width) * d.height * 4);
    rows.resize(d.height);
    for (png_uint_32 y = 0; y < d.height; ++y) rows[y] = pixels.data() + std::size_t(y) * d.width * 4;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

} // namespace

OvImageReader::Result OvImageReader::decodePng(const void* data, std::size_t size)
{
    Result result;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!data || size < 8 || std::memcmp(data, signature, 8) != 0) {
        result.error = size < 8 && data && std::memcmp(data, signature, size) == 0 && size > 0 ? Truncated : UnknownFormat;
        result.message = "not a PNG file";
        return result;
    }
    Decode d{};
    d.src = Source{static_cast<const png_byte*>(data), size, 0, false, {}};
    std::vector<std::uint8_t> pixels;
    std::vector<png_bytep> rows;
    if (!decodeInto(d, pixels, rows)) {
        result.error = d.tooLarge ? TooLarge : d.src.ranOut ? Truncated : Corrupt;
        result.message = d.tooLarge ? "picture too large" : d.src.message[0] ? d.src.message : "damaged PNG";
        return result;
    }
    result.image = OvImage(int(d.width), int(d.height), std::move(pixels));
    return result;
}
