#include "companionplugin.h"

#include "companionexports.h"

const OvMetaObject OrvaSornControls2OstrelStyleImplPlugin::staticMetaObject =
    OvMetaObjectBuilder("OrvaSornControls2OstrelStyleImplPlugin",
                        &OvTevExtensionPlugin::staticMetaObject)
        .build();
OV_OBJECT_IMPL(OrvaSornControls2OstrelStyleImplPlugin, OvTevExtensionPlugin)

OrvaSornControls2OstrelStyleImplPlugin::OrvaSornControls2OstrelStyleImplPlugin() = default;
OrvaSornControls2OstrelStyleImplPlugin::~OrvaSornControls2OstrelStyleImplPlugin() = default;

OvObject* orva_plugin_instance() {
    // Callers do not call this from two threads at once; the loader destroys the object before
    // the library goes away.
    static OvPointer<OvObject> holder;
    if (holder.isNull()) holder = new OrvaSornControls2OstrelStyleImplPlugin;
    return holder.data();
}
