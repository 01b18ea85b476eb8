#pragma once
// PlaceholderText of OrvaSorn.Controls.impl: the hint a text input shows while it is empty, a
// text item that wraps nothing and keeps the input's horizontal alignment left.

#include <orva/sorn/ovsorntext.h>

class OvSornPlaceholderText : public OvSornText {
    OV_OBJECT
public:
    explicit OvSornPlaceholderText(OvSornItem* parent = nullptr);
};

void ovSornRegisterPlaceholderText();
