// Animated WebP files through libwebp: the header from the demuxer, frames from the animation
// decoder, one at a time.
#include <orva/gui/ovanimatedimage.h>

#include "animatedimagedata.h"
#include "picturecache.h"

#include <orva/core/ovwarning.h>

#include <webp/demux.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {

struct DemuxerDeleter {
    void operator()(WebPDemuxer* demux) const { WebPDemuxDelete(demux); }
};

} // namespace

OvAnimatedImage::Result OvAnimatedImageDetail::readWebPHeader(const void* data, std::size_t size,
                                                              OvAnimatedImageData& out) {
    OvAnimatedImage::Result result;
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
    const auto canvasTooLarge = [](std::uint32_t width, std::uint32_t height) {
        return width == 0 || height == 0 || width > std::uint32_t(OvImageReader::maxSide) ||
               height > std::uint32_t(OvImageReader::maxSide) ||
               (long long)width * height > OvImageReader::maxPixels;
    };
    // The demuxer reads the chunks only, not the frames' bitstreams.
    std::unique_ptr<WebPDemuxer, DemuxerDeleter> demux(WebPDemux(&webp));
    if (!demux) {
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
    const std::uint32_t width = WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_WIDTH);
    const std::uint32_t height = WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_HEIGHT);
    if (canvasTooLarge(width, height)) {
        result.error = OvImageReader::TooLarge;
        result.message = "canvas too large";
        return result;
    }
    // The frames' durations as the animation decoder times them.
    std::vector<int> durations;
    WebPIterator it;
    if (WebPDemuxGetFrame(demux.get(), 1, &it)) {
        do
            durations.push_back(it.duration);
        while (WebPDemuxNextFrame(&it));
        WebPDemuxReleaseIterator(&it);
    }
    if (durations.empty()) {
        result.error = OvImageReader::Corrupt;
        result.message = "no frames";
        return result;
    }
    out.width = int(width);
    out.height = int(height);
    out.loopCount = int(WebPDemuxGetI(demux.get(), WEBP_FF_LOOP_COUNT));
    out.cycle = 0;
    for (int d : durations)
        out.cycle += d;
    out.durations = std::move(durations);
    out.frames.assign(out.durations.size(), OvImage());
    return result;
}

OvAnimatedImageData::~OvAnimatedImageData() {
    OvAnimatedImageDetail::deleteDecoder(decoder);
}

void OvAnimatedImageDetail::deleteDecoder(WebPAnimDecoder* decoder) {
    if (decoder) WebPAnimDecoderDelete(decoder);
}

OvImage OvAnimatedImageDetail::frame(OvAnimatedImageData& a, int index) {
    if (index < 0 || index >= a.frameCount()) return {};
    if (OvImage held = OvPictureCacheDetail::heldFrame(a, index); !held.isNull()) return held;
    std::lock_guard guard(a.decoding);
    // Another thread may have decoded it meanwhile.
    if (OvImage held = OvPictureCacheDetail::heldFrame(a, index); !held.isNull()) return held;
    if (a.broken >= 0 && index >= a.broken) return {};
    if (a.decoder && a.next > index) {
        WebPAnimDecoderReset(a.decoder);
        a.next = 0;
    }
    if (!a.decoder) {
        WebPAnimDecoderOptions options;
        if (WebPAnimDecoderOptionsInit(&options)) {
            options.color_mode = MODE_RGBA;
            options.use_threads = 0;
            const WebPData webp{reinterpret_cast<const std::uint8_t*>(a.bytes.data()),
                                a.bytes.size()};
            a.decoder = WebPAnimDecoderNew(&webp, &options);
        }
        a.next = 0;
    }
    OvImage shown;
    while (a.next <= index) {
        std::uint8_t* pixels = nullptr;
        int timestamp = 0;
        if (!a.decoder || !WebPAnimDecoderHasMoreFrames(a.decoder) ||
            !WebPAnimDecoderGetNext(a.decoder, &pixels, &timestamp)) {
            a.broken = a.next;
            ovWarningOnce("animation frame:" + a.source,
                          "cannot decode frame " + std::to_string(a.next) + " of " + a.source);
            return {};
        }
        OvImage decoded(a.width, a.height,
                        std::vector<std::uint8_t>(pixels, pixels + a.frameBytes()));
        decoded.setDevicePixelRatio(a.dpr);
        const bool all = OvPictureCacheDetail::holdFrame(a, a.next, decoded);
        if (a.next == index) shown = std::move(decoded);
        ++a.next;
        // Every frame held: the decoder's canvases are not needed any more.
        if (all) {
            deleteDecoder(a.decoder);
            a.decoder = nullptr;
            a.next = 0;
            break;
        }
    }
    return shown;
}
