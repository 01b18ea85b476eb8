#pragma once
// T.ToolBar: a pane for a row of tool controls, with its place in a window (`position`:
// `Header`, the default, or `Footer`). A window that takes a tool bar as its header or footer
// sets the position. It takes the theme's tool bar font and palette.

#include <orva/templates/ovsornpane.h>

class OvSornToolBar : public OvSornPane {
    OV_OBJECT
public:
    enum Position { Header = 0, Footer = 1 };
    enum Signal { PositionChanged, SignalCount };

    explicit OvSornToolBar(OvSornItem* parent = nullptr);

    int position() const { return m_position; }
    void setPosition(int position);

protected:
    ThemeScope themeScope() const override { return ToolBarScope; }

private:
    int m_position = Header;
};
