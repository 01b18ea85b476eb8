#include <orva/controls/ovsornstyleplugin.h>

#include <orva/controls/ovsorntheme.h>
#include <orva/core/ovenv.h>

#include <cstring>

namespace {
OvString& chosenStyle() {
    static OvString name;
    return name;
}
} // namespace

const OvMetaObject OvSornStylePlugin::staticMetaObject =
    OvMetaObjectBuilder("OvSornStylePlugin", &OvTevExtensionPlugin::staticMetaObject).build();

OV_OBJECT_IMPL(OvSornStylePlugin, OvTevExtensionPlugin)

OvSornStylePlugin::OvSornStylePlugin(OvObject* parent) : OvTevExtensionPlugin(parent) {}

OvSornStylePlugin::~OvSornStylePlugin() = default;

void OvSornStylePlugin::registerTypes(const char* uri) {
    OvTevExtensionPlugin::registerTypes(uri);
    const OvString name = styleName();
    const OvString selected = selectedStyle();
    if (!selected.isEmpty() && !OrvaPrivate::equalStrings(selected, name)) return;
    setUpTheme(OvSornTheme::instance());
}

// Nothing is undone: what setUpTheme() put in the theme stays.
void OvSornStylePlugin::unregisterTypes() {}

OvString OvSornStylePlugin::selectedStyle() {
    if (!chosenStyle().isEmpty()) return chosenStyle();
    return OvString::fromUtf8(ovgetenv("ORVA_SORN_CONTROLS_STYLE"));
}

void OvSornStylePlugin::setSelectedStyle(const OvString& name) {
    chosenStyle() = name;
}
