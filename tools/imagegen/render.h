#pragma once

#include "table.h"

#include <cstdint>
#include <vector>

namespace imagegen {

// The bytes of one file of the set: `variant` of `form` at `scale` (1 to 4).
std::vector<std::uint8_t> renderFile(const Form& form, const Variant& variant, int scale);

} // namespace imagegen
