// The one PNG decoder: libpng from memory, with an error for every failure and no pixel
// allocated before the header's size has passed the limits.
#include <orva/gui/ovimagereader.h>

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace {

constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The read position and the error text of one decode, reached by libpng's callbacks through its io
// and error pointers. An empty message means that no error was reported yet.
struct Source {
    const png_byte* data;
    std::size_t size;
    std::size_t at;
    char message[160];
};

void readData(png_structp png, png_bytep out, png_size_t length) {
    auto* src = static_cast<Source*>(png_get_io_ptr(png));
    // `at` never passes `size`, so the subtraction cannot wrap, whereas `at + length` might.
    // png_error does not return.
    if (length > src->size - src->at) png_error(png, "the data ends early");
    std::memcpy(out, src->data + src->at, length);
    src->at += length;
}

void onError(png_structp png, png_const_charp message) {
    auto* src = static_cast<Source*>(png_get_error_ptr(png));
    // The first message is kept, as it names the cause; it is copied because libpng's text need
    // not outlive the call.
    if (src && !src->message[0])
        std::snprintf(src->message, sizeof src->message, "%s", message ? message : "libpng error");
    // libpng requires an error handler not to return. The jump lands in whichever of readHeader or
    // readRows is running.
    png_longjmp(png, 1);
}

// Having a handler at all keeps libpng from printing warnings to stderr.
void onWarning(png_structp, png_const_charp) {}

std::uint32_t bigEndian32(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

OvImageReader::Check fail(OvImageReader::Error error, const char* message) {
    return {error, message};
}

// Walks the chunk structure up to the end chunk, so that a cut-off file is told apart from a
// damaged one before any pixel is decoded.
OvImageReader::Check checkStructure(const unsigned char* data, std::size_t size) {
    // The caller must pass at least the 8 signature bytes, or `size - pos` below would wrap.
    std::size_t pos = sizeof signature;
    while (true) {
        // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC; the first 8 bytes
        // must be there to read on.
        if (size - pos < 8)
            return fail(OvImageReader::Truncated, "the data ends before the image end chunk");
        const std::uint32_t length = bigEndian32(data + pos);
        // PNG limits a chunk length to 2^31 - 1.
        if (length > 0x7fffffffu)
            return fail(OvImageReader::Corrupt, "a chunk length is out of range");
        const bool end = std::memcmp(data + pos + 4, "IEND", 4) == 0;
        pos += 8;
        // The 4 is the CRC. An end chunk of length 0 thus still needs 4 bytes after its type; a
        // file cut there is truncated.
        if (size - pos < std::size_t(length) + 4)
            return fail(OvImageReader::Truncated, "the data ends inside a chunk");
        pos += std::size_t(length) + 4;
        // Bytes after the end chunk are not looked at.
        if (end) return {};
    }
}

// The two libpng phases keep no object with a destructor, as errors arrive by longjmp.
bool readHeader(png_structp png, png_infop info, Source* src, png_uint_32* width,
                png_uint_32* height, png_size_t* rowBytes) {
    // An error in any libpng call below comes back here as a second, non-zero return of setjmp.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, src, readData);
    png_set_user_limits(png, OvImageReader::maxSide, OvImageReader::maxSide);
    // Caps the memory for a single ancillary chunk at 8 MiB.
    png_set_chunk_malloc_max(png, 8u << 20);
    // A damaged ancillary chunk (the transparency of a palette, say) fails the whole picture
    // rather than silently dropping what it held.
    png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
    png_read_info(png, info);
    *width = png_get_image_width(png, info);
    *height = png_get_image_height(png, info);
    // Returns true with *rowBytes still 0; decodePng repeats this test before it looks at the row
    // size, and so reports TooLarge rather than a bad layout.
    if (std::uint64_t(*width) * *height > std::uint64_t(OvImageReader::maxPixels)) return true;

    // The transformations below bring every colour type to 8-bit RGBA. A 4-bit grey picture
    // without transparency, for example, is expanded to 8 bits, turned into three channels and
    // given a filler byte: 4 bytes per pixel. `type` and `depth` stay those of the file
    // throughout.
    const png_byte type = png_get_color_type(png, info);
    const png_byte depth = png_get_bit_depth(png, info);
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_scale_16(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Opaque alpha is added only where neither an alpha channel nor a tRNS chunk supplies one;
    // otherwise a pixel would get a fifth byte.
    if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    // Has to come before png_read_update_info; png_read_image then runs all the passes of an
    // interlaced picture.
    png_set_interlace_handling(png);
    // Applies the transformations to the info, so that the row size read next is that of the
    // output rows, not of the file's.
    png_read_update_info(png, info);
    *rowBytes = png_get_rowbytes(png, info);
    return true;
}

// Needs a setjmp of its own, since the one in readHeader became invalid when that function
// returned.
bool readRows(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    // Reads on through the end chunk, so damage after the pixels fails the picture as well.
    png_read_end(png, info);
    return true;
}

} // namespace

// Works on the first bytes of a file as well as on a whole one; 24 bytes are enough for a full
// answer.
OvImageReader::Check OvImageReader::checkPngHead(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (!bytes || size == 0) return fail(UnknownFormat, "not a PNG file (empty)");
    // Compares only the bytes present: 5 bytes that match the signature get past this and are
    // reported as truncated, not as an unknown format.
    if (std::memcmp(bytes, signature, std::min(size, sizeof signature)) != 0)
        return fail(UnknownFormat, "not a PNG file");
    // The signature, then the header chunk: length 13, "IHDR", width, height.
    if (size < 24) return fail(Truncated, "the data ends before the image header");
    if (bigEndian32(bytes + 8) != 13 || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return fail(Corrupt, "the image header is missing");
    const std::uint32_t width = bigEndian32(bytes + 16), height = bigEndian32(bytes + 20);
    if (width == 0 || height == 0) return fail(Corrupt, "the image header gives a size of 0");
    // The product is taken in 64 bits, as two 32-bit sides could overflow it.
    if (width > std::uint32_t(maxSide) || height > std::uint32_t(maxSide) ||
        std::uint64_t(width) * height > std::uint64_t(maxPixels)) {
        Check c{TooLarge, {}};
        c.message = "the image header gives " + std::to_string(width) + " x " +
                    std::to_string(height) + " pixels, more than the limit of " +
                    std::to_string(maxPixels) + " (" + std::to_string(maxSide) + " on a side)";
        return c;
    }
    return {};
}

OvImageReader::Result OvImageReader::decodePng(const void* data, std::size_t size) {
    Result result;
    const auto* bytes = static_cast<const unsigned char*>(data);
    Check check = checkPngHead(bytes, size);
    if (check.ok() || check.error == Truncated) {
        // Every cut after the signature counts as truncated, whatever its header says.
        if (size >= sizeof signature) {
            const Check structure = checkStructure(bytes, size);
            if (!structure.ok()) check = structure;
        }
    }
    if (!check.ok()) {
        result.error = check.error;
        result.message = std::move(check.message);
        return result;
    }

    Source src{bytes, size, 0, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &src, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // `info` is null when either creation failed, so one test covers both; destroying a null `png`
    // does nothing.
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        result.error = Corrupt;
        result.message = "libpng could not start";
        return result;
    }
    png_uint_32 width = 0, height = 0;
    png_size_t rowBytes = 0;
    // The vectors live here and not in the functions that call setjmp, so a longjmp never skips
    // their destructors.
    std::vector<std::uint8_t> pixels;
    if (!readHeader(png, info, &src, &width, &height, &rowBytes)) {
        result.error = Corrupt;
        result.message = src.message[0] ? src.message : "damaged PNG";
    } else if (std::uint64_t(width) * height > std::uint64_t(maxPixels)) {
        result.error = TooLarge;
        result.message = "the picture is too large";
    } else if (rowBytes != std::size_t(width) * 4) {
        result.error = Corrupt;
        result.message = "unexpected row layout";
    } else {
        pixels.resize(std::size_t(width) * height * 4);
        std::vector<png_bytep> rows(height);
        // The rows point into `pixels`, which must not be resized until readRows is done.
        for (png_uint_32 y = 0; y < height; ++y)
            rows[y] = pixels.data() + std::size_t(y) * rowBytes;
        if (!readRows(png, info, rows.data())) {
            result.error = Corrupt;
            result.message = src.message[0] ? src.message : "damaged PNG";
        }
    }
    // Reached by success and failure alike once both structs exist. The image is set only without
    // an error, so partly read pixels are not handed out.
    png_destroy_read_struct(&png, &info, nullptr);
    if (result.ok()) result.image = OvImage(int(width), int(height), std::move(pixels));
    return result;
}
