#pragma once
// The companion library's entry points for the engine's plugin loader.

#include <orva/tev/ovpluginmetadata.h>

#define OSTREL_IMPL_EXPORT __attribute__((visibility("default")))

extern "C" {
OSTREL_IMPL_EXPORT OvObject* orva_plugin_instance();
OSTREL_IMPL_EXPORT OvPluginMetaDataSpan orva_plugin_query_metadata_v2();
OSTREL_IMPL_EXPORT void tev_register_types_OrvaSorn_Controls_Ostrel_impl();
}
