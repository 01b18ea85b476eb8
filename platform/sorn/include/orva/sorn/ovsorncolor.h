#pragma once
// Colour values of the scene items, written as colour text: "#rgb", "#rrggbb", "#aarrggbb",
// "transparent" or one of a few names. Unknown text reads as transparent.

#include <orva/core/ovstring.h>

#include <cstdint>
#include <optional>

// 0xRRGGBBAA, straight alpha.
using OvSornRgba = std::uint32_t;

std::optional<OvSornRgba> ovSornParseColor(const OvString& text);
