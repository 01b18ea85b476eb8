#include "imagenames.h"

#include <orva/tev/ovtevcompiler.h>

#include <gtest/gtest.h>

namespace {

ControlImages imagesOf(const std::string& source) {
    OvTevCompileResult compiled = ovTevCompile(source, "Fixture.tev");
    EXPECT_TRUE(compiled.unit) << (compiled.error ? compiled.error->toString() : "");
    return compiled.unit ? controlImages(*compiled.unit, "Fixture", source) : ControlImages{};
}

const char* const fixture = R"(import OrvaSorn
import OrvaSorn.Controls.Ostrel.impl
T.Slider {
    id: control
    background: NinePatchImage {
        source: Ostrel.url + (control.horizontal ? "slider-background" : "slider-groove")
        NinePatchImageSelector on source {
            states: [ {"vertical": !control.horizontal}, {"disabled": !control.enabled},
                      {"hovered": control.hovered ?
                                  (control.enabled || control.down) : false} ]
        }
    }
    handle: Item {
        Image {
            source: Ostrel.url + "slider-handle"
            ImageSelector on source { states: [ {"pressed": control.pressed, "focused": control.visualFocus} ] }
        }
        Image { source: "plain.png" }
    }
    Image { source: Ostrel.url + "slider-tick"; ImageSelector on source { states: [] } }
}
)";

TEST(ImageNames, EveryImageWithASelectorItsBasesAndWordsInListOrder) {
    const ControlImages images = imagesOf(fixture);
    ASSERT_EQ(images.images.size(), 3u);
    const ImageReference& background = images.images[0];
    EXPECT_EQ(background.item, "background");
    EXPECT_EQ(background.itemType, "NinePatchImage");
    EXPECT_EQ(background.bases, (std::vector<std::string>{"slider-background", "slider-groove"}));
    EXPECT_EQ(background.states, (std::vector<std::string>{"vertical", "disabled", "hovered"}));
    // The conditions as written, white space folded, a nested ":" kept.
    EXPECT_EQ(
        background.conditions,
        (std::vector<std::string>{"!control.horizontal", "!control.enabled",
                                  "control.hovered ? (control.enabled || control.down) : false"}));

    const ImageReference& handle = images.images[1];
    EXPECT_EQ(handle.item, "handle › Image");
    EXPECT_EQ(handle.bases, std::vector<std::string>{"slider-handle"});
    EXPECT_EQ(handle.states, (std::vector<std::string>{"pressed", "focused"}));
    EXPECT_EQ(handle.conditions,
              (std::vector<std::string>{"control.pressed", "control.visualFocus"}));

    EXPECT_EQ(images.images[2].item, "Image");
    EXPECT_TRUE(images.images[2].states.empty());
}

TEST(ImageNames, TablesNameTheShippedStateSetsOfEachBase) {
    const ControlImages images = imagesOf(fixture);
    const std::string text = imageNamesMarkdown(
        {images, ControlImages{"Empty", {}}},
        {"slider-background.9.png", "slider-background@2x.9.png",
         "slider-background-vertical-disabled@3x.9.png", "slider-backgroundx.9.png",
         "slider-handle-pressed.png", "slider-handle.png", "readme.txt"});
    // Images named by their part and where the control holds them, the files they are read
    // from, and below the table when each word holds.
    EXPECT_NE(text.find("| background | `slider-background` or `slider-groove` | `.9.png` (or "
                        "`.png`) | vertical, disabled, hovered | `.9.png`; 2: (none), "
                        "vertical-disabled / none |"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("| handle | `slider-handle` | `.png` | pressed, focused | `.png`; 2: "
                        "(none), pressed |"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("| tick | `slider-tick` | `.png` | none | none |"), std::string::npos)
        << text;
    EXPECT_NE(text.find("When each word holds:\n\n- vertical: `!control.horizontal`\n"
                        "- disabled: `!control.enabled`\n"
                        "- hovered: `control.hovered ? (control.enabled || control.down) : false`\n"
                        "- pressed: `control.pressed`\n- focused: `control.visualFocus`\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("## Empty\n\nNo image picked by state.\n"), std::string::npos) << text;
}

} // namespace
