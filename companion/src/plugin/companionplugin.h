#pragma once
// The plugin object of the module OrvaSorn.Controls.Ostrel.impl.

#include <orva/tev/ovtevextensionplugin.h>

class OrvaSornControls2OstrelStyleImplPlugin : public OvTevExtensionPlugin {
    OV_OBJECT
public:
    OrvaSornControls2OstrelStyleImplPlugin();
    ~OrvaSornControls2OstrelStyleImplPlugin() override;
};
