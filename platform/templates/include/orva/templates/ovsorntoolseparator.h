#pragma once
// T.ToolSeparator: the line between groups of tool-bar controls, vertical unless
// `orientation` says `Orva.Horizontal`; `horizontal` and `vertical` tell which, exactly one
// of them true. It takes the theme's tool bar font and palette.

#include <orva/templates/ovsorncontrol.h>

class OvSornToolSeparator : public OvSornControl {
    OV_OBJECT
public:
    enum Signal { OrientationChanged, SignalCount };

    explicit OvSornToolSeparator(OvSornItem* parent = nullptr);

    int orientation() const { return m_orientation; }
    // A value other than the two orientations is ignored.
    void setOrientation(int orientation);
    bool isHorizontal() const;
    bool isVertical() const;

protected:
    ThemeScope themeScope() const override { return ToolBarScope; }

private:
    int m_orientation;
};
