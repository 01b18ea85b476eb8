// The two animations, read through libwebp's demuxer and decoder.

#include "imageset.h"

#include <gtest/gtest.h>
#include <webp/decode.h>
#include <webp/demux.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>

using namespace imageset;

namespace {

struct AnimationCase {
    const char* base;
    int width, height; // 1x canvas
    int frameMs;
    bool alphaFlag;
};

const AnimationCase animations[] = {
    {"busyindicator-animation", 40, 40, 16, true},
    {"progressbar-animation", 200, 20, 32, false},
};

using DemuxPtr = std::unique_ptr<WebPDemuxer, decltype(&WebPDemuxDelete)>;

DemuxPtr demux(const std::vector<std::uint8_t>& bytes) {
    WebPData data{bytes.data(), bytes.size()};
    return DemuxPtr(WebPDemux(&data), WebPDemuxDelete);
}

// Frame `index` (0-based) decoded to RGBA.
orva::ostrel::RgbaImage frame(const std::vector<std::uint8_t>& bytes, int index) {
    orva::ostrel::RgbaImage image;
    auto d = demux(bytes);
    WebPIterator it;
    if (!d || !WebPDemuxGetFrame(d.get(), index + 1, &it)) return image;
    int w = 0, h = 0;
    std::uint8_t* rgba = WebPDecodeRGBA(it.fragment.bytes, it.fragment.size, &w, &h);
    WebPDemuxReleaseIterator(&it);
    if (rgba) {
        image.width = w;
        image.height = h;
        image.pixels.assign(rgba, rgba + std::size_t(w) * std::size_t(h) * 4);
        WebPFree(rgba);
    }
    return image;
}

} // namespace

TEST(ImageSetAnimations, ChunksFramesAndTiming) {
    for (const AnimationCase& a : animations) {
        for (int scale = 1; scale <= 4; ++scale) {
            const std::string name = fileName(a.base, "", Kind::Animation, scale);
            SCOPED_TRACE(name);
            const auto bytes = readFile(name);
            ASSERT_GT(bytes.size(), 40u);
            // Extended format: RIFF, WEBP, then the VP8X header chunk and the ANIM chunk.
            EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
            EXPECT_EQ(std::memcmp(bytes.data() + 8, "WEBPVP8X", 8), 0);
            EXPECT_EQ(std::memcmp(bytes.data() + 30, "ANIM", 4), 0);
            const std::uint8_t animParams[6] = {0xff, 0xff, 0xff, 0xff, 0, 0};
            EXPECT_EQ(std::memcmp(bytes.data() + 38, animParams, 6), 0)
                << "background and loop count";

            auto d = demux(bytes);
            ASSERT_TRUE(d);
            const std::uint32_t flags = WebPDemuxGetI(d.get(), WEBP_FF_FORMAT_FLAGS);
            EXPECT_TRUE(flags & ANIMATION_FLAG);
            EXPECT_EQ(bool(flags & ALPHA_FLAG), a.alphaFlag);
            EXPECT_EQ(WebPDemuxGetI(d.get(), WEBP_FF_CANVAS_WIDTH), std::uint32_t(a.width * scale));
            EXPECT_EQ(WebPDemuxGetI(d.get(), WEBP_FF_CANVAS_HEIGHT),
                      std::uint32_t(a.height * scale));
            EXPECT_EQ(WebPDemuxGetI(d.get(), WEBP_FF_LOOP_COUNT), 0u);
            EXPECT_EQ(WebPDemuxGetI(d.get(), WEBP_FF_BACKGROUND_COLOR), 0xffffffffu);
            ASSERT_EQ(WebPDemuxGetI(d.get(), WEBP_FF_FRAME_COUNT), 30u);

            WebPIterator it;
            ASSERT_TRUE(WebPDemuxGetFrame(d.get(), 1, &it));
            int frames = 0;
            do {
                ++frames;
                EXPECT_EQ(it.x_offset, 0);
                EXPECT_EQ(it.y_offset, 0);
                EXPECT_EQ(it.width, a.width * scale);
                EXPECT_EQ(it.height, a.height * scale);
                EXPECT_EQ(it.duration, a.frameMs);
                EXPECT_EQ(it.dispose_method, WEBP_MUX_DISPOSE_BACKGROUND);
                EXPECT_EQ(it.blend_method, WEBP_MUX_BLEND);
                WebPBitstreamFeatures features;
                ASSERT_EQ(WebPGetFeatures(it.fragment.bytes, it.fragment.size, &features),
                          VP8_STATUS_OK);
                EXPECT_EQ(features.format, 2) << "lossless";
            } while (WebPDemuxNextFrame(&it));
            WebPDemuxReleaseIterator(&it);
            EXPECT_EQ(frames, 30);
        }
    }
}

// The spoke at the head is opaque; each spoke t degrees behind it has alpha 255 x (1 - t/360),
// at least 51.
TEST(ImageSetAnimations, BusySpokesFadeBehindTheHead) {
    for (int scale : {1, 4}) {
        const auto bytes =
            readFile(fileName("busyindicator-animation", "", Kind::Animation, scale));
        for (int k : {0, 7}) {
            const auto image = frame(bytes, k);
            ASSERT_EQ(image.width, 40 * scale);
            for (int spoke = 0; spoke < 12; ++spoke) {
                const double angle = spoke * 30.0 * std::numbers::pi / 180.0;
                // The middle of the spoke, 15 pixels from the centre.
                const int x = int(std::floor((20 + 15 * std::sin(angle)) * scale));
                const int y = int(std::floor((20 - 15 * std::cos(angle)) * scale));
                const double behind = std::fmod(12.0 * k - 30.0 * spoke + 720.0, 360.0);
                const int expected = int(std::lround(255 * std::max(0.2, 1 - behind / 360)));
                const Rgba p = pixel(image, x, y);
                EXPECT_NEAR(p.a, expected, 1)
                    << "scale " << scale << " frame " << k << " spoke " << spoke;
                EXPECT_EQ((Rgba{p.r, p.g, p.b, 255}), hex(0x4fc1e9))
                    << "frame " << k << " spoke " << spoke;
            }
            // The centre and the corners stay transparent.
            EXPECT_EQ(pixel(image, 20 * scale, 20 * scale).a, 0);
            EXPECT_EQ(pixel(image, 0, 0).a, 0);
        }
    }
}

// Opaque stripes, 23 accent and 22 lighter pixels along a row, leaning one pixel per row and
// moving 1.5 pixels left per frame.
TEST(ImageSetAnimations, ProgressStripesMoveLeft) {
    for (int scale : {1, 2}) {
        const auto bytes = readFile(fileName("progressbar-animation", "", Kind::Animation, scale));
        for (int k : {0, 10, 29}) {
            const auto image = frame(bytes, k);
            ASSERT_EQ(image.width, 200 * scale);
            int accent = 0, lighter = 0;
            for (int y = 0; y < image.height; ++y) {
                for (int x = 0; x < image.width; ++x) {
                    const Rgba p = pixel(image, x, y);
                    ASSERT_EQ(p.a, 255);
                    const double u =
                        std::fmod((x + 0.5) / scale - (y + 0.5) / scale + 1.5 * k + 450, 45);
                    if (u > 1 && u < 22) {
                        EXPECT_EQ(p, hex(0x4fc1e9)) << x << "," << y << " frame " << k;
                        ++accent;
                    } else if (u > 24 && u < 44) {
                        EXPECT_EQ(p, hex(0x72cded)) << x << "," << y << " frame " << k;
                        ++lighter;
                    }
                }
            }
            EXPECT_GT(accent, 0);
            EXPECT_GT(lighter, 0);
        }
    }
}
