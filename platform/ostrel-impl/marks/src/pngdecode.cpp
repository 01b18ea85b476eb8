// PNG bytes to RGBA through libpng, with errors instead of crashes on damaged input.

#include <orva/ostrel/ninepatchmarks.h>

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace orva::ostrel {

namespace {

constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// One object serves as both the read and the error context of libpng, so it must outlive the png
// struct. The message is a plain array, so a longjmp leaves nothing to free.
struct Source {
    const std::uint8_t *data;
    std::size_t size;
    std::size_t pos;
    char message[160];
};

void readBytes(png_structp png, png_bytep out, png_size_t length)
{
    auto *src = static_cast<Source *>(png_get_io_ptr(png));
    // Comparing with the remaining bytes avoids the overflow that pos + length could have. It
    // relies on pos staying at or below size. png_error does not return, so the copy is skipped.
    if (length > src->size - src->pos)
        png_error(png, "the data ends early");
    std::memcpy(out, src->data + src->pos, length);
    src->pos += length;
}

// libpng requires that this handler does not return. The text is copied first, cut to 159
// characters if longer, so that decodePng can report it after the jump.
void onError(png_structp png, png_const_charp message)
{
    auto *src = static_cast<Source *>(png_get_error_ptr(png));
    std::snprintf(src->message, sizeof src->message, "%s", message ? message : "libpng error");
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// The casts come before the shifts because a first byte of 0x80 or more would overflow a signed
// int. Bytes 0, 0, 1, 2 give 258.
std::uint32_t bigEndian32(const std::uint8_t *p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Walks the chunk structure up to the end chunk, so that a cut-off file is told apart from a
// damaged one before any pixel is decoded.
PngError checkStructure(const std::uint8_t *data, std::size_t size, const char **why)
{
    // The size is tested first so that memcmp does not read past a short buffer.
    if (size < sizeof signature || std::memcmp(data, signature, sizeof signature) != 0) {
        *why = "not a PNG file";
        return PngError::NotPng;
    }
    std::size_t pos = sizeof signature;
    while (true) {
        // A chunk opens with 8 bytes, length and type. As pos does not exceed size, the
        // subtraction cannot wrap.
        if (size - pos < 8) {
            *why = "the data ends before the image end chunk";
            return PngError::Truncated;
        }
        const std::uint32_t length = bigEndian32(data + pos);
        if (length > 0x7fffffffu) {
            *why = "a chunk length is out of range";
            return PngError::Corrupt;
        }
        // The type is noted before pos moves past it, but acted on after the length check, so an
        // end chunk that is itself cut off still counts as truncated.
        const bool end = std::memcmp(data + pos + 4, "IEND", 4) == 0;
        pos += 8;
        // The extra 4 bytes are the chunk's checksum, which is stepped over here without being
        // verified.
        if (size - pos < std::size_t(length) + 4) {
            *why = "the data ends inside a chunk";
            return PngError::Truncated;
        }
        pos += std::size_t(length) + 4;
        if (end)
            return PngError::None;
    }
}

// The two libpng phases keep no object with a destructor, as errors arrive by longjmp.
bool readHeader(png_structp png, png_infop info, Source *src, png_uint_32 *width, png_uint_32 *height,
                png_size_t *rowBytes)
{
    // Each phase sets its own jump target, since jumping into a function that has returned is
    // undefined.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, src, readBytes);
    // The limits must be set before png_read_info, which parses the header and can allocate for
    // chunks. The chunk limit is 8 MiB.
    png_set_user_limits(png, maxPngSide, maxPngSide);
    png_set_chunk_malloc_max(png, 8u << 20);
    png_read_info(png, info);

    // The transformations below bring every colour type and depth to 8-bit RGBA, the layout
    // decodePng expects.
    const png_byte type = png_get_color_type(png, info);
    const png_byte depth = png_get_bit_depth(png, info);
    if (type == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    if (depth == 16)
        png_set_scale_16(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    // An opaque alpha byte is added where neither the colour type nor a tRNS chunk supplies one;
    // otherwise the row would have three bytes a pixel.
    if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // This makes the row size reflect the transformations: ten 8-bit RGB pixels go from 30 bytes
    // to 40. It must follow all of the png_set calls.
    png_read_update_info(png, info);

    *width = png_get_image_width(png, info);
    *height = png_get_image_height(png, info);
    *rowBytes = png_get_rowbytes(png, info);
    return true;
}

// The caller owns the pixel buffer and the row pointers, so a jump out of libpng skips no
// destructor here.
bool readRows(png_structp png, png_infop info, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_image(png, rows);
    // Reading through to the end chunk means that an error after the last row also fails the
    // decode.
    png_read_end(png, info);
    return true;
}

PngDecodeResult failure(PngError error, std::string message)
{
    PngDecodeResult r;
    r.error = error;
    r.message = std::move(message);
    return r;
}

} // namespace

PngDecodeResult decodePng(const std::uint8_t *data, std::size_t size)
{
    // Null data counts as empty and is reported as NotPng.
    if (data == nullptr)
        size = 0;
    const char *why = "";
    if (PngError e = checkStructure(data, size, &why); e != PngError::None)
        return failure(e, why);

    Source src{data, size, 0, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &src, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return failure(PngError::Corrupt, "libpng could not start");
    }

    PngDecodeResult result;
    png_uint_32 width = 0, height = 0;
    png_size_t rowBytes = 0;
    if (!readHeader(png, info, &src, &width, &height, &rowBytes)) {
        result = failure(PngError::Corrupt, src.message);
    } else if (width == 0 || height == 0 || std::size_t(width) * height > maxPngPixels) {
        result = failure(PngError::TooLarge, "the image is too large");
    } else if (rowBytes != std::size_t(width) * 4) {
        // The row pointers below step by rowBytes through a buffer sized at four bytes a pixel, so
        // the two must agree.
        result = failure(PngError::Corrupt, "unexpected row layout");
    } else {
        result.image.width = int(width);
        result.image.height = int(height);
        // The buffer is sized before the row pointers are taken; resizing it afterwards would
        // leave them dangling.
        result.image.pixels.resize(std::size_t(width) * height * 4);
        std::vector<png_bytep> rows(height);
        for (png_uint_32 y = 0; y < height; ++y)
            rows[y] = result.image.pixels.data() + std::size_t(y) * rowBytes;
        if (!readRows(png, info, rows.data()))
            result = failure(PngError::Corrupt, src.message);
    }
    // Success and failure both arrive here, so the libpng structs are released once on either
    // path.
    png_destroy_read_struct(&png, &info, nullptr);
    return result;
}

} // namespace orva::ostrel
