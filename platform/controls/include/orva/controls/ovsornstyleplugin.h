#pragma once
// The base of style plugins: once the engine has registered a style module's types, the base
// asks the plugin for its style name and, when that style is the one in use, hands it the
// theme to fill.

#include <orva/core/ovstring.h>
#include <orva/tev/ovtevextensionplugin.h>

class OvSornTheme;

class OvSornStylePlugin : public OvTevExtensionPlugin {
    OV_OBJECT
public:
    explicit OvSornStylePlugin(OvObject* parent = nullptr);
    ~OvSornStylePlugin() override;

    void registerTypes(const char* uri) override;
    void unregisterTypes() override;

    virtual OvString styleName() const = 0;
    virtual void setUpTheme(OvSornTheme* theme) = 0;
    virtual void refreshTheme() = 0;

    // The style in use: set by the application, else ORVA_SORN_CONTROLS_STYLE; empty when
    // none was chosen, in which case every style module that is imported fills the theme.
    static OvString selectedStyle();
    static void setSelectedStyle(const OvString& name);
};
