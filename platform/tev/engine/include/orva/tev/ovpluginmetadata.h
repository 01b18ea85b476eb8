#pragma once
// The metadata record a plugin library carries in its section ".ovmetadata":
//
//   "OVMETADATA !"   12-byte magic
//   u8 version (1), u8 toolkit major, u8 toolkit minor, u8 requirements
//   a CBOR map: key 2 the interface identifier, key 3 the class name, "uri" an array of the
//   modules the plugin provides
//
// orva_plugin_query_metadata_v2 returns the record from the version byte to the map's end.

#include <cstddef>

class OvObject;

struct OvPluginMetaDataSpan {
    const unsigned char* data;
    std::size_t size;
};

namespace OvPluginMetaData {
inline constexpr char Magic[] = "OVMETADATA !";
inline constexpr std::size_t MagicSize = sizeof(Magic) - 1;
inline constexpr std::size_t HeaderSize = 4;
inline constexpr unsigned char CurrentVersion = 1;
inline constexpr int IidKey = 2;
inline constexpr int ClassNameKey = 3;
inline constexpr char UriKey[] = "uri";
} // namespace OvPluginMetaData

extern "C" {
using OvPluginInstanceFunction = OvObject* (*)();
using OvPluginMetaDataFunction = OvPluginMetaDataSpan (*)();
}
