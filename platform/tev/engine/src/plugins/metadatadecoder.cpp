// Decoding and checking of plugin metadata records (header bytes and a CBOR map). The map is
// read in one pass with libcbor's streaming decoder: no item tree is built, and the structure is
// checked as strictly as a whole-item load checks it (breaks only inside indefinite items, chunks
// of the string's own kind, maps of whole pairs, text in valid UTF-8).
#include <orva/tev/ovpluginloader.h>

#include <orva/core/ovglobal.h>
#include <orva/tev/ovpluginmetadata.h>
#include <orva/tev/ovtevextensionplugin.h>

#include <cbor.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool isUtf8(const unsigned char* p, std::size_t size) {
    for (std::size_t i = 0; i < size;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xbf; // the allowed range of the second byte
        if (c >= 0xc2 && c <= 0xdf)
            length = 2;
        else if (c >= 0xe0 && c <= 0xef) {
            length = 3;
            if (c == 0xe0) low = 0xa0;
            if (c == 0xed) high = 0x9f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            length = 4;
            if (c == 0xf0) low = 0x90;
            if (c == 0xf4) high = 0x8f;
        } else
            return false;
        if (size - i < length || p[i + 1] < low || p[i + 1] > high) return false;
        for (std::size_t k = 2; k < length; ++k)
            if ((p[i + k] & 0xc0) != 0x80) return false;
        i += length;
    }
    return true;
}

// One head the streaming decoder read.
struct Event {
    enum Kind {
        Unsigned,
        Bytes,
        BytesStart,
        Text,
        TextStart,
        Array,
        ArrayStart,
        Map,
        MapStart,
        Tag,
        Break,
        Other, // negative integers, floats and simple values
    };
    Kind kind = Other;
    std::uint64_t value = 0; // an unsigned integer, or a definite array's or map's count
    std::string_view bytes;  // a definite string's bytes
};

void set(void* e, Event::Kind kind, std::uint64_t value = 0) {
    *static_cast<Event*>(e) = {kind, value, {}};
}
void setBytes(void* e, Event::Kind kind, cbor_data data, std::uint64_t size) {
    *static_cast<Event*>(e) = {kind, 0, {reinterpret_cast<const char*>(data), size}};
}

// Each callback records the head it is called for.
const cbor_callbacks& eventCallbacks() {
    static const cbor_callbacks callbacks = [] {
        cbor_callbacks c = cbor_empty_callbacks;
        c.uint8 = [](void* e, std::uint8_t v) { set(e, Event::Unsigned, v); };
        c.uint16 = [](void* e, std::uint16_t v) { set(e, Event::Unsigned, v); };
        c.uint32 = [](void* e, std::uint32_t v) { set(e, Event::Unsigned, v); };
        c.uint64 = [](void* e, std::uint64_t v) { set(e, Event::Unsigned, v); };
        c.byte_string = [](void* e, cbor_data d, std::uint64_t n) {
            setBytes(e, Event::Bytes, d, n);
        };
        c.byte_string_start = [](void* e) { set(e, Event::BytesStart); };
        c.string = [](void* e, cbor_data d, std::uint64_t n) { setBytes(e, Event::Text, d, n); };
        c.string_start = [](void* e) { set(e, Event::TextStart); };
        c.array_start = [](void* e, std::uint64_t n) { set(e, Event::Array, n); };
        c.indef_array_start = [](void* e) { set(e, Event::ArrayStart); };
        c.map_start = [](void* e, std::uint64_t n) { set(e, Event::Map, n); };
        c.indef_map_start = [](void* e) { set(e, Event::MapStart); };
        c.tag = [](void* e, std::uint64_t) { set(e, Event::Tag); };
        c.indef_break = [](void* e) { set(e, Event::Break); };
        return c;
    }();
    return callbacks;
}

// What an item means to the record: the map, its keys and values, the module list's entries.
enum class Role { TopMap, Key, IidValue, ClassValue, UriValue, UriEntry, Ignored };

// An item whose contents are being read.
struct Open {
    enum Kind { Array, Map, Chunks, Tag } kind;
    bool indefinite;
    Event::Kind chunk;  // of Chunks: the kind every chunk must be
    std::uint64_t left; // of definite arrays and maps: items still to come (a pair counts two)
    std::uint64_t seen; // items read so far
    Role role;          // what the items inside mean: TopMap, UriValue or Ignored
};

// Reads the first item of a CBOR buffer and takes from it what the record holds.
class Decoder {
public:
    explicit Decoder(OvPluginMetaDataInfo& out) : m_out(out) {}

    // The bytes the item took, or 0 with `error` set if it is not well-formed CBOR.
    std::size_t read(const unsigned char* data, std::size_t size, std::string& error);
    // The first fault of meaning in the item's order, or empty.
    const std::string& meaningError() const { return m_meaning; }
    bool haveIid() const { return m_haveIid; }
    bool haveClass() const { return m_haveClass; }

private:
    enum class Key { Iid, ClassName, Uri, Other };

    Role roleOfNext() const;
    void take(const Event& e, Role role);
    void refuse(std::string message) {
        if (m_meaning.empty()) m_meaning = std::move(message);
    }
    // Counts a finished item in the items that hold it; true once the outermost is finished.
    bool finished();

    OvPluginMetaDataInfo& m_out;
    std::vector<Open> m_open;
    Key m_key = Key::Other;
    bool m_haveIid = false, m_haveClass = false, m_haveUri = false;
    std::string m_meaning;
};

Role Decoder::roleOfNext() const {
    if (m_open.empty()) return Role::TopMap;
    const Open& parent = m_open.back();
    if (parent.role == Role::UriValue) return Role::UriEntry;
    if (parent.role != Role::TopMap) return Role::Ignored;
    if (parent.seen % 2 == 0) return Role::Key;
    switch (m_key) {
    case Key::Iid:
        return Role::IidValue;
    case Key::ClassName:
        return Role::ClassValue;
    case Key::Uri:
        return Role::UriValue;
    case Key::Other:
        break;
    }
    return Role::Ignored;
}

void Decoder::take(const Event& e, Role role) {
    const bool text = e.kind == Event::Text;
    switch (role) {
    case Role::TopMap:
        if (e.kind != Event::Map && e.kind != Event::MapStart)
            refuse("the metadata does not hold a CBOR map");
        return;
    case Role::Key:
        m_key = Key::Other;
        if (e.kind == Event::Unsigned && e.value == OvPluginMetaData::IidKey)
            m_key = Key::Iid;
        else if (e.kind == Event::Unsigned && e.value == OvPluginMetaData::ClassNameKey)
            m_key = Key::ClassName;
        else if (text && e.bytes == OvPluginMetaData::UriKey)
            m_key = Key::Uri;
        if (m_key == Key::Iid && std::exchange(m_haveIid, true))
            refuse("the metadata has key 2 (interface identifier) twice");
        if (m_key == Key::ClassName && std::exchange(m_haveClass, true))
            refuse("the metadata has key 3 (class name) twice");
        if (m_key == Key::Uri && std::exchange(m_haveUri, true))
            refuse("the metadata has the key \"uri\" twice");
        return;
    case Role::IidValue:
    case Role::ClassValue: {
        const bool iid = role == Role::IidValue;
        if (text)
            (iid ? m_out.iid : m_out.className).assign(e.bytes);
        else
            refuse(iid ? "the metadata's key 2 (interface identifier) is not a text string"
                       : "the metadata's key 3 (class name) is not a text string");
        return;
    }
    case Role::UriValue:
        if (e.kind != Event::Array && e.kind != Event::ArrayStart)
            refuse("the metadata's \"uri\" is not an array");
        return;
    case Role::UriEntry:
        if (text)
            m_out.uris.emplace_back(e.bytes);
        else
            refuse("entry " + std::to_string(m_open.back().seen) +
                   " of the metadata's \"uri\" is not a text string");
        return;
    case Role::Ignored:
        return;
    }
}

bool Decoder::finished() {
    while (!m_open.empty()) {
        Open& o = m_open.back();
        if (o.kind == Open::Tag) { // a tag and its item are one item
            m_open.pop_back();
            continue;
        }
        ++o.seen;
        if (o.indefinite || --o.left != 0) return false;
        m_open.pop_back();
    }
    return true;
}

std::size_t Decoder::read(const unsigned char* data, std::size_t size, std::string& error) {
    auto fail = [&](const char* why, std::size_t at) -> std::size_t {
        error = std::string("the metadata's CBOR map cannot be read: ") + why + " (at byte " +
                std::to_string(OvPluginMetaData::HeaderSize + at) + ")";
        return 0;
    };
    auto isUtf8Text = [](const Event& e) {
        return isUtf8(reinterpret_cast<const unsigned char*>(e.bytes.data()), e.bytes.size());
    };
    Event e;
    std::size_t at = 0;
    do {
        if (at == size) return fail(at == 0 ? "it is empty" : "it ends too early", at);
        e = Event(); // heads without a callback of their own are Other
        const cbor_decoder_result step =
            cbor_stream_decode(data + at, size - at, &eventCallbacks(), &e);
        if (step.status == CBOR_DECODER_NEDATA) return fail("it ends too early", at);
        if (step.status != CBOR_DECODER_FINISHED || step.read == 0)
            return fail("it is malformed", at);
        at += step.read;
        Open* parent = m_open.empty() ? nullptr : &m_open.back();
        if (e.kind == Event::Break) {
            if (!parent || !parent->indefinite ||
                (parent->kind == Open::Map && parent->seen % 2 != 0))
                return fail("it has a syntax error", at);
            m_open.pop_back();
            if (finished()) break;
            continue;
        }
        if (e.kind == Event::Text && !isUtf8Text(e)) return fail("it has a syntax error", at);
        if (parent && parent->kind == Open::Chunks) {
            // Chunks are definite strings of the string's own kind, not items of their own.
            if (e.kind != parent->chunk) return fail("it has a syntax error", at);
            continue;
        }
        // A definite array or map may not claim more items than there are bytes left.
        const std::size_t left = size - at;
        if ((e.kind == Event::Array && e.value > left) ||
            (e.kind == Event::Map && e.value > left / 2)) {
            error = "the metadata's CBOR map cannot be read: an array or map claims more "
                    "entries than it has bytes";
            return 0;
        }
        const Role role = roleOfNext();
        if (m_meaning.empty()) take(e, role);
        const Role inner =
            (role == Role::TopMap && (e.kind == Event::Map || e.kind == Event::MapStart)) ||
                    (role == Role::UriValue &&
                     (e.kind == Event::Array || e.kind == Event::ArrayStart))
                ? role
                : Role::Ignored;
        switch (e.kind) {
        case Event::Array:
        case Event::Map:
            if (e.value == 0) break;
            m_open.push_back({e.kind == Event::Array ? Open::Array : Open::Map, false, Event::Other,
                              e.kind == Event::Map ? 2 * e.value : e.value, 0, inner});
            continue;
        case Event::ArrayStart:
        case Event::MapStart:
            m_open.push_back({e.kind == Event::ArrayStart ? Open::Array : Open::Map, true,
                              Event::Other, 0, 0, inner});
            continue;
        case Event::BytesStart:
        case Event::TextStart:
            m_open.push_back({Open::Chunks, true,
                              e.kind == Event::TextStart ? Event::Text : Event::Bytes, 0, 0,
                              Role::Ignored});
            continue;
        case Event::Tag:
            m_open.push_back({Open::Tag, false, Event::Other, 0, 0, Role::Ignored});
            continue;
        default:
            break;
        }
        if (finished()) break;
    } while (true);
    return at;
}

} // namespace

bool OvPluginLoader::decodeMetaData(const unsigned char* data, std::size_t size,
                                    OvPluginMetaDataInfo& out, std::string& error) {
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
    Decoder decoder(out);
    const std::size_t read = decoder.read(cbor, cborSize, error);
    if (read == 0) return false;
    if (read != cborSize) {
        error = "the metadata record has " + std::to_string(cborSize - read) +
                " bytes after its CBOR map";
        return false;
    }
    if (!decoder.meaningError().empty()) {
        error = decoder.meaningError();
        return false;
    }
    if (!decoder.haveIid()) {
        error = "the metadata has no interface identifier (key 2)";
        return false;
    }
    if (!decoder.haveClass() || out.className.empty()) {
        error = "the metadata has no class name (key 3)";
        return false;
    }
    return true;
}

bool OvPluginLoader::checkMetaData(const OvPluginMetaDataInfo& m, std::string_view uri,
                                   std::string_view className, std::string& error) {
    if (m.majorVersion != ORVA_VERSION_MAJOR) {
        error = "the plugin was built for toolkit major version " + std::to_string(m.majorVersion) +
                ", expected " + std::to_string(ORVA_VERSION_MAJOR);
        return false;
    }
    if (m.minorVersion > ORVA_VERSION_MINOR) {
        error = "the plugin was built for toolkit " + std::to_string(m.majorVersion) + "." +
                std::to_string(m.minorVersion) + ", newer than this toolkit (" +
                std::to_string(ORVA_VERSION_MAJOR) + "." + std::to_string(ORVA_VERSION_MINOR) + ")";
        return false;
    }
    if (m.iid != OvTevExtensionInterface_iid) {
        error = "the plugin's interface identifier is \"" + m.iid +
                "\", expected \"" OvTevExtensionInterface_iid "\"";
        return false;
    }
    if (!className.empty() && m.className != className) {
        error = "the plugin's class name is \"" + m.className + "\", expected \"" +
                std::string(className) + "\"";
        return false;
    }
    if (!uri.empty() && std::find(m.uris.begin(), m.uris.end(), uri) == m.uris.end()) {
        error =
            "the plugin's metadata \"uri\" does not list the module \"" + std::string(uri) + "\"";
        return false;
    }
    return true;
}
