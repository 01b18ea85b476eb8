#pragma once
// Colour text of the scene items: "#rgb", "#rrggbb", "#aarrggbb", "transparent" or one of a
// few names, and the colours the painter takes.

#include <orva/core/ovstring.h>
#include <orva/gui/ovcolor.h>

#include <cstdint>
#include <optional>

// 0xRRGGBBAA, straight alpha.
using OvSornRgba = std::uint32_t;

std::optional<OvSornRgba> ovSornParseColor(const OvString& text);

// The colour the text names; an invalid colour when it names none.
OvColor ovSornColorFromText(const OvString& text);

// The colour as the painter takes it; `fallback` for an invalid colour.
OvSornRgba ovSornRgbaOf(const OvColor& color, OvSornRgba fallback);
