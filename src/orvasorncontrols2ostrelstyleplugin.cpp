#include "orvasorncontrols2ostrelstyleplugin.h"

#include "ostrelexports.h"
#include "ostreltheme.h"

const OvMetaObject OrvaSornControls2OstrelStylePlugin::staticMetaObject =
    OvMetaObjectBuilder("OrvaSornControls2OstrelStylePlugin", &OvSornStylePlugin::staticMetaObject)
        .build();

OV_OBJECT_IMPL(OrvaSornControls2OstrelStylePlugin, OvSornStylePlugin)

OrvaSornControls2OstrelStylePlugin::OrvaSornControls2OstrelStylePlugin()
    : OvSornStylePlugin(nullptr) {
    // Referring to the registration function keeps it in the library.
    [[maybe_unused]] volatile auto registration = &tev_register_types_OrvaSorn_Controls_Ostrel;
}

OrvaSornControls2OstrelStylePlugin::~OrvaSornControls2OstrelStylePlugin() = default;

OvString OrvaSornControls2OstrelStylePlugin::styleName() const {
    static const OvString name("Ostrel");
    return name;
}

void OrvaSornControls2OstrelStylePlugin::setUpTheme(OvSornTheme* theme) {
    applyOstrelTheme(theme);
}

// Deliberately empty: this class changes a theme in setUpTheme alone, so a refresh leaves the font
// and palette as they are.
void OrvaSornControls2OstrelStylePlugin::refreshTheme() {}
