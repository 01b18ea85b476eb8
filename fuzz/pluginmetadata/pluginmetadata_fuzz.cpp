// Arbitrary bytes as a metadata record (header and CBOR map) through decoding and checking.
#include <orva/tev/ovpluginloader.h>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    OvPluginMetaDataInfo info;
    std::string error;
    if (OvPluginLoader::decodeMetaData(data, size, info, error))
        OvPluginLoader::checkMetaData(info, "OrvaSorn.Controls.Ostrel",
                                      "OrvaSornControls2OstrelStylePlugin", error);
    return 0;
}
