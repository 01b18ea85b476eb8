#pragma once
// The pictures each control asks for, read from its compiled unit: every image item with a
// selector on its `source`, the base names its `source` binding names and the state words of
// the selector's `states` list, in the list's order. Written out as the tables of the
// designer's guide.

#include <orva/tev/ovtevunit.h>

#include <string>
#include <vector>

struct ImageReference {
    std::string item;     // where the control holds it: "background", "indicator › Image"
    std::string itemType; // "NinePatchImage", "Image", "AnimatedImage"
    std::string selector; // "NinePatchImageSelector", "ImageSelector", "AnimatedImageSelector"
    std::vector<std::string> bases;      // the string constants of the `source` binding
    std::vector<std::string> states;     // the selector's state words, in list order
    std::vector<std::string> conditions; // each word's condition as written (when read)
};

struct ControlImages {
    std::string control;
    std::vector<ImageReference> images;
};

// With the control's `source` text, also each state word's condition as the source writes it.
ControlImages controlImages(const OvTevUnit& unit, const std::string& control,
                            std::string_view source = {});

// The guide's tables: per control its references, each with the state-word sets of the files
// the default set ships for its base (`manifest`: the set's file names, one per entry).
std::string imageNamesMarkdown(const std::vector<ControlImages>& controls,
                               const std::vector<std::string>& manifest);

// The same names as a C++ source of the companion module's table (OvSornImageNames::bases()):
// per base name the file kinds its selectors take, its state words, and what the default set
// holds of it; the default set's bases that no control asks for are listed too.
std::string imageNamesTable(const std::vector<ControlImages>& controls,
                            const std::vector<std::string>& manifest);
