// Arbitrary bytes through the animated WebP decoder, and the frame timing of what decodes.

#include <orva/gui/ovanimatedimage.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    OvAnimatedImage animation;
    if (!OvAnimatedImage::decodeWebP(data, size, animation).ok()) return 0;
    bool running = false;
    for (long long at : {0LL, 1LL, 999LL, 1LL << 40})
        static_cast<void>(animation.frameAt(at, &running));
    return 0;
}
