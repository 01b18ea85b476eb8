// PNG decoding: the colour forms the image set and replacement folders may use, and damaged data.

#include <orva/gui/ovimagereader.h>
#include <orva/ostrel/ninepatchmarks.h>

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstring>

using namespace orva::ostrel;
using Error = OvImageReader::Error;

namespace {

// A 5 x 3 picture with opaque, translucent and transparent pixels.
std::vector<std::uint8_t> samplePixels() {
    std::vector<std::uint8_t> px;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            for (std::uint8_t v :
                 {std::uint8_t(x * 60), std::uint8_t(y * 100), std::uint8_t(200 - x * 40),
                  std::uint8_t(x == 4 ? 0 : 255 - y * 60)})
                px.push_back(v);
    return px;
}

std::vector<std::uint8_t> encode(std::uint32_t format, const void* pixels, int w, int h,
                                 const void* colormap = nullptr, int entries = 0) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(w);
    image.height = png_uint_32(h);
    image.format = format;
    image.colormap_entries = png_uint_32(entries);
    png_alloc_size_t size = 0;
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, colormap));
    std::vector<std::uint8_t> out(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, pixels, 0, colormap));
    out.resize(size);
    return out;
}

std::uint32_t be32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}
void putBe32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = std::uint8_t(v >> (24 - 8 * i));
}

// Offset of the first chunk of `type`, or 0.
std::size_t findChunk(const std::vector<std::uint8_t>& png, const char* type) {
    for (std::size_t pos = 8; pos + 8 <= png.size(); pos += 12 + be32(&png[pos]))
        if (std::memcmp(&png[pos + 4], type, 4) == 0) return pos;
    return 0;
}

void fixCrc(std::vector<std::uint8_t>& png, std::size_t chunk) {
    const std::uint32_t length = be32(&png[chunk]);
    putBe32(&png[chunk + 8 + length], std::uint32_t(crc32(0, &png[chunk + 4], length + 4)));
}

OvImageReader::Result decode(const std::vector<std::uint8_t>& bytes) {
    return OvImageReader::decodePng(bytes.data(), bytes.size());
}

std::vector<std::uint8_t> pixels(const OvImage& image) {
    return {image.constBits(), image.constBits() + std::size_t(image.width()) * image.height() * 4};
}

} // namespace

TEST(PngDecode, ColourFormsDecodeToRgba) {
    const auto rgba = samplePixels();
    {
        const auto r = decode(encode(PNG_FORMAT_RGBA, rgba.data(), 5, 3));
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_EQ(r.image.width(), 5);
        EXPECT_EQ(r.image.height(), 3);
        EXPECT_EQ(pixels(r.image), rgba);
    }
    {
        // RGB without alpha gains an opaque alpha.
        std::vector<std::uint8_t> rgb;
        for (std::size_t i = 0; i < rgba.size(); i += 4)
            rgb.insert(rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
        const auto r = decode(encode(PNG_FORMAT_RGB, rgb.data(), 5, 3));
        ASSERT_TRUE(r.ok()) << r.message;
        const auto px = pixels(r.image);
        for (std::size_t i = 0, j = 0; i < rgba.size(); i += 4, j += 3) {
            EXPECT_EQ(px[i], rgb[j]);
            EXPECT_EQ(px[i + 3], 255);
        }
    }
    {
        // Grey with alpha becomes grey RGB.
        const std::uint8_t ga[] = {0, 255, 128, 127, 255, 0, 7, 200};
        const auto r = decode(encode(PNG_FORMAT_GA, ga, 4, 1));
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_EQ(pixels(r.image), (std::vector<std::uint8_t>{0, 0, 0, 255, 128, 128, 128, 127, 255,
                                                              255, 255, 0, 7, 7, 7, 200}));
    }
    {
        // A palette with transparency, as most files of the image set are.
        const std::uint8_t colormap[] = {0, 0, 0, 230, 255, 0, 0, 255, 10, 20, 30, 0};
        const std::uint8_t indices[] = {0, 1, 2, 1, 0, 2};
        const auto r = decode(encode(PNG_FORMAT_RGBA_COLORMAP, indices, 3, 2, colormap, 3));
        ASSERT_TRUE(r.ok()) << r.message;
        const auto px = pixels(r.image);
        ASSERT_EQ(px.size(), 24u);
        EXPECT_EQ(std::vector<std::uint8_t>(px.begin(), px.begin() + 8),
                  (std::vector<std::uint8_t>{0, 0, 0, 230, 255, 0, 0, 255}));
        EXPECT_EQ(px[11], 0);
    }
}

TEST(PngDecode, UnreadableDataGivesErrors) {
    const auto good = encode(PNG_FORMAT_RGBA, samplePixels().data(), 5, 3);
    ASSERT_TRUE(decode(good).ok());

    EXPECT_EQ(OvImageReader::decodePng(nullptr, 0).error, Error::UnknownFormat);
    EXPECT_EQ(OvImageReader::decodePng(nullptr, 100).error, Error::UnknownFormat);
    EXPECT_EQ(decode({}).error, Error::UnknownFormat);
    const std::vector<std::uint8_t> gif{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0};
    EXPECT_EQ(decode(gif).error, Error::UnknownFormat);

    // Every cut through the file after its signature is reported as truncated.
    for (std::size_t length = 8; length < good.size(); ++length) {
        const std::vector<std::uint8_t> cut(good.begin(), good.begin() + std::ptrdiff_t(length));
        const auto r = decode(cut);
        EXPECT_EQ(r.error, Error::Truncated) << length;
        EXPECT_FALSE(r.message.empty());
        EXPECT_TRUE(r.image.isNull());
    }

    // A damaged compressed stream fails its checksum; with the checksum fixed, zlib rejects it.
    const std::size_t idat = findChunk(good, "IDAT");
    ASSERT_NE(idat, 0u);
    auto damaged = good;
    damaged[idat + 8] ^= 0xff;
    EXPECT_EQ(decode(damaged).error, Error::Corrupt);
    fixCrc(damaged, idat);
    EXPECT_EQ(decode(damaged).error, Error::Corrupt);

    // A chunk length beyond 2^31 - 1.
    auto badLength = good;
    putBe32(&badLength[idat], 0x80000000u);
    EXPECT_EQ(decode(badLength).error, Error::Corrupt);
}

TEST(PngDecode, OversizedHeadersAreRefusedBeforeDecoding) {
    auto png = encode(PNG_FORMAT_RGBA, samplePixels().data(), 5, 3);
    const std::size_t ihdr = findChunk(png, "IHDR");
    struct Case {
        std::uint32_t width, height;
        Error error;
    };
    for (const Case& c : {Case{5000, 5000, Error::TooLarge}, Case{100000, 1, Error::TooLarge},
                          Case{0, 3, Error::Corrupt}}) {
        auto header = png;
        putBe32(&header[ihdr + 8], c.width);
        putBe32(&header[ihdr + 12], c.height);
        fixCrc(header, ihdr);
        EXPECT_EQ(decode(header).error, c.error) << c.width << "x" << c.height;
    }
}

TEST(PngDecode, DecodedImageFeedsTheMarkReader) {
    // A 4 x 3 picture in a border with one stretch column and a content run.
    std::vector<std::uint8_t> px(6 * 5 * 4, 0);
    auto mark = [&](int x, int y) { px[std::size_t(y * 6 + x) * 4 + 3] = 255; };
    mark(2, 0);
    mark(2, 4);
    mark(3, 4);
    const auto r = decode(encode(PNG_FORMAT_RGBA, px.data(), 6, 5));
    ASSERT_TRUE(r.ok());
    OvImage image = r.image;
    const int w = image.width(), h = image.height();
    const auto m = readNinePatchMarks(RgbaImage{w, h, image.takePixels()}, 1);
    EXPECT_EQ(m.stretchColumns, (std::vector<MarkSpan>{{1, 1}}));
    EXPECT_EQ(m.contentColumns, (MarkSpan{1, 2}));
    EXPECT_EQ(m.paddings, (Margins{1, 0, 1, 0}));
}
