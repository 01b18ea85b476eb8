#pragma once

#include "table.h"

#include <cstdint>
#include <vector>

namespace imagegen {

// Surrounds a picture drawn at `scale` with the one-pixel border of marks of `form`:
// runs scale with the content, the border stays one pixel wide. Returns RGBA rows of
// (width + 2) x (height + 2) pixels.
std::vector<std::uint8_t> withMarkBorder(const Form& form, int scale, int width, int height,
                                         const std::vector<std::uint8_t>& picture);

} // namespace imagegen
