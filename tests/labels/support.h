#pragma once
// Documents with the style's controls made by an engine, and what the labels tests look at.

#include "messagelog.h"

#include <orva/tev/ovtevengine.h>

#include <memory>
#include <string>
#include <vector>

class OvSornItem;
class OvSornText;

// An engine that finds the style's module, made after the display's scale is set; `log` takes
// its messages.
class LabelsEngine {
public:
    LabelsEngine(double devicePixelRatio, MessageLog& log);
    ~LabelsEngine();
    // The root of a document file, or of a body written after the imports of OrvaSorn and the
    // style module; null (with a test failure) when it cannot be made.
    OvSornItem* load(const std::string& file);
    OvSornItem* make(const std::string& body);
    OvTevEngine& engine() { return *m_engine; }

private:
    std::unique_ptr<OvTevEngine> m_engine;
    std::vector<std::unique_ptr<OvObject>> m_roots;
};

// Every item below and including `root`, parents first.
std::vector<OvSornItem*> itemTree(OvSornItem* root);
// Whether the item and all its ancestors are visible.
bool shown(const OvSornItem* item);
// Whether the text, drawn at the scale, shows less than all of its characters: it is drawn as
// it is and without eliding, both aligned left, and the pictures are compared.
bool drawnElided(OvSornText* text, double devicePixelRatio);
