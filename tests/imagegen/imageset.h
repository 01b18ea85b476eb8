#pragma once

// Reading the drawn image set back: file access, the independent list of expected variants,
// and small helpers shared by the image-set tests.

#include <orva/ostrel/ninepatchmarks.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace imageset {

enum class Kind { NinePatch, Plain, Animation };

struct ExpectedVariant {
    std::string base;
    std::string states; // suffix without the leading hyphen, "" for none
    Kind kind;
};

// The 322 variants of the default set, listed base by base.
const std::vector<ExpectedVariant>& expectedVariants();

std::string fileName(std::string_view base, std::string_view states, Kind kind, int scale);

std::filesystem::path imageDir();
std::vector<std::uint8_t> readFile(const std::string& name);

// Decodes a PNG of the set; fails the current test (and returns an empty image) on errors.
orva::ostrel::RgbaImage loadPng(const std::string& name);

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};
Rgba hex(std::uint32_t rgb, std::uint8_t alpha = 255);
std::string toString(const Rgba& c);

Rgba pixel(const orva::ostrel::RgbaImage& image, int x, int y);

// The picture of a file: the whole image, or for a nine-patch file the part inside the border.
orva::ostrel::RgbaImage picture(const orva::ostrel::RgbaImage& file, Kind kind);

// The most frequent colour among the pixels that are at least half opaque; none if there are none.
std::optional<Rgba> mainColour(const orva::ostrel::RgbaImage& picture);

} // namespace imageset
