#include "orvasorncontrols2ostrelstyleplugin.h"
#include "ostrelexports.h"

OvObject* orva_plugin_instance() {
    // Function-local: the holder's release at exit is scheduled by the first call. Callers
    // do not call this from two threads at once; the plugin object is never deleted here.
    static OvPointer<OvObject> holder;
    if (holder.isNull()) holder = new OrvaSornControls2OstrelStylePlugin;
    return holder.data();
}
