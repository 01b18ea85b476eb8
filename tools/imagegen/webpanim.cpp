#include "webpanim.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <memory>
#include <stdexcept>

namespace imagegen {

std::vector<std::uint8_t> encodeAnimation(int width, int height,
                                          const std::vector<std::vector<std::uint8_t>>& frames,
                                          int frameMs) {
    std::unique_ptr<WebPMux, decltype(&WebPMuxDelete)> mux(WebPMuxNew(), WebPMuxDelete);
    if (!mux || WebPMuxSetCanvasSize(mux.get(), width, height) != WEBP_MUX_OK)
        throw std::runtime_error("cannot set up the animation");
    const WebPMuxAnimParams params{0xffffffffu, 0};
    if (WebPMuxSetAnimationParams(mux.get(), &params) != WEBP_MUX_OK)
        throw std::runtime_error("cannot set the animation parameters");

    for (const auto& rgba : frames) {
        std::uint8_t* encoded = nullptr;
        const std::size_t size =
            WebPEncodeLosslessRGBA(rgba.data(), width, height, width * 4, &encoded);
        std::unique_ptr<std::uint8_t, decltype(&WebPFree)> owner(encoded, WebPFree);
        if (size == 0) throw std::runtime_error("cannot encode an animation frame");
        WebPMuxFrameInfo frame{};
        frame.bitstream = {encoded, size};
        frame.x_offset = 0;
        frame.y_offset = 0;
        frame.duration = frameMs;
        frame.id = WEBP_CHUNK_ANMF;
        frame.dispose_method = WEBP_MUX_DISPOSE_BACKGROUND;
        frame.blend_method = WEBP_MUX_BLEND;
        if (WebPMuxPushFrame(mux.get(), &frame, 1) != WEBP_MUX_OK)
            throw std::runtime_error("cannot add an animation frame");
    }

    WebPData assembled;
    WebPDataInit(&assembled);
    if (WebPMuxAssemble(mux.get(), &assembled) != WEBP_MUX_OK)
        throw std::runtime_error("cannot assemble the animation");
    std::vector<std::uint8_t> out(assembled.bytes, assembled.bytes + assembled.size);
    WebPDataClear(&assembled);
    return out;
}

} // namespace imagegen
