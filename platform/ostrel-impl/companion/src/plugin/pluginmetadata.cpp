// The plugin metadata record in its own read-only section ".ovmetadata".
#include "companionexports.h"

#include <orva/core/ovglobal.h>
#include <orva/tev/ovtevextensionplugin.h>

#include <array>
#include <string_view>

namespace {

constexpr std::string_view iid = OvTevExtensionInterface_iid;
constexpr std::string_view className = "OrvaSornControls2OstrelStyleImplPlugin";
constexpr std::string_view uri = "OrvaSorn.Controls.Ostrel.impl";
// Each text is written as a CBOR text string of 24 to 255 bytes: 0x78, the length, the bytes.
static_assert(iid.size() >= 24 && className.size() >= 24 && uri.size() >= 24);
static_assert(iid.size() < 256 && className.size() < 256 && uri.size() < 256);

// Two bytes precede the text, 0x78 and the length, so the 29 bytes of uri take 31.
constexpr std::size_t textSize(std::string_view s) { return 2 + s.size(); }
// Has to agree with the puts in buildRecord(). One byte too few and the constant evaluation writes
// past the array, which does not compile; one too many leaves a zero after the break. The single
// bytes before iid and className are their keys.
constexpr std::size_t recordSize = OvPluginMetaData::MagicSize + OvPluginMetaData::HeaderSize + 1 /* map */ + 1 +
                                   textSize(iid) + 1 + textSize(className) + 4 /* "uri" */ + 1 /* array */ +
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
    // Such a map carries no entry count, so a reader finds its end only by the 0xff written last.
    put(0xbf); // map of indefinite length
    put(OvPluginMetaData::IidKey);
    putText(iid);
    put(OvPluginMetaData::ClassNameKey);
    putText(className);
    // CBOR's short form for a text of three bytes, the length being part of the head; putText()
    // would write the longer form.
    put(0x63);
    for (char c : std::string_view(OvPluginMetaData::UriKey)) put(static_cast<unsigned char>(c));
    put(0x81); // array of one
    putText(uri);
    put(0xff); // break
    return r;
}

// Being constexpr, the bytes are laid down at compile time and can be read from the section
// without running code; the used attribute keeps the record even if nothing refers to it.
__attribute__((section(".ovmetadata"), used)) constexpr std::array<unsigned char, recordSize> metaDataRecord = buildRecord();

} // namespace

OvPluginMetaDataSpan orva_plugin_query_metadata_v2()
{
    // The span starts at the version byte, after the magic, and points at static data that the
    // caller must not free.
    return {metaDataRecord.data() + OvPluginMetaData::MagicSize, metaDataRecord.size() - OvPluginMetaData::MagicSize};
}
