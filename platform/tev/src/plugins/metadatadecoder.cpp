// Decoding and checking of plugin metadata records (header bytes and a CBOR map, read with
// libcbor).
#include <orva/tev/ovpluginloader.h>

#include <orva/core/ovglobal.h>
#include <orva/tev/ovpluginmetadata.h>
#include <orva/tev/ovtevextensionplugin.h>

#include <cbor.h>

#include <algorithm>
#include <memory>

namespace {

struct ItemDeleter {
    void operator()(cbor_item_t* item) const { cbor_decref(&item); }
};
using Item = std::unique_ptr<cbor_item_t, ItemDeleter>;

const char* loadErrorText(cbor_error_code code)
{
    switch (code) {
    case CBOR_ERR_NOTENOUGHDATA: return "it ends too early";
    case CBOR_ERR_NODATA: return "it is empty";
    case CBOR_ERR_MALFORMATED: return "it is malformed";
    case CBOR_ERR_MEMERROR: return "it needs more memory than is available";
    case CBOR_ERR_SYNTAXERROR: return "it has a syntax error";
    default: return "it cannot be decoded";
    }
}

// A definite text string; false for anything else.
bool textOf(cbor_item_t* item, std::string& out)
{
    if (!cbor_isa_string(item) || !cbor_string_is_definite(item)) return false;
    out.assign(reinterpret_cast<const char*>(cbor_string_handle(item)), cbor_string_length(item));
    return true;
}

bool isUnsignedKey(cbor_item_t* key, std::uint64_t value)
{
    return cbor_isa_uint(key) && cbor_get_int(key) == value;
}

// Arrays and maps of definite length are allocated whole before their elements are read, so
// a header claiming more elements than there are bytes left is refused before decoding.
struct LengthScan {
    std::size_t remaining = 0;
    bool plausible = true;
};

bool lengthsArePlausible(const unsigned char* data, std::size_t size)
{
    cbor_callbacks callbacks = cbor_empty_callbacks;
    callbacks.array_start = [](void* context, std::size_t count) {
        auto* scan = static_cast<LengthScan*>(context);
        if (count > scan->remaining) scan->plausible = false;
    };
    callbacks.map_start = [](void* context, std::size_t count) {
        auto* scan = static_cast<LengthScan*>(context);
        if (count > scan->remaining / 2) scan->plausible = false;
    };
    LengthScan scan;
    for (std::size_t at = 0; at < size && scan.plausible;) {
        scan.remaining = size - at;
        const cbor_decoder_result step = cbor_stream_decode(data + at, size - at, &callbacks, &scan);
        if (step.status != CBOR_DECODER_FINISHED || step.read == 0) break; // cbor_load reports it
        at += step.read;
    }
    return scan.plausible;
}

} // namespace

bool OvPluginLoader::decodeMetaData(const unsigned char* data, std::size_t size, OvPluginMetaDataInfo& out,
                                    std::string& error)
{
    out = OvPluginMetaDataInfo();
    if (!data || size < OvPluginMetaData::HeaderSize + 1) {
        error = "the metadata record is too short (" + std::to_string(data ? size : 0) + " bytes)";
        return false;
    }
    out.version = data[0];
    out.majorVersion = data[1];
    out.minorVersion = data[2];
    out.requirements = data[3];
    if (out.version != OvPluginMetaData::CurrentVersion) {
        error = "the metadata version is " + std::to_string(out.version) + ", expected " +
                std::to_string(OvPluginMetaData::CurrentVersion);
        return false;
    }

    const unsigned char* cbor = data + OvPluginMetaData::HeaderSize;
    const std::size_t cborSize = size - OvPluginMetaData::HeaderSize;
    if (!lengthsArePlausible(cbor, cborSize)) {
        error = "the metadata's CBOR map cannot be read: an array or map claims more entries than it has bytes";
        return false;
    }
    cbor_load_result result{};
    Item root(cbor_load(cbor, cborSize, &result));
    if (!root || result.error.code != CBOR_ERR_NONE) {
        error = std::string("the metadata's CBOR map cannot be read: ") + loadErrorText(result.error.code) +
                " (at byte " + std::to_string(OvPluginMetaData::HeaderSize + result.error.position) + ")";
        return false;
    }
    if (result.read != cborSize) {
        error = "the metadata record has " + std::to_string(cborSize - result.read) + " bytes after its CBOR map";
        return false;
    }
    if (!cbor_isa_map(root.get())) {
        error = "the metadata does not hold a CBOR map";
        return false;
    }

    bool haveIid = false, haveClass = false, haveUri = false;
    const cbor_pair* pairs = cbor_map_handle(root.get());
    for (std::size_t i = 0; i < cbor_map_size(root.get()); ++i) {
        cbor_item_t* key = pairs[i].key;
        cbor_item_t* value = pairs[i].value;
        std::string keyText;
        if (isUnsignedKey(key, OvPluginMetaData::IidKey)) {
            if (haveIid) { error = "the metadata has key 2 (interface identifier) twice"; return false; }
            if (!textOf(value, out.iid)) { error = "the metadata's key 2 (interface identifier) is not a text string"; return false; }
            haveIid = true;
        } else if (isUnsignedKey(key, OvPluginMetaData::ClassNameKey)) {
            if (haveClass) { error = "the metadata has key 3 (class name) twice"; return false; }
            if (!textOf(value, out.className)) { error = "the metadata's key 3 (class name) is not a text string"; return false; }
            haveClass = true;
        } else if (textOf(key, keyText) && keyText == OvPluginMetaData::UriKey) {
            if (haveUri) { error = "the metadata has the key \"uri\" twice"; return false; }
            if (!cbor_isa_array(value)) { error = "the metadata's \"uri\" is not an array"; return false; }
            cbor_item_t** items = cbor_array_handle(value);
            for (std::size_t n = 0; n < cbor_array_size(value); ++n) {
                std::string uri;
                if (!textOf(items[n], uri)) {
                    error = "entry " + std::to_string(n) + " of the metadata's \"uri\" is not a text string";
                    return false;
                }
                out.uris.push_back(std::move(uri));
            }
            haveUri = true;
        }
    }
    if (!haveIid) { error = "the metadata has no interface identifier (key 2)"; return false; }
    if (!haveClass || out.className.empty()) { error = "the metadata has no class name (key 3)"; return false; }
    return true;
}

bool OvPluginLoader::checkMetaData(const OvPluginMetaDataInfo& m, std::string_view uri, std::string_view className,
                                   std::string& error)
{
    if (m.majorVersion != ORVA_VERSION_MAJOR) {
        error = "the plugin was built for toolkit major version " + std::to_string(m.majorVersion) + ", expected " +
                std::to_string(ORVA_VERSION_MAJOR);
        return false;
    }
    if (m.minorVersion > ORVA_VERSION_MINOR) {
        error = "the plugin was built for toolkit " + std::to_string(m.majorVersion) + "." +
                std::to_string(m.minorVersion) + ", newer than this toolkit (" + std::to_string(ORVA_VERSION_MAJOR) +
                "." + std::to_string(ORVA_VERSION_MINOR) + ")";
        return false;
    }
    if (m.iid != OvTevExtensionInterface_iid) {
        error = "the plugin's interface identifier is \"" + m.iid + "\", expected \"" OvTevExtensionInterface_iid "\"";
        return false;
    }
    if (!className.empty() && m.className != className) {
        error = "the plugin's class name is \"" + m.className + "\", expected \"" + std::string(className) + "\"";
        return false;
    }
    if (!uri.empty() && std::find(m.uris.begin(), m.uris.end(), uri) == m.uris.end()) {
        error = "the plugin's metadata \"uri\" does not list the module \"" + std::string(uri) + "\"";
        return false;
    }
    return true;
}
