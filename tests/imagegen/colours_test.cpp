// Main colours, empty metrics-only pictures and pixel-identical twins of the drawn set.

#include "imageset.h"

#include <gtest/gtest.h>

using namespace imageset;

namespace {

struct ColourCase {
    const char* file; // at 1x; checked at all four scales
    std::optional<Rgba> colour;
};

Kind kindOf(std::string_view file) {
    return file.ends_with(".9.png") ? Kind::NinePatch : Kind::Plain;
}

std::string atScale(std::string_view file, int scale) {
    if (scale == 1) return std::string(file);
    const std::size_t dot = file.find('.');
    return std::string(file.substr(0, dot)) + "@" + std::to_string(scale) + "x" +
           std::string(file.substr(dot));
}

} // namespace

TEST(ImageSetColours, MainColoursOfASample) {
    const std::optional<Rgba> transparent;
    const ColourCase cases[] = {
        {"button-background.9.png", hex(0xaab2bd)},
        {"button-background-disabled.9.png", hex(0xe6e9ed)},
        {"button-background-pressed.9.png", hex(0x656d78)},
        {"button-background-checked.9.png", hex(0x656d78)},
        {"button-background-checked-disabled.9.png", hex(0xe6e9ed)},
        {"button-background-checked-focused.9.png", hex(0x838e9c)},
        {"button-background-checked-hovered.9.png", hex(0x838e9c)},
        {"button-background-focused.9.png", hex(0xc4cdda)},
        {"button-background-hovered.9.png", hex(0xc4cdda)},
        {"button-background-highlighted-disabled.9.png", hex(0xe6e9ed)},
        {"button-background-highlighted-focused.9.png", hex(0x63d7ff)},
        {"button-background-highlighted-pressed.9.png", hex(0x3bafda)},
        {"button-background-highlighted.9.png", hex(0x4fc1e9)},
        {"button-background-highlighted-checked.9.png", hex(0x3bafda)},
        {"button-background-highlighted-hovered.9.png", hex(0x63d7ff)},
        {"button-background-flat.9.png", transparent},
        {"button-background-flat-highlighted.9.png", transparent},
        {"button-background-flat-pressed.9.png", hex(0xe6e9ed)},
        {"button-background-flat-highlighted-checked.9.png", hex(0xe6e9ed)},
        {"delaybutton-background-focused.9.png", hex(0xccd1d9)},
        {"delaybutton-progress.9.png", hex(0x3bafda)},
        {"delaybutton-progress-disabled.9.png", hex(0xaab2bd)},
        {"delaybutton-mask.9.png", hex(0x0000ff)},
        {"roundbutton-background-disabled-checked.png", hex(0xe6e9ed)},
        {"roundbutton-background-highlighted-pressed.png", hex(0x3bafda)},
        {"roundbutton-background-checked-hovered.png", hex(0x838e9c)},
        {"toolbutton-background.9.png", hex(0x4fc1e9)},
        {"toolbutton-background-disabled-checked.9.png", hex(0x3bafda)},
        {"tabbutton-background-checked.9.png", hex(0x4fc1e9)},
        {"tabbutton-background-hovered.9.png", hex(0xc4cdda)},
        {"checkbox-indicator.png", hex(0xccd1d9)},
        {"checkbox-indicator-focused.png", hex(0xe1e6ef)},
        {"checkbox-indicator-pressed.png", hex(0xaab2bd)},
        {"checkbox-indicator-checked-pressed.png", hex(0x3bafda)},
        {"checkbox-indicator-partially-checked-hovered.png", hex(0x63d7ff)},
        {"radiobutton-indicator-checked.png", hex(0x4fc1e9)},
        {"radiobutton-indicator-disabled.png", hex(0xe6e9ed)},
        {"switch-indicator-checked-focused.png", hex(0x63d7ff)},
        {"switch-handle-pressed.png", hex(0xf5f7fa)},
        {"itemdelegate-background.9.png", hex(0xffffff)},
        {"checkdelegate-background-pressed.9.png", hex(0xe6e9ed)},
        {"radiodelegate-background-highlighted.9.png", hex(0xccd1d9)},
        {"switchdelegate-background-disabled.9.png", hex(0xf5f7fa)},
        {"menuitem-background.9.png", transparent},
        {"menuitem-background-highlighted.9.png", hex(0xe6e9ed)},
        {"menuitem-arrow-mirrored.png", hex(0x656d78)},
        {"combobox-background-open.9.png", hex(0x656d78)},
        {"combobox-background-editable.9.png", hex(0xffffff)},
        {"combobox-indicator-editable-mirrored.png", hex(0x4fc1e9)},
        {"spinbox-indicator-up-editable-pressed.9.png", hex(0x3bafda)},
        {"spinbox-indicator-down-mirrored-hovered.9.png", hex(0xc4cdda)},
        {"spinbox-indicator-down-disabled.9.png", hex(0xe6e9ed)},
        {"textfield-background-disabled.9.png", hex(0xe6e9ed)},
        {"progressbar-background.9.png", hex(0xe6e9ed)},
        {"progressbar-progress.png", hex(0x4fc1e9)},
        {"slider-progress-vertical-disabled.9.png", hex(0xaab2bd)},
        {"slider-background-horizontal.9.png", hex(0xe6e9ed)},
        {"dial-background-focused.png", hex(0x4fc1e9)},
        {"dial-handle-focused-pressed.png", hex(0x3bafda)},
        {"pageindicator-delegate-current.png", hex(0xaab2bd)},
        {"scrollbar-handle-interactive-pressed.png", hex(0x838e9c)},
        {"splitview-handle-hovered.png", hex(0xaab2bd)},
        {"toolbar-background.png", hex(0x4fc1e9)},
        {"tabbar-background.png", hex(0xffffff)},
        {"menuseparator-separator.9.png", hex(0xe6e9ed)},
        {"popup-background.9.png", hex(0xffffff)},
        {"menu-background.9.png", hex(0xffffff)},
        {"tooltip-background.9.png", hex(0x444a54, 204)},
        {"groupbox-title.9.png", transparent},
        {"dialogbuttonbox-background.9.png", transparent},
    };
    for (const ColourCase& c : cases) {
        for (int scale = 1; scale <= 4; ++scale) {
            const std::string name = atScale(c.file, scale);
            const auto colour = mainColour(picture(loadPng(name), kindOf(c.file)));
            EXPECT_EQ(colour.has_value(), c.colour.has_value()) << name;
            if (colour && c.colour) {
                EXPECT_EQ(toString(*colour), toString(*c.colour)) << name;
            }
        }
    }
}

// The overlays and the tool separator are translucent: every drawn pixel has the exact colour.
TEST(ImageSetColours, TranslucentFlatColours) {
    const ColourCase cases[] = {
        {"popup-overlay.png", hex(0x434a57, 38)},
        {"popup-overlay-modal.png", hex(0x444a54, 128)},
        {"applicationwindow-overlay-modal.png", hex(0x444a54, 128)},
        {"drawer-overlay.png", hex(0x434a57, 38)},
        {"toolseparator-separator-vertical.9.png", hex(0xffffff, 51)},
    };
    for (const ColourCase& c : cases) {
        for (int scale = 1; scale <= 4; ++scale) {
            const std::string name = atScale(c.file, scale);
            const auto image = picture(loadPng(name), kindOf(c.file));
            int drawn = 0;
            for (int y = 0; y < image.height; ++y) {
                for (int x = 0; x < image.width; ++x) {
                    const Rgba p = pixel(image, x, y);
                    if (p.a == 0) continue;
                    ++drawn;
                    EXPECT_EQ(toString(p), toString(*c.colour)) << name << " at " << x << "," << y;
                }
            }
            EXPECT_GT(drawn, 0) << name;
        }
    }
}

TEST(ImageSetColours, MetricsOnlyPicturesAreEmptyAtEveryScale) {
    for (const char* file :
         {"button-background-flat.9.png", "button-background-flat-disabled.9.png",
          "button-background-flat-highlighted.9.png", "dialogbuttonbox-background.9.png",
          "groupbox-title.9.png", "menuitem-background.9.png"}) {
        for (int scale = 1; scale <= 4; ++scale) {
            const std::string name = atScale(file, scale);
            const auto image = picture(loadPng(name), Kind::NinePatch);
            bool empty = true;
            for (std::size_t i = 3; i < image.pixels.size(); i += 4)
                empty = empty && image.pixels[i] == 0;
            EXPECT_TRUE(empty) << name;
        }
    }
}

// Twin bases hold the same pictures for every variant they share; some variants of one base
// are the same picture under another name.
TEST(ImageSetColours, TwinsArePixelIdentical) {
    const std::pair<const char*, const char*> twinBases[] = {
        {"checkbox-indicator", "checkdelegate-indicator"},
        {"checkbox-indicator", "menuitem-indicator"},
        {"radiobutton-indicator", "radiodelegate-indicator"},
        {"switch-indicator", "switchdelegate-indicator"},
        {"switch-handle", "switchdelegate-handle"},
        {"slider-handle", "rangeslider-handle"},
        {"slider-background", "rangeslider-background"},
        {"slider-progress", "rangeslider-progress"},
        {"itemdelegate-background", "checkdelegate-background"},
        {"itemdelegate-background", "radiodelegate-background"},
        {"itemdelegate-background", "swipedelegate-background"},
        {"itemdelegate-background", "switchdelegate-background"},
        {"popup-background", "dialog-background"},
        {"frame-background", "groupbox-background"},
        {"scrollbar-handle", "scrollindicator-handle"},
        {"page-background", "applicationwindow-background"},
        {"popup-overlay", "dialog-overlay"},
        {"popup-overlay", "drawer-overlay"},
        {"popup-overlay", "applicationwindow-overlay"},
    };
    std::vector<std::pair<std::string, std::string>> pairs;
    for (auto [a, b] : twinBases) {
        int shared = 0;
        for (const auto& va : expectedVariants()) {
            if (va.base != a) continue;
            for (const auto& vb : expectedVariants()) {
                if (vb.base == b && vb.states == va.states) {
                    ++shared;
                    for (int scale = 1; scale <= 4; ++scale)
                        pairs.emplace_back(fileName(a, va.states, va.kind, scale),
                                           fileName(b, vb.states, vb.kind, scale));
                }
            }
        }
        EXPECT_GT(shared, 0) << a << " / " << b;
    }
    for (const auto& v : expectedVariants()) {
        if (v.base != "delaybutton-background" || v.states == "focused") continue;
        const std::string states = v.states == "disabled-checked" ? "checked-disabled" : v.states;
        for (int scale = 1; scale <= 4; ++scale)
            pairs.emplace_back(fileName(v.base, v.states, v.kind, scale),
                               fileName("button-background", states, v.kind, scale));
    }
    for (int scale = 1; scale <= 4; ++scale) {
        pairs.emplace_back(fileName("button-background", "checked", Kind::NinePatch, scale),
                           fileName("button-background", "pressed", Kind::NinePatch, scale));
        pairs.emplace_back(fileName("itemdelegate-background", "", Kind::NinePatch, scale),
                           fileName("itemdelegate-background", "hovered", Kind::NinePatch, scale));
        for (const char* states : {"checked", "checked-focused", "checked-hovered",
                                   "disabled-checked", "focused", "hovered"})
            pairs.emplace_back(fileName("toolbutton-background", "pressed", Kind::NinePatch, scale),
                               fileName("toolbutton-background", states, Kind::NinePatch, scale));
    }
    for (const auto& [a, b] : pairs) {
        const auto ia = loadPng(a), ib = loadPng(b);
        EXPECT_TRUE(ia.width == ib.width && ia.height == ib.height && ia.pixels == ib.pixels)
            << a << " vs " << b;
    }
}

// Colours and shapes stay the same across scales: the 1x picture and the others, sampled at
// the same logical points away from edges, agree.
TEST(ImageSetColours, HigherScalesShowTheSamePicture) {
    for (const char* file :
         {"checkbox-indicator-checked.png", "spinbox-indicator-up-editable.9.png",
          "combobox-indicator-editable.png", "switch-indicator-checked.png"}) {
        const Kind kind = kindOf(file);
        const auto one = picture(loadPng(file), kind);
        for (int scale = 2; scale <= 4; ++scale) {
            const auto big = picture(loadPng(atScale(file, scale)), kind);
            int agreeing = 0, total = 0;
            for (int y = 0; y < one.height; ++y) {
                for (int x = 0; x < one.width; ++x) {
                    ++total;
                    agreeing += pixel(one, x, y) ==
                                pixel(big, x * scale + scale / 2, y * scale + scale / 2);
                }
            }
            // Anti-aliased edges may differ; the flat areas must not.
            EXPECT_GT(agreeing * 10, total * 8) << file << " @" << scale;
        }
    }
}
