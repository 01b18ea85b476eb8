#include <orva/gui/ovanimatedimage.h>
#include <orva/gui/ovimagewriter.h>
#include <orva/gui/ovpicturecache.h>
#include <orva/sorn/ovsornanimatedimage.h>
#include <orva/sorn/ovsornanimationclock.h>
#include <orva/sorn/ovsornitem.h>
#include <orva/sorn/ovsornsoftwarerenderer.h>

#include <webp/encode.h>
#include <webp/mux.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Encodes frames of one colour each (2 x 2, lossless) with the given durations.
std::string encodeAnimation(const std::vector<std::uint32_t>& colours,
                            const std::vector<int>& durations, int loops) {
    WebPAnimEncoderOptions options;
    WebPAnimEncoderOptionsInit(&options);
    options.anim_params.loop_count = loops;
    WebPAnimEncoder* encoder = WebPAnimEncoderNew(2, 2, &options);
    WebPConfig config;
    WebPConfigInit(&config);
    config.lossless = 1;
    int timestamp = 0;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        WebPPicture picture;
        WebPPictureInit(&picture);
        picture.use_argb = 1;
        picture.width = picture.height = 2;
        WebPPictureAlloc(&picture);
        for (int p = 0; p < 4; ++p)
            picture.argb[p] = colours[i];
        WebPAnimEncoderAdd(encoder, &picture, timestamp, &config);
        WebPPictureFree(&picture);
        timestamp += durations[i];
    }
    WebPAnimEncoderAdd(encoder, nullptr, timestamp, nullptr);
    WebPData data;
    WebPDataInit(&data);
    WebPAnimEncoderAssemble(encoder, &data);
    std::string bytes(reinterpret_cast<const char*>(data.bytes), data.size);
    WebPDataClear(&data);
    WebPAnimEncoderDelete(encoder);
    return bytes;
}

fs::path writeTemp(const std::string& name, const std::string& bytes) {
    const fs::path dir = fs::temp_directory_path() / ("sorn-anim-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return dir / name;
}

TEST(AnimatedImage, DecodesFramesDurationsAndLoopCount) {
    const std::string bytes =
        encodeAnimation({0xffff0000, 0xff00ff00, 0xff0000ff}, {10, 20, 30}, 2);
    OvAnimatedImage animation;
    ASSERT_TRUE(OvAnimatedImage::decodeWebP(bytes.data(), bytes.size(), animation).ok());
    ASSERT_EQ(animation.frameCount(), 3);
    EXPECT_EQ(animation.loopCount(), 2);
    EXPECT_EQ(animation.frame(0).duration, 10);
    EXPECT_EQ(animation.frame(2).duration, 30);
    EXPECT_EQ(animation.frame(1).image.pixel(1, 1), 0x00ff00ffu);
    struct Case {
        long long at;
        int frame;
        bool running;
    };
    for (const Case& c :
         {Case{0, 0, true}, Case{9, 0, true}, Case{10, 1, true}, Case{59, 2, true},
          Case{60, 0, true}, Case{119, 2, true}, Case{120, 2, false}, Case{5000, 2, false}}) {
        bool running = false;
        EXPECT_EQ(animation.frameAt(c.at, &running), c.frame) << c.at;
        EXPECT_EQ(running, c.running) << c.at;
    }
}

TEST(AnimatedImage, DamagedFilesGiveErrors) {
    const std::string bytes = encodeAnimation({0xffff0000, 0xff00ff00}, {10, 10}, 0);
    std::string damaged = bytes;
    for (std::size_t i = 40; i < damaged.size(); ++i)
        damaged[i] = char(0xa5);
    struct Case {
        const char* name;
        std::string data;
    };
    for (const Case& c :
         {Case{"empty", ""}, Case{"not webp", "RIFF....WEBX"},
          Case{"truncated", bytes.substr(0, bytes.size() / 2)}, Case{"damaged", damaged}}) {
        OvAnimatedImage animation;
        EXPECT_FALSE(OvAnimatedImage::decodeWebP(c.data.data(), c.data.size(), animation).ok())
            << c.name;
        EXPECT_TRUE(animation.isNull()) << c.name;
    }
}

// A file cut anywhere says that its data ends early, for still WebP (lossless and lossy, in the
// simple format), animated WebP and PNG alike: never that it is damaged or of another kind.
TEST(AnimatedImage, EveryCutSaysTheDataEndsEarly) {
    std::uint8_t pixels[8 * 8 * 4];
    for (std::size_t i = 0; i < sizeof pixels; ++i)
        pixels[i] = std::uint8_t(i * 37);
    const auto still = [&](bool lossless) {
        std::uint8_t* encoded = nullptr;
        const std::size_t size = lossless ? WebPEncodeLosslessRGBA(pixels, 8, 8, 32, &encoded)
                                          : WebPEncodeRGBA(pixels, 8, 8, 32, 80, &encoded);
        std::string bytes(reinterpret_cast<const char*>(encoded), size);
        WebPFree(encoded);
        return bytes;
    };
    OvImage picture(8, 8);
    picture.setPixel(3, 4, 0x336699ff);
    struct Case {
        const char* name;
        std::string bytes;
        bool png;
    };
    for (const Case& c :
         {Case{"still lossless", still(true), false}, Case{"still lossy", still(false), false},
          Case{"animated", encodeAnimation({0xffff0000, 0xff00ff00}, {10, 10}, 0), false},
          Case{"png", OvImageWriter::encodePng(picture), true}}) {
        for (std::size_t size = 1; size < c.bytes.size(); ++size) {
            OvImageReader::Error error;
            std::string message;
            if (c.png) {
                const OvImageReader::Result r = OvImageReader::decodePng(c.bytes.data(), size);
                error = r.error, message = r.message;
            } else {
                OvAnimatedImage animation;
                const OvAnimatedImage::Result r =
                    OvAnimatedImage::decodeWebP(c.bytes.data(), size, animation);
                error = r.error, message = r.message;
            }
            EXPECT_EQ(error, OvImageReader::Truncated)
                << c.name << " cut at " << size << ": " << message;
            EXPECT_TRUE(message.starts_with("the data ends"))
                << c.name << " cut at " << size << ": " << message;
        }
    }
    // How much of it there is.
    const std::string bytes = still(true);
    OvAnimatedImage animation;
    EXPECT_EQ(OvAnimatedImage::decodeWebP(bytes.data(), 20, animation).message,
              "the data ends after 20 of the " + std::to_string(bytes.size()) +
                  " bytes its RIFF header gives");
    EXPECT_EQ(OvAnimatedImage::decodeWebP(bytes.data(), 8, animation).message,
              "the data ends before the WebP header");
}

// Frames of 2 x 2 pixels placed on a canvas of the given size: a small file that decodes big.
std::string sparseAnimation(int canvas, int frames) {
    const std::uint8_t pixels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 255};
    std::uint8_t* encoded = nullptr;
    const std::size_t size = WebPEncodeLosslessRGBA(pixels, 2, 2, 8, &encoded);
    WebPMux* mux = WebPMuxNew();
    WebPMuxAnimParams params{0xffffffff, 0};
    WebPMuxSetAnimationParams(mux, &params);
    for (int i = 0; i < frames; ++i) {
        WebPMuxFrameInfo frame{};
        frame.bitstream = {encoded, size};
        frame.x_offset = frame.y_offset = 2 * i;
        frame.duration = 40;
        frame.id = WEBP_CHUNK_ANMF;
        frame.dispose_method = WEBP_MUX_DISPOSE_NONE;
        frame.blend_method = WEBP_MUX_NO_BLEND;
        EXPECT_EQ(WebPMuxPushFrame(mux, &frame, 1), WEBP_MUX_OK);
    }
    EXPECT_EQ(WebPMuxSetCanvasSize(mux, canvas, canvas), WEBP_MUX_OK);
    WebPData data;
    WebPDataInit(&data);
    EXPECT_EQ(WebPMuxAssemble(mux, &data), WEBP_MUX_OK);
    std::string bytes(reinterpret_cast<const char*>(data.bytes), data.size);
    WebPDataClear(&data);
    WebPMuxDelete(mux);
    WebPFree(encoded);
    return bytes;
}

// A file of a few KB whose frames would take GBs decoded is refused before any frame is.
TEST(AnimatedImage, DecodedSizeIsLimited) {
    const std::string huge = sparseAnimation(4096, 30);
    EXPECT_LT(huge.size(), 4096u);
    OvAnimatedImage animation;
    const OvAnimatedImage::Result r =
        OvAnimatedImage::decodeWebP(huge.data(), huge.size(), animation);
    EXPECT_EQ(r.error, OvImageReader::TooLarge);
    EXPECT_EQ(
        r.message,
        "30 frames of 4096 x 4096 pixels need 1920 MiB decoded, more than the limit of 128 MiB");
    EXPECT_TRUE(animation.isNull());

    // Within the limit the same kind of file decodes.
    const std::string small = sparseAnimation(256, 30);
    ASSERT_TRUE(OvAnimatedImage::decodeWebP(small.data(), small.size(), animation).ok());
    EXPECT_EQ(animation.frameCount(), 30);
    EXPECT_EQ(animation.width(), 256);
}

TEST(AnimatedImage, ItemFollowsItsClock) {
    const fs::path file = writeTemp(
        "three@2x.webp", encodeAnimation({0xffff0000, 0xff00ff00, 0xff0000ff}, {10, 20, 30}, 1));
    OvSornAnimationClock clock;
    OvSornAnimatedImage item(nullptr, &clock);
    item.setSource(OvUrl::fromLocalFile(OvString::fromUtf8(file.string())));
    ASSERT_EQ(item.status(), OvSornImage::Ready);
    EXPECT_EQ(item.frameCount(), 3);
    EXPECT_EQ(item.implicitWidth(), 1); // 2 pixels at 2x
    int frameChanges = 0;
    OvObject::connect(&item, item.metaObject()->indexOfSignal("currentFrameChanged"), nullptr,
                      [&](void**) { ++frameChanges; });
    clock.advance(15);
    EXPECT_EQ(item.currentFrame(), 1);
    item.setPlaying(false);
    clock.advance(20);
    EXPECT_EQ(item.currentFrame(), 1);
    item.setPlaying(true);
    clock.advance(20);
    EXPECT_EQ(item.currentFrame(), 2);
    EXPECT_EQ(frameChanges, 2);
    clock.advance(100); // one loop only: it stops on the last frame
    EXPECT_EQ(item.currentFrame(), 2);
    EXPECT_FALSE(item.isPlaying());
    OvSornAnimationClock::instance()->advance(10); // another clock moves nothing here
    EXPECT_EQ(item.currentFrame(), 2);

    item.setCurrentFrame(0);
    item.setWidth(4);
    item.setHeight(4);
    EXPECT_EQ(OvSornSoftwareRenderer::render(&item, 4, 4).pixel(2, 2), 0xff0000ffu);
    item.setCurrentFrame(2);
    EXPECT_EQ(OvSornSoftwareRenderer::render(&item, 4, 4).pixel(2, 2), 0x0000ffffu);
}

// A clock moved further than any count of milliseconds holds: the position saturates, so a
// finite animation ends on its last frame and an endless one goes on at some frame.
TEST(AnimatedImage, ClockPastTheRangeOfCountsSaturates) {
    const fs::path file = writeTemp(
        "far.webp", encodeAnimation({0xffff0000, 0xff00ff00, 0xff0000ff}, {10, 20, 30}, 0));
    const fs::path once = writeTemp(
        "far-once.webp", encodeAnimation({0xffff0000, 0xff00ff00, 0xff0000ff}, {10, 20, 30}, 1));
    for (double step : {1e300, 1.7e308}) {
        OvSornAnimationClock clock;
        OvSornAnimatedImage endless(nullptr, &clock), finite(nullptr, &clock);
        endless.setSource(OvUrl::fromLocalFile(OvString::fromUtf8(file.string())));
        finite.setSource(OvUrl::fromLocalFile(OvString::fromUtf8(once.string())));
        ASSERT_EQ(endless.status(), OvSornImage::Ready);
        clock.advance(step);
        clock.advance(step); // 1.7e308 twice: an infinite position
        EXPECT_TRUE(endless.isPlaying()) << step;
        EXPECT_GE(endless.currentFrame(), 0) << step;
        EXPECT_LT(endless.currentFrame(), 3) << step;
        EXPECT_FALSE(finite.isPlaying()) << step;
        EXPECT_EQ(finite.currentFrame(), 2) << step;
    }
}

// Items of one file share one animation from the picture cache: its header when they are made,
// each frame when it is first drawn, freed when the cache drops it.
TEST(AnimatedImage, FramesAreDecodedWhenFirstDrawnAndSharedThroughTheCache) {
    OvPictureCache::clear();
    const fs::path file = writeTemp(
        "shared.webp", encodeAnimation({0xffff0000, 0xff00ff00, 0xff0000ff}, {10, 20, 30}, 0));
    const OvUrl url = OvUrl::fromLocalFile(OvString::fromUtf8(file.string()));
    OvSornAnimationClock clock;
    OvSornItem root;
    auto* shown = new OvSornAnimatedImage(&root, &clock);
    auto* hidden = new OvSornAnimatedImage(&root, &clock);
    auto* stopped = new OvSornAnimatedImage(&root, &clock);
    hidden->setVisible(false);
    stopped->setPlaying(false);
    stopped->setVisible(false);
    for (OvSornAnimatedImage* item : {shown, hidden, stopped}) {
        item->setSource(url);
        item->setWidth(2);
        item->setHeight(2);
        ASSERT_EQ(item->status(), OvSornImage::Ready);
        EXPECT_EQ(item->frameCount(), 3);
        EXPECT_EQ(item->implicitWidth(), 2);
    }
    EXPECT_EQ(OvPictureCache::count(), 1u);
    EXPECT_EQ(OvPictureCache::bytes(), 0u) << "no frame decoded before one is drawn";
    clock.advance(5);

    const std::size_t frameBytes = 2 * 2 * 4;
    EXPECT_EQ(OvSornSoftwareRenderer::render(&root, 2, 2).pixel(0, 0), 0xff0000ffu);
    EXPECT_EQ(shown->animation().decodedFrameCount(), 1);
    EXPECT_EQ(OvPictureCache::bytes(), frameBytes);
    clock.advance(10); // frame 1
    EXPECT_EQ(OvSornSoftwareRenderer::render(&root, 2, 2).pixel(0, 0), 0x00ff00ffu);
    EXPECT_EQ(hidden->currentFrame(), 1) << "the hidden item plays on, undrawn";
    EXPECT_EQ(OvPictureCache::bytes(), 2 * frameBytes);
    EXPECT_EQ(hidden->animation().decodedFrameCount(), 2) << "one animation for the three";
    EXPECT_EQ(shown->animation().frameImage(1).cacheKey(),
              hidden->animation().frameImage(1).cacheKey());

    OvPictureCache::clear();
    EXPECT_EQ(OvPictureCache::bytes(), 0u);
    EXPECT_EQ(shown->animation().decodedFrameCount(), 0);
    EXPECT_EQ(OvSornSoftwareRenderer::render(&root, 2, 2).pixel(0, 0), 0x00ff00ffu)
        << "decoded again";

    // Read again after the drop: a new animation in the cache.
    OvSornAnimatedImage later(nullptr, &clock);
    later.setSource(url);
    EXPECT_EQ(OvPictureCache::count(), 1u);
    EXPECT_EQ(later.animation().frameImage(2).pixel(1, 1), 0x0000ffffu);
    EXPECT_EQ(later.animation().decodedFrameCount(), 3);
    EXPECT_EQ(OvPictureCache::bytes(), 3 * frameBytes);

    // Dropping everything takes animations with no frame decoded too.
    OvPictureCache::clear();
    OvSornAnimatedImage undrawn(nullptr, &clock);
    undrawn.setSource(url);
    EXPECT_EQ(OvPictureCache::count(), 1u);
    OvPictureCache::clear();
    EXPECT_EQ(OvPictureCache::count(), 0u);
}

// An animation whose frames exceed what one animation may hold decoded is read, not refused:
// the first frames stay held, the others are decoded each time they are shown.
TEST(AnimatedImage, FramesPastTheBudgetAreDecodedWhenShown) {
    OvPictureCache::clear();
    const int side = 3000;
    const fs::path file = writeTemp("large.webp", sparseAnimation(side, 5));
    OvAnimatedImage animation;
    ASSERT_TRUE(
        OvAnimatedImage::read(OvUrl::fromLocalFile(OvString::fromUtf8(file.string())), animation)
            .ok());
    ASSERT_EQ(animation.frameCount(), 5);
    EXPECT_EQ(animation.width(), side);
    const std::size_t frameBytes = std::size_t(side) * side * 4;
    const int fit = int(std::size_t(OvAnimatedImage::maxDecodedBytes) / frameBytes);
    ASSERT_LT(fit, 5);
    // Frame i adds its red pixel at (2i, 2i) to those before it.
    const OvImage last = animation.frameImage(4);
    EXPECT_EQ(last.pixel(8, 8), 0xff0000ffu);
    EXPECT_EQ(last.pixel(0, 0), 0xff0000ffu);
    EXPECT_EQ(animation.decodedFrameCount(), fit);
    EXPECT_EQ(OvPictureCache::bytes(), std::size_t(fit) * frameBytes);
    const OvImage fourth = animation.frameImage(3);
    EXPECT_EQ(fourth.pixel(6, 6), 0xff0000ffu);
    EXPECT_EQ(fourth.pixel(8, 8), 0u);
    EXPECT_EQ(animation.frameImage(4), last);
    EXPECT_EQ(animation.decodedFrameCount(), fit);
    OvPictureCache::clear();
}

TEST(AnimatedImage, TheImageSetsBusyIndicator) {
    const fs::path file = fs::path(OSTREL_IMAGE_DIR) / "busyindicator-animation.webp";
    ASSERT_TRUE(fs::is_regular_file(file)) << file << " has not been drawn";
    OvSornAnimationClock clock;
    OvSornAnimatedImage item(nullptr, &clock);
    item.setSource(OvUrl::fromLocalFile(OvString::fromUtf8(file.string())));
    ASSERT_EQ(item.status(), OvSornImage::Ready);
    EXPECT_EQ(item.frameCount(), 30);
    EXPECT_EQ(item.animation().loopCount(), 0);
    EXPECT_EQ(item.animation().cycleDuration(), 480);
    EXPECT_EQ(item.implicitWidth(), 40);
    clock.advance(16 * 29 + 1);
    EXPECT_EQ(item.currentFrame(), 29);
    clock.advance(16); // forever: back to the first frame
    EXPECT_EQ(item.currentFrame(), 0);
    EXPECT_TRUE(item.isPlaying());
}

} // namespace
