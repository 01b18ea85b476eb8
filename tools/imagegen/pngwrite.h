#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace imagegen {

// Encodes straight RGBA rows as a non-interlaced PNG with no ancillary chunks besides the
// palette's transparency: a palette image when at most 256 colours occur (1, 2, 4 or 8 bits),
// otherwise 8-bit RGBA. Throws std::runtime_error when libpng fails.
std::vector<std::uint8_t> encodePng(int width, int height, const std::vector<std::uint8_t>& rgba);

} // namespace imagegen
