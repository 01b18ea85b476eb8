#pragma once

#include <cstdint>
#include <vector>

namespace imagegen {

// Assembles an animated WebP (extended format): every frame covers the whole canvas at 0, 0,
// is lossless, alpha-blended and disposed to the background; background FF FF FF FF, looping
// forever. `frames` are straight RGBA pictures of width x height. Throws std::runtime_error.
std::vector<std::uint8_t> encodeAnimation(int width, int height,
                                          const std::vector<std::vector<std::uint8_t>>& frames,
                                          int frameMs);

} // namespace imagegen
