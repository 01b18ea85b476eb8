#pragma once
// An animation from an animated WebP file: its canvas, the frames' durations and the file's
// loop count, and each frame composed onto the whole canvas. Copies share one decoding; a
// frame's picture is decoded when it is first asked for.

#include <orva/gui/ovimage.h>
#include <orva/gui/ovimagereader.h>

#include <memory>

struct OvAnimatedImageData;

class OvAnimatedImage {
public:
    struct Frame {
        OvImage image;    // the whole canvas after this frame
        int duration = 0; // milliseconds
    };

    bool isNull() const { return !m_data; }
    int width() const;
    int height() const;
    int frameCount() const;
    // From the file's header: no frame is decoded.
    int frameDuration(int index) const;
    // The frame's picture, decoded when it is not held (see read); a null picture for an index
    // out of range or a frame that cannot be decoded.
    OvImage frameImage(int index) const;
    Frame frame(int index) const { return {frameImage(index), frameDuration(index)}; }
    // The frames held decoded now.
    int decodedFrameCount() const;
    // How often the animation runs; 0 means forever.
    int loopCount() const;
    // Sum of all frame durations, in milliseconds.
    long long cycleDuration() const;
    double devicePixelRatio() const;

    // The frame shown `elapsed` milliseconds after the start, and whether the animation is
    // still running then (a finite loop count ends on the last frame).
    int frameAt(long long elapsed, bool* running = nullptr) const;

    // The decoded bytes of frames one animation holds. decodeWebP refuses a longer or larger
    // animation (TooLarge) before any frame is decoded; an animation that read() gives holds
    // its frames while they fit and decodes the others each time they are shown.
    static constexpr long long maxDecodedBytes = 2 * OvImageReader::maxDecodedBytes;

    struct Result {
        OvImageReader::Error error = OvImageReader::NoError;
        std::string message;
        bool ok() const { return error == OvImageReader::NoError; }
    };

    // Decodes every frame at once, checking each.
    static Result decodeWebP(const void* data, std::size_t size, OvAnimatedImage& out);
    // Reads the file's header through the picture cache (OvPictureCache): every reader of one
    // file shares one animation, whose frames are decoded as they are first shown and held
    // within maxDecodedBytes and the cache's limit, counted in its bytes and freed when the
    // cache drops the animation (shown again, they are decoded again). The device pixel ratio
    // is the file name's scale.
    static Result read(const OvUrl& url, OvAnimatedImage& out);

private:
    std::shared_ptr<OvAnimatedImageData> m_data;
};
