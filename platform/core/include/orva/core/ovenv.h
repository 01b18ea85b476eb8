#pragma once
// Environment lookup.

#include <orva/core/ovbytearray.h>

// The variable's bytes; null when it is unset, empty (not null) when it is set to "".
OvByteArray ovgetenv(const char* name);
