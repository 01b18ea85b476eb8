#pragma once
// The library's exported entry points; nothing else leaves the library.

#include <orva/tev/ovpluginmetadata.h>

#define OSTREL_EXPORT __attribute__((visibility("default")))

extern "C" {
OSTREL_EXPORT OvObject* orva_plugin_instance();
OSTREL_EXPORT OvPluginMetaDataSpan orva_plugin_query_metadata_v2();
OSTREL_EXPORT void tev_register_types_OrvaSorn_Controls_Ostrel();
}
