#include "imageset.h"

#include <orva/gui/ovimagereader.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>

namespace imageset {

namespace {

void add(std::vector<ExpectedVariant>& out, const std::string& base, Kind kind,
         std::initializer_list<const char*> states) {
    for (const char* s : states)
        out.push_back({base, s, kind});
}

std::vector<ExpectedVariant> buildExpected() {
    std::vector<ExpectedVariant> v;
    const auto nine = Kind::NinePatch, plain = Kind::Plain, anim = Kind::Animation;
    for (const char* base :
         {"combobox-popup", "delaybutton-mask", "dialog-background", "dialogbuttonbox-background",
          "frame-background", "groupbox-background", "groupbox-title", "menu-background",
          "menuseparator-separator", "pane-background", "popup-background",
          "progressbar-background", "progressbar-mask", "tooltip-background"})
        add(v, base, nine, {""});
    for (const char* base :
         {"applicationwindow-background", "page-background", "progressbar-progress",
          "scrollindicator-handle", "tabbar-background", "toolbar-background"})
        add(v, base, plain, {""});
    add(v, "busyindicator-animation", anim, {""});
    add(v, "progressbar-animation", anim, {""});
    for (const char* base :
         {"applicationwindow-overlay", "dialog-overlay", "drawer-overlay", "popup-overlay"})
        add(v, base, plain, {"", "modal"});
    add(v, "button-background", nine,
        {"",
         "checked",
         "checked-disabled",
         "checked-focused",
         "checked-hovered",
         "disabled",
         "flat",
         "flat-checked",
         "flat-checked-pressed",
         "flat-disabled",
         "flat-highlighted",
         "flat-highlighted-checked",
         "flat-highlighted-pressed",
         "flat-hovered",
         "flat-pressed",
         "focused",
         "highlighted",
         "highlighted-checked",
         "highlighted-disabled",
         "highlighted-focused",
         "highlighted-hovered",
         "highlighted-pressed",
         "hovered",
         "pressed"});
    for (const char* base : {"checkbox-indicator", "checkdelegate-indicator"})
        add(v, base, plain,
            {"", "checked", "checked-focused", "checked-hovered", "checked-pressed", "disabled",
             "focused", "hovered", "partially-checked", "partially-checked-focused",
             "partially-checked-hovered", "partially-checked-pressed", "pressed"});
    for (const char* base : {"checkdelegate-background", "itemdelegate-background",
                             "radiodelegate-background", "swipedelegate-background"})
        add(v, base, nine, {"", "disabled", "focused", "highlighted", "hovered", "pressed"});
    add(v, "switchdelegate-background", nine, {"", "disabled", "focused", "hovered", "pressed"});
    add(v, "combobox-background", nine,
        {"", "disabled", "editable", "editable-disabled", "editable-focused", "focused", "hovered",
         "open", "pressed"});
    add(v, "combobox-indicator", plain,
        {"", "disabled", "editable", "editable-disabled", "editable-mirrored",
         "editable-mirrored-disabled"});
    add(v, "delaybutton-background", nine,
        {"", "checked", "checked-focused", "checked-hovered", "disabled", "disabled-checked",
         "focused", "hovered", "pressed"});
    add(v, "delaybutton-progress", nine, {"", "disabled"});
    add(v, "dial-background", plain, {"", "disabled", "focused"});
    for (const char* base : {"dial-handle", "rangeslider-handle", "slider-handle"})
        add(v, base, plain,
            {"", "disabled", "focused", "focused-hovered", "focused-pressed", "hovered",
             "pressed"});
    add(v, "drawer-background", nine, {"top", "left", "right", "bottom"});
    add(v, "menuitem-arrow", plain, {"", "disabled", "mirrored", "mirrored-disabled"});
    add(v, "menuitem-background", nine, {"", "highlighted"});
    for (const char* base :
         {"menuitem-indicator", "radiobutton-indicator", "radiodelegate-indicator",
          "switch-indicator", "switchdelegate-indicator"})
        add(v, base, plain,
            {"", "checked", "checked-focused", "checked-hovered", "checked-pressed", "disabled",
             "focused", "hovered", "pressed"});
    add(v, "pageindicator-delegate", plain,
        {"", "current", "disabled", "disabled-current", "pressed"});
    for (const char* base : {"rangeslider-background", "slider-background"})
        add(v, base, nine, {"horizontal", "vertical"});
    for (const char* base : {"rangeslider-progress", "slider-progress"})
        add(v, base, nine, {"horizontal", "horizontal-disabled", "vertical", "vertical-disabled"});
    add(v, "roundbutton-background", plain,
        {"", "checked", "checked-focused", "checked-hovered", "disabled", "disabled-checked",
         "focused", "highlighted", "highlighted-focused", "highlighted-hovered",
         "highlighted-pressed", "hovered", "pressed"});
    add(v, "scrollbar-handle", plain,
        {"", "disabled", "interactive", "interactive-disabled", "interactive-hovered",
         "interactive-pressed"});
    add(v, "spinbox-background", nine, {"", "disabled", "editable", "focused"});
    for (std::string dir : {"up", "down"}) {
        for (std::string editable : {"", "-editable"})
            for (std::string mirrored : {"", "-mirrored"})
                for (std::string state : {"", "-focused", "-hovered", "-pressed"})
                    v.push_back({"spinbox-indicator", dir + editable + mirrored + state, nine});
        v.push_back({"spinbox-indicator", dir + "-disabled", nine});
        v.push_back({"spinbox-indicator", dir + "-mirrored-disabled", nine});
    }
    add(v, "splitview-handle", plain, {"", "disabled", "hovered", "pressed"});
    for (const char* base : {"switch-handle", "switchdelegate-handle"})
        add(v, base, plain, {"", "disabled", "pressed"});
    add(v, "tabbutton-background", nine,
        {"", "checked", "disabled", "disabled-checked", "hovered", "pressed"});
    for (const char* base : {"textarea-background", "textfield-background"})
        add(v, base, nine, {"", "disabled", "focused"});
    add(v, "toolbutton-background", nine,
        {"", "checked", "checked-focused", "checked-hovered", "disabled-checked", "focused",
         "hovered", "pressed"});
    add(v, "toolseparator-separator", nine, {"horizontal", "vertical"});
    return v;
}

} // namespace

const std::vector<ExpectedVariant>& expectedVariants() {
    static const std::vector<ExpectedVariant> list = buildExpected();
    return list;
}

std::string fileName(std::string_view base, std::string_view states, Kind kind, int scale) {
    std::string name(base);
    if (!states.empty()) name += "-" + std::string(states);
    if (scale > 1) name += "@" + std::to_string(scale) + "x";
    name += kind == Kind::NinePatch ? ".9.png" : kind == Kind::Plain ? ".png" : ".webp";
    return name;
}

std::filesystem::path imageDir() {
    return OSTREL_IMAGE_DIR;
}

std::vector<std::uint8_t> readFile(const std::string& name) {
    std::ifstream in(imageDir() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

orva::ostrel::RgbaImage loadPng(const std::string& name) {
    const std::vector<std::uint8_t> bytes = readFile(name);
    OvImageReader::Result decoded = OvImageReader::decodePng(bytes.data(), bytes.size());
    EXPECT_TRUE(decoded.ok()) << name << ": " << decoded.message;
    const int width = decoded.image.width(), height = decoded.image.height();
    return {width, height, decoded.image.takePixels()};
}

Rgba hex(std::uint32_t rgb, std::uint8_t alpha) {
    return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), alpha};
}

std::string toString(const Rgba& c) {
    char text[32];
    std::snprintf(text, sizeof text, "#%02x%02x%02x@%u", c.r, c.g, c.b, unsigned(c.a));
    return text;
}

Rgba pixel(const orva::ostrel::RgbaImage& image, int x, int y) {
    const std::uint8_t* p =
        &image.pixels[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

orva::ostrel::RgbaImage picture(const orva::ostrel::RgbaImage& file, Kind kind) {
    if (kind != Kind::NinePatch) return file;
    orva::ostrel::RgbaImage inside;
    inside.width = file.width - 2;
    inside.height = file.height - 2;
    for (int y = 1; y + 1 < file.height; ++y) {
        const auto* row = &file.pixels[(std::size_t(y) * std::size_t(file.width) + 1) * 4];
        inside.pixels.insert(inside.pixels.end(), row, row + std::size_t(inside.width) * 4);
    }
    return inside;
}

std::optional<Rgba> mainColour(const orva::ostrel::RgbaImage& picture) {
    std::map<std::uint32_t, int> counts;
    for (std::size_t i = 0; i + 3 < picture.pixels.size(); i += 4) {
        const std::uint8_t* p = &picture.pixels[i];
        if (p[3] >= 128)
            ++counts[std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 |
                     std::uint32_t(p[2]) << 8 | p[3]];
    }
    if (counts.empty()) return std::nullopt;
    auto best = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it->second > best->second) best = it;
    const std::uint32_t k = best->first;
    return Rgba{std::uint8_t(k >> 24), std::uint8_t(k >> 16), std::uint8_t(k >> 8),
                std::uint8_t(k)};
}

} // namespace imageset
