/*
 * Answers for the style as a plugin: which name it goes by and what font and palette its theme
 * gets.
 */
#pragma once
// The plugin object of the module OrvaSorn.Controls.Ostrel.

#include <orva/controls/ovsornstyleplugin.h>

class OrvaSornControls2OstrelStylePlugin : public OvSornStylePlugin {
    OV_OBJECT
public:
    OrvaSornControls2OstrelStylePlugin();
    ~OrvaSornControls2OstrelStylePlugin() override;

    OvString styleName() const override;
    void setUpTheme(OvSornTheme* theme) override;
    void refreshTheme() override;
};
