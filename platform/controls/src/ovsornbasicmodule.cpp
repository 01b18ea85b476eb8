// The fallback style module `OrvaSorn.Controls.Basic`, which style modules import at the
// version they are imported at. Styles here define every control themselves, so the module
// offers its versions and no types of its own.

#include <orva/tev/ovtevtyperegistry.h>

namespace {

void registerBasicModule() {
    OvTevTypeRegistry::registerModule("OrvaSorn.Controls.Basic", 2, 0);
    OvTevTypeRegistry::registerModule("OrvaSorn.Controls.Basic", 6, 0);
}

const bool registered =
    (OvTevTypeRegistry::registerModuleInitializer("OrvaSorn.Controls.Basic", &registerBasicModule),
     true);

} // namespace
