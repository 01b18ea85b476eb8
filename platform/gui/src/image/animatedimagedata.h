#pragma once
// What the copies of one OvAnimatedImage share: the file, its header and the frames decoded so
// far.

#include <orva/gui/ovanimatedimage.h>

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

struct WebPAnimDecoder;

struct OvAnimatedImageData {
    OvAnimatedImageData() = default;
    OvAnimatedImageData(const OvAnimatedImageData&) = delete;
    OvAnimatedImageData& operator=(const OvAnimatedImageData&) = delete;
    ~OvAnimatedImageData();

    int frameCount() const { return int(durations.size()); }
    std::size_t frameBytes() const { return std::size_t(width) * std::size_t(height) * 4; }

    // Set once, when the file is read.
    std::string bytes;  // the file, which frames are decoded from
    std::string source; // the URL, for messages
    std::string key;    // in the picture cache, with its hash; empty when not cached
    std::size_t hash = 0;
    int width = 0;
    int height = 0;
    int loopCount = 0;
    double dpr = 1;
    std::vector<int> durations; // milliseconds, one per frame
    long long cycle = 0;

    // Guarded by the picture cache's lock (picturecache.cpp).
    std::vector<OvImage> frames; // one per frame, null until decoded and held
    int held = 0;
    std::size_t heldBytes = 0;
    std::size_t budget = 0; // the bytes of frames it may hold
    bool cached = false;    // its held frames count in the cache's bytes
    int lastIndex = -1;     // the frame decoded last, held whatever the budget
    OvImage last;

    // Guarded by `decoding`: the decoder and the frame it gives next.
    std::mutex decoding;
    WebPAnimDecoder* decoder = nullptr;
    int next = 0;
    int broken = -1; // the first frame that could not be decoded
};

namespace OvAnimatedImageDetail {

// Reads the header of WebP data: canvas, loop count and the frames' durations, decoding no
// frame. Errors as OvAnimatedImage::decodeWebP gives them.
OvAnimatedImage::Result readWebPHeader(const void* data, std::size_t size,
                                       OvAnimatedImageData& out);
// The frame, decoded from `animation.bytes` when it is not held: the decoder goes on from the
// frame it gave last (from the first frame when that lies past `index`), holding each frame it
// passes. A null picture when the frame cannot be decoded.
OvImage frame(OvAnimatedImageData& animation, int index);
void deleteDecoder(WebPAnimDecoder* decoder);

} // namespace OvAnimatedImageDetail
