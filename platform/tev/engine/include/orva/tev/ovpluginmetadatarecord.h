#pragma once
// Builds a plugin's metadata record at compile time: the magic, the header (metadata version,
// toolkit version, requirements) and the CBOR map with the extension interface's identifier,
// the plugin class and the one module URI. A plugin places the result in its own read-only
// section ".ovmetadata" and hands out everything after the magic.

#include <orva/core/ovglobal.h>
#include <orva/tev/ovpluginmetadata.h>
#include <orva/tev/ovtevextensionplugin.h>

#include <array>
#include <string_view>

namespace OvPluginMetaDataRecord {

// Every text is written as a CBOR text string of 24 to 255 bytes: 0x78, the length, the bytes.
constexpr bool fitsShortText(std::string_view s) {
    return s.size() >= 24 && s.size() < 256;
}
constexpr std::size_t textSize(std::string_view s) {
    return 2 + s.size();
}

constexpr std::string_view iid = OvTevExtensionInterface_iid;

constexpr std::size_t size(std::string_view className, std::string_view uri) {
    return OvPluginMetaData::MagicSize + OvPluginMetaData::HeaderSize + 1 /* map */ + 1 +
           textSize(iid) + 1 + textSize(className) + 4 /* "uri" */ + 1 /* array */ + textSize(uri) +
           1 /* break */;
}

template <std::size_t Size>
constexpr std::array<unsigned char, Size> build(std::string_view className, std::string_view uri) {
    std::array<unsigned char, Size> r{};
    std::size_t at = 0;
    auto put = [&](unsigned char byte) { r[at++] = byte; };
    auto putText = [&](std::string_view s) {
        put(0x78);
        put(static_cast<unsigned char>(s.size()));
        for (char c : s)
            put(static_cast<unsigned char>(c));
    };
    for (std::size_t i = 0; i < OvPluginMetaData::MagicSize; ++i)
        put(static_cast<unsigned char>(OvPluginMetaData::Magic[i]));
    put(OvPluginMetaData::CurrentVersion);
    put(ORVA_VERSION_MAJOR);
    put(ORVA_VERSION_MINOR);
    put(2);    // requirements
    put(0xbf); // map of indefinite length
    put(OvPluginMetaData::IidKey);
    putText(iid);
    put(OvPluginMetaData::ClassNameKey);
    putText(className);
    put(0x63);
    for (char c : std::string_view(OvPluginMetaData::UriKey))
        put(static_cast<unsigned char>(c));
    put(0x81); // array of one
    putText(uri);
    put(0xff); // break
    return r;
}

} // namespace OvPluginMetaDataRecord
