#pragma once
// T.MenuSeparator: the line between groups of menu items; a control with a content item and a
// background and nothing of its own. It takes the theme's menu font and palette.

#include <orva/templates/ovsorncontrol.h>

class OvSornMenuSeparator : public OvSornControl {
    OV_OBJECT
public:
    explicit OvSornMenuSeparator(OvSornItem* parent = nullptr);

protected:
    ThemeScope themeScope() const override { return MenuScope; }
};
