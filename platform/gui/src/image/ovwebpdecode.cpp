// Animated WebP decoding through libwebp's demuxing animation decoder.
#include <orva/gui/ovanimatedimage.h>

#include <webp/demux.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {

struct DecoderDeleter {
    void operator()(WebPAnimDecoder* decoder) const { WebPAnimDecoderDelete(decoder); }
};

} // namespace

long long OvAnimatedImage::cycleDuration() const {
    long long total = 0;
    for (const Frame& f : m_frames)
        total += f.duration;
    return total;
}

int OvAnimatedImage::frameAt(long long elapsed, bool* running) const {
    if (running) *running = false;
    if (m_frames.empty()) return -1;
    const long long cycle = cycleDuration();
    if (elapsed < 0) elapsed = 0;
    if (cycle <= 0) return 0;
    if (m_loopCount > 0 && elapsed / cycle >= m_loopCount) return frameCount() - 1;
    if (running) *running = true;
    long long t = elapsed % cycle;
    for (int i = 0; i < frameCount(); ++i) {
        if (t < m_frames[std::size_t(i)].duration) return i;
        t -= m_frames[std::size_t(i)].duration;
    }
    return frameCount() - 1;
}

OvAnimatedImage::Result OvAnimatedImage::decodeWebP(const void* data, std::size_t size,
                                                    OvAnimatedImage& out) {
    out = OvAnimatedImage();
    Result result;
    // The start of a RIFF header cut off before its form type.
    if (data && size > 0 && size < 12 &&
        std::memcmp(data, "RIFF", std::min<std::size_t>(size, 4)) == 0) {
        result.error = OvImageReader::Truncated;
        result.message = "the data ends before the WebP header";
        return result;
    }
    if (!data || size < 12 || std::memcmp(data, "RIFF", 4) != 0 ||
        std::memcmp(static_cast<const char*>(data) + 8, "WEBP", 4) != 0) {
        result.error = OvImageReader::UnknownFormat;
        result.message = "not a WebP file";
        return result;
    }
    WebPData webp{static_cast<const std::uint8_t*>(data), size};
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options)) {
        result.error = OvImageReader::Corrupt;
        result.message = "libwebp version mismatch";
        return result;
    }
    options.color_mode = MODE_RGBA;
    options.use_threads = 0;
    const auto canvasTooLarge = [](std::uint32_t width, std::uint32_t height) {
        return width == 0 || height == 0 || width > std::uint32_t(OvImageReader::maxSide) ||
               height > std::uint32_t(OvImageReader::maxSide) ||
               (long long)width * height > OvImageReader::maxPixels;
    };
    // The animation decoder allocates the whole canvas as soon as it is made: check the size
    // the file's header gives first.
    if (WebPDemuxer* demux = WebPDemux(&webp)) {
        const std::uint32_t width = WebPDemuxGetI(demux, WEBP_FF_CANVAS_WIDTH);
        const std::uint32_t height = WebPDemuxGetI(demux, WEBP_FF_CANVAS_HEIGHT);
        WebPDemuxDelete(demux);
        if (canvasTooLarge(width, height)) {
            result.error = OvImageReader::TooLarge;
            result.message = "canvas too large";
            return result;
        }
    }
    std::unique_ptr<WebPAnimDecoder, DecoderDeleter> decoder(WebPAnimDecoderNew(&webp, &options));
    WebPAnimInfo info;
    if (!decoder || !WebPAnimDecoderGetInfo(decoder.get(), &info)) {
        // The demuxer refuses incomplete files as well as damaged ones; tell them apart by the
        // RIFF size, which covers the whole file.
        const auto* b = static_cast<const std::uint8_t*>(data);
        const std::uint64_t riff = std::uint64_t(b[4]) | std::uint64_t(b[5]) << 8 |
                                   std::uint64_t(b[6]) << 16 | std::uint64_t(b[7]) << 24;
        if (riff + 8 > size) {
            result.error = OvImageReader::Truncated;
            result.message = "the data ends after " + std::to_string(size) + " of the " +
                             std::to_string(riff + 8) + " bytes its RIFF header gives";
        } else {
            result.error = OvImageReader::Corrupt;
            result.message = "cannot demux WebP data";
        }
        return result;
    }
    if (canvasTooLarge(info.canvas_width, info.canvas_height)) {
        result.error = OvImageReader::TooLarge;
        result.message = "canvas too large";
        return result;
    }
    const std::size_t frameBytes = std::size_t(info.canvas_width) * info.canvas_height * 4;
    // Every frame is kept composed onto the whole canvas: refuse before decoding what would
    // not fit the limit.
    if (std::uint64_t(info.frame_count) * frameBytes > std::uint64_t(maxDecodedBytes)) {
        result.error = OvImageReader::TooLarge;
        result.message = std::to_string(info.frame_count) + " frames of " +
                         std::to_string(info.canvas_width) + " x " +
                         std::to_string(info.canvas_height) + " pixels need " +
                         std::to_string(std::uint64_t(info.frame_count) * frameBytes >> 20) +
                         " MiB decoded, more than the limit of " +
                         std::to_string(maxDecodedBytes >> 20) + " MiB";
        return result;
    }
    int previous = 0;
    while (WebPAnimDecoderHasMoreFrames(decoder.get())) {
        std::uint8_t* pixels = nullptr;
        int timestamp = 0;
        if (!WebPAnimDecoderGetNext(decoder.get(), &pixels, &timestamp)) {
            out = OvAnimatedImage();
            result.error = OvImageReader::Corrupt;
            result.message = "cannot decode a WebP frame";
            return result;
        }
        Frame frame;
        frame.image = OvImage(int(info.canvas_width), int(info.canvas_height),
                              std::vector<std::uint8_t>(pixels, pixels + frameBytes));
        frame.duration = timestamp - previous;
        previous = timestamp;
        out.m_frames.push_back(std::move(frame));
    }
    if (out.m_frames.empty()) {
        result.error = OvImageReader::Corrupt;
        result.message = "no frames";
        return result;
    }
    out.m_width = int(info.canvas_width);
    out.m_height = int(info.canvas_height);
    out.m_loopCount = int(info.loop_count);
    return result;
}

OvAnimatedImage::Result OvAnimatedImage::read(const OvUrl& url, OvAnimatedImage& out) {
    out = OvAnimatedImage();
    Result result;
    std::string bytes;
    if (OvImageReader::Check read = OvImageReader::readBytes(url, bytes); !read.ok()) {
        result.error = read.error;
        result.message = std::move(read.message);
        return result;
    }
    result = decodeWebP(bytes.data(), bytes.size(), out);
    const double dpr = OvImageReader::scaleOfFileName(url.path().view());
    out.m_dpr = dpr;
    for (Frame& f : out.m_frames)
        f.image.setDevicePixelRatio(dpr);
    return result;
}
