// A plugin library with a chosen metadata record, built once per case (FAKE_CASE_<name>).
// Its orva_plugin_instance leaves a mark in the environment, so that a test can tell whether
// a loader called it.
#include <orva/core/ovobject.h>
#include <orva/tev/ovpluginmetadata.h>

#include <cstdlib>

// C linkage keeps the plain function name for a lookup by string, and default visibility exports
// it even if the library is built with hidden symbols.
#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {

#define MAGIC 'O', 'V', 'M', 'E', 'T', 'A', 'D', 'A', 'T', 'A', ' ', '!'
#define IID                                                                                        \
    0x78, 44, 'o', 'r', 'g', '.', 'o', 'r', 'v', 'a', '-', 'p', 'r', 'o', 'j', 'e', 'c', 't', '.', \
        'O', 'v', 'T', 'e', 'v', 'E', 'x', 't', 'e', 'n', 's', 'i', 'o', 'n', 'I', 'n', 't', 'e',  \
        'r', 'f', 'a', 'c', 'e', '/', '1', '.', '0'
// The key 3, then a text whose head carries its length: 0x60 plus 10 for the ten characters of
// FakePlugin.
#define CLASS 0x03, 0x6a, 'F', 'a', 'k', 'e', 'P', 'l', 'u', 'g', 'i', 'n'
#define URI_KEY 0x63, 'u', 'r', 'i'
// The head 0x6b fixes the text at 11 characters, so an argument must have exactly that many.
// Fake.Module has 11, and the name in the other_uri case is cut to Other.Modul to fit.
#define URI(...) URI_KEY, 0x81, 0x6b, __VA_ARGS__
#define FAKE_URI URI('F', 'a', 'k', 'e', '.', 'M', 'o', 'd', 'u', 'l', 'e')

__attribute__((used)) const unsigned char record[] = {
#if defined(FAKE_CASE_good)
    MAGIC, 1,   6,     6,        2,   0xbf,
    0x02,  IID, CLASS, FAKE_URI, 0xff
#elif defined(FAKE_CASE_bad_version)
    MAGIC, 2,   6,     6,        2,   0xbf,
    0x02,  IID, CLASS, FAKE_URI, 0xff
#elif defined(FAKE_CASE_bad_major)
    MAGIC, 1,   5,     15,       2,   0xbf,
    0x02,  IID, CLASS, FAKE_URI, 0xff
#elif defined(FAKE_CASE_newer_minor)
    MAGIC, 1,   6,     7,        2,   0xbf,
    0x02,  IID, CLASS, FAKE_URI, 0xff
#elif defined(FAKE_CASE_bad_iid)
    MAGIC, 1,   6,   6,   2,     0xbf,     0x02, 0x64,
    'o',   'r', 'v', 'a', CLASS, FAKE_URI, 0xff
#elif defined(FAKE_CASE_iid_not_text)
    MAGIC, 1,    6,     6,        2,   0xbf,
    0x02,  0x05, CLASS, FAKE_URI, 0xff
#elif defined(FAKE_CASE_no_class)
    MAGIC, 1,   6,        6,   2, 0xbf,
    0x02,  IID, FAKE_URI, 0xff
#elif defined(FAKE_CASE_other_uri)
    MAGIC, 1,    6,   6,     2,
    0xbf,  0x02, IID, CLASS, URI('O', 't', 'h', 'e', 'r', '.', 'M', 'o', 'd', 'u', 'l'),
    0xff
#elif defined(FAKE_CASE_uri_not_array)
    MAGIC, 1,     6,       6,    2,   0xbf, 0x02,
    IID,   CLASS, URI_KEY, 0x01, 0xff
#elif defined(FAKE_CASE_huge_array)
    MAGIC, 1,    6,    6,    2,    0xbf, 0x02, IID,  CLASS, URI_KEY, 0x9b,
    0x0f,  0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff
#elif defined(FAKE_CASE_truncated)
    MAGIC, 1,   6,     6,       2, 0xbf,
    0x02,  IID, CLASS, FAKE_URI
#elif defined(FAKE_CASE_trailing)
    MAGIC, 1,     6,        6,    2,   0xbf, 0x02,
    IID,   CLASS, FAKE_URI, 0xff, 0x00
#elif defined(FAKE_CASE_not_a_map)
    MAGIC, 1,    6,   6,
    2,     0x81, 0x02
#elif defined(FAKE_CASE_short)
    MAGIC, 1, 6
#elif defined(FAKE_CASE_no_magic)
    'N', 'O', 'T', 'M', 'E',  'T',  'A', 'D',   'A',      'T', 'A', '!',
    1,   6,   6,   2,   0xbf, 0x02, IID, CLASS, FAKE_URI, 0xff
#elif defined(FAKE_CASE_no_query)
    0
#else
#error "unknown FAKE_CASE"
#endif
};

} // namespace

#if !defined(FAKE_CASE_no_query)
EXPORT OvPluginMetaDataSpan orva_plugin_query_metadata_v2() {
    constexpr std::size_t magic = OvPluginMetaData::MagicSize;
    return {record + magic, sizeof record - magic};
}
#endif

EXPORT OvObject* orva_plugin_instance() {
    setenv("OSTREL_FAKE_INSTANCE_CALLED", "1", 1);
    return new OvObject;
}
