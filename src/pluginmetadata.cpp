// The plugin metadata record in its own read-only section ".ovmetadata": the magic, the
// header and the CBOR map that orva_plugin_query_metadata_v2 hands out.
#include "ostrelexports.h"

#include <orva/core/ovglobal.h>
#include <orva/tev/ovtevextensionplugin.h>

#include <array>
#include <string_view>

namespace {

constexpr std::string_view iid = OvTevExtensionInterface_iid;
constexpr std::string_view className = "OrvaSornControls2OstrelStylePlugin";
constexpr std::string_view uri = "OrvaSorn.Controls.Ostrel";
static_assert(iid.size() == 44 && className.size() == 34 && uri.size() == 24);

// CBOR text strings of 24 to 255 bytes: 0x78, the length, the bytes.
constexpr std::size_t textSize(std::string_view s) { return 2 + s.size(); }
constexpr std::size_t recordSize = OvPluginMetaData::MagicSize + OvPluginMetaData::HeaderSize + 1 /* map */ +
                                   1 + textSize(iid) + 1 + textSize(className) + 4 /* "uri" */ + 1 /* array */ +
                                   textSize(uri) + 1 /* break */;

constexpr std::array<unsigned char, recordSize> buildRecord()
{
    std::array<unsigned char, recordSize> r{};
    std::size_t at = 0;
    auto put = [&](unsigned char byte) { r[at++] = byte; };
    auto putText = [&](std::string_view s) {
        put(0x78);
        put(static_cast<unsigned char>(s.size()));
        for (char c : s) put(static_cast<unsigned char>(c));
    };
    for (std::size_t i = 0; i < OvPluginMetaData::MagicSize; ++i) put(static_cast<unsigned char>(OvPluginMetaData::Magic[i]));
    put(OvPluginMetaData::CurrentVersion);
    put(ORVA_VERSION_MAJOR);
    put(ORVA_VERSION_MINOR);
    put(2); // requirements
    put(0xbf); // map of indefinite length
    put(0x02);
    putText(iid);
    put(0x03);
    putText(className);
    put(0x63);
    for (char c : std::string_view("uri")) put(static_cast<unsigned char>(c));
    put(0x81); // array of one
    putText(uri);
    put(0xff); // break
    return r;
}

__attribute__((section(".ovmetadata"), used)) constexpr std::array<unsigned char, recordSize> metaDataRecord =
    buildRecord();
static_assert(recordSize - OvPluginMetaData::MagicSize == 121);

} // namespace

OvPluginMetaDataSpan orva_plugin_query_metadata_v2()
{
    return {metaDataRecord.data() + OvPluginMetaData::MagicSize, metaDataRecord.size() - OvPluginMetaData::MagicSize};
}
