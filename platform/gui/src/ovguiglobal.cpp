// The gui library's translation units live beside this file; this one keeps the library
// non-empty while it grows.
#include <orva/core/ovglobal.h>
