#pragma once
// An animation decoded from an animated WebP file through libwebp's demuxing decoder: every
// frame composed onto the full canvas, with its duration and the file's loop count.

#include <orva/gui/ovimage.h>
#include <orva/gui/ovimagereader.h>

#include <vector>

class OvAnimatedImage {
public:
    struct Frame {
        OvImage image;   // the whole canvas after this frame
        int duration = 0; // milliseconds
    };

    bool isNull() const { return m_frames.empty(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int frameCount() const { return int(m_frames.size()); }
    const Frame& frame(int index) const { return m_frames[std::size_t(index)]; }
    // How often the animation runs; 0 means forever.
    int loopCount() const { return m_loopCount; }
    // Sum of all frame durations, in milliseconds.
    long long cycleDuration() const;
    double devicePixelRatio() const { return m_dpr; }

    // The frame shown `elapsed` milliseconds after the start, and whether the animation is
    // still running then (a finite loop count ends on the last frame).
    int frameAt(long long elapsed, bool* running = nullptr) const;

    // The decoded bytes of all frames together may not exceed this; a longer or larger
    // animation is refused (TooLarge) before any frame is decoded.
    static constexpr long long maxDecodedBytes = 2 * OvImageReader::maxDecodedBytes;

    struct Result {
        OvImageReader::Error error = OvImageReader::NoError;
        std::string message;
        bool ok() const { return error == OvImageReader::NoError; }
    };

    static Result decodeWebP(const void* data, std::size_t size, OvAnimatedImage& out);
    static Result read(const OvUrl& url, OvAnimatedImage& out);

private:
    int m_width = 0;
    int m_height = 0;
    int m_loopCount = 0;
    double m_dpr = 1;
    std::vector<Frame> m_frames;
};
