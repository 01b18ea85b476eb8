// The module-registration object: ties the module URI to its registration function from
// load to unload. It is the last of the library's static initialisers (see CMakeLists.txt).
#include "ostrelexports.h"

#include <orva/tev/ovtevregistration.h>

namespace {
const OvTevModuleRegistration moduleRegistration("OrvaSorn.Controls.Ostrel",
                                                 &tev_register_types_OrvaSorn_Controls_Ostrel);
}
