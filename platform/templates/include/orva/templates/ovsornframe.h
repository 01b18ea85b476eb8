#pragma once
// T.Frame: a pane drawn with a frame; the style's background is the frame.

#include <orva/templates/ovsornpane.h>

class OvSornFrame : public OvSornPane {
    OV_OBJECT
public:
    explicit OvSornFrame(OvSornItem* parent = nullptr);
};
