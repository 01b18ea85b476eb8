// Ties the module URI to its registration function from load to unload.
#include "companionexports.h"

#include <orva/tev/ovtevregistration.h>

namespace {
const OvTevModuleRegistration moduleRegistration("OrvaSorn.Controls.Ostrel.impl",
                                                 &tev_register_types_OrvaSorn_Controls_Ostrel_impl);
}
