// The plugin metadata record in its own read-only section ".ovmetadata": the magic, the
// header and the CBOR map that orva_plugin_query_metadata_v2 hands out.
#include "ostrelexports.h"

#include <orva/tev/ovpluginmetadatarecord.h>

namespace {

constexpr std::string_view className = "OrvaSornControls2OstrelStylePlugin";
constexpr std::string_view uri = "OrvaSorn.Controls.Ostrel";
static_assert(OvPluginMetaDataRecord::fitsShortText(OvPluginMetaDataRecord::iid) &&
              OvPluginMetaDataRecord::fitsShortText(className) &&
              OvPluginMetaDataRecord::fitsShortText(uri));
constexpr std::size_t recordSize = OvPluginMetaDataRecord::size(className, uri);
static_assert(recordSize - OvPluginMetaData::MagicSize == 121);
__attribute__((section(".ovmetadata"), used)) constexpr std::array<unsigned char, recordSize>
    metaDataRecord = OvPluginMetaDataRecord::build<recordSize>(className, uri);

} // namespace

OvPluginMetaDataSpan orva_plugin_query_metadata_v2() {
    return {metaDataRecord.data() + OvPluginMetaData::MagicSize,
            metaDataRecord.size() - OvPluginMetaData::MagicSize};
}
