// The loader's one-pass reading of a metadata record against a reading that loads the whole
// CBOR item with libcbor first and then looks at it: the same records accepted, with the same
// contents, and the same refused, for a table of encodings and for every one-byte change and
// every truncation of a good record.
#include <orva/tev/ovpluginloader.h>

#include <gtest/gtest.h>

#include <cbor.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Whether no definite array or map claims more items than there are bytes left: libcbor
// allocates such an item whole before reading its items.
bool lengthsArePlausible(const unsigned char* data, std::size_t size) {
    // The callbacks are plain C function pointers and cannot capture, so their state travels
    // through the context pointer.
    struct Scan {
        std::size_t remaining = 0;
        bool plausible = true;
    } scan;
    // Starting from the empty set means that the items of other kinds are stepped over without any
    // action.
    cbor_callbacks callbacks = cbor_empty_callbacks;
    callbacks.array_start = [](void* context, std::size_t count) {
        auto* s = static_cast<Scan*>(context);
        // An item takes at least one byte, so a count above the bytes left can never be met.
        if (count > s->remaining) s->plausible = false;
    };
    callbacks.map_start = [](void* context, std::size_t count) {
        auto* s = static_cast<Scan*>(context);
        // A pair takes at least two bytes: with 9 bytes left, 9 / 2 = 4 pairs are the most that
        // fit and a claim of 5 is refused. Dividing avoids the overflow that doubling a huge count
        // could cause.
        if (count > s->remaining / 2) s->plausible = false;
    };
    // The decoder takes one head at a time, so nested items are met in a flat walk with no
    // recursion.
    for (std::size_t at = 0; at < size && scan.plausible;) {
        scan.remaining = size - at;
        const cbor_decoder_result step =
            cbor_stream_decode(data + at, size - at, &callbacks, &scan);
        // Broken or cut input only ends the scan and does not count as implausible; refusing it is
        // left to the full load. The check for zero bytes read keeps the loop from standing still.
        if (step.status != CBOR_DECODER_FINISHED || step.read == 0) break;
        at += step.read;
    }
    return scan.plausible;
}

// The record's contents, or nothing if the reference refuses it.
std::optional<OvPluginMetaDataInfo> referenceDecode(const Bytes& record) {
    // Four plain bytes come before the CBOR, so a record needs a fifth to hold any item. A version
    // other than 1 is refused at once.
    if (record.size() < 5 || record[0] != 1) return std::nullopt;
    // Must come before cbor_load, which would try to allocate whatever a definite length claims.
    if (!lengthsArePlausible(record.data() + 4, record.size() - 4)) return std::nullopt;
    cbor_load_result result{};
    // The pointer releases the item tree on every return below. The small lambda is needed because
    // cbor_decref takes the address of a pointer, and it gets that of its own parameter.
    std::unique_ptr<cbor_item_t, void (*)(cbor_item_t*)> root(
        cbor_load(record.data() + 4, record.size() - 4, &result),
        [](cbor_item_t* item) { cbor_decref(&item); });
    // The item must use up the record: in the two_maps case the first map loads well, but the byte
    // left over refuses it.
    if (!root || result.error.code != CBOR_ERR_NONE || result.read != record.size() - 4 ||
        !cbor_isa_map(root.get()))
        return std::nullopt;
    // Accepts only a text in one piece; one sent in chunks is refused, as the handle and length
    // read here belong to the definite form.
    auto text = [](cbor_item_t* item, std::string& out) {
        if (!cbor_isa_string(item) || !cbor_string_is_definite(item)) return false;
        out.assign(reinterpret_cast<const char*>(cbor_string_handle(item)),
                   cbor_string_length(item));
        return true;
    };
    OvPluginMetaDataInfo info;
    info.version = record[0];
    info.majorVersion = record[1];
    info.minorVersion = record[2];
    info.requirements = record[3];
    // These flags serve twice: a key seen again is refused, and after the loop a missing one is
    // noticed.
    bool iid = false, className = false, uri = false;
    const cbor_pair* pairs = cbor_map_handle(root.get());
    for (std::size_t i = 0; i < cbor_map_size(root.get()); ++i) {
        cbor_item_t* key = pairs[i].key;
        cbor_item_t* value = pairs[i].value;
        std::string keyText;
        // The value is compared, not its encoding, so key 2 written in two bytes as 0x18 0x02
        // counts as well. A negative integer is of another type and falls through as an unknown
        // key.
        if (cbor_isa_uint(key) && cbor_get_int(key) == 2) {
            if (iid || !text(value, info.iid)) return std::nullopt;
            iid = true;
        } else if (cbor_isa_uint(key) && cbor_get_int(key) == 3) {
            if (className || !text(value, info.className)) return std::nullopt;
            className = true;
        } else if (text(key, keyText) && keyText == "uri") {
            // An empty array is fine, but an entry that is not a plain text refuses the whole
            // record. Keys matching none of the branches are ignored with their values.
            if (uri || !cbor_isa_array(value)) return std::nullopt;
            for (std::size_t n = 0; n < cbor_array_size(value); ++n) {
                // The new string is added first and filled in place; on failure the whole info is
                // dropped, so the empty entry never gets out.
                if (!text(cbor_array_handle(value)[n], info.uris.emplace_back()))
                    return std::nullopt;
            }
            uri = true;
        }
    }
    // The module list is optional, and without it uris stays empty. The class name must be present
    // and not empty, while the iid need only be present.
    if (!iid || !className || info.className.empty()) return std::nullopt;
    return info;
}

// Both readings agree on `record`; returns whether it was accepted.
bool agree(const Bytes& record, const std::string& label) {
    // Uses expectations throughout, since GoogleTest's fatal assertions work only in functions
    // that return nothing.
    OvPluginMetaDataInfo info;
    std::string error;
    const bool accepted = OvPluginLoader::decodeMetaData(record.data(), record.size(), info, error);
    const std::optional<OvPluginMetaDataInfo> reference = referenceDecode(record);
    // The loader's own message is added to the output, which shows why it refused a record that
    // the reference took.
    EXPECT_EQ(accepted, reference.has_value()) << label << ": " << error;
    if (accepted)
        EXPECT_TRUE(error.empty()) << label;
    else
        EXPECT_FALSE(error.empty()) << label;
    // Both must have accepted before the fields are compared; a disagreement has already been
    // reported, and the reference may be empty.
    if (accepted && reference) {
        EXPECT_EQ(info.version, reference->version) << label;
        EXPECT_EQ(info.majorVersion, reference->majorVersion) << label;
        EXPECT_EQ(info.minorVersion, reference->minorVersion) << label;
        EXPECT_EQ(info.requirements, reference->requirements) << label;
        EXPECT_EQ(info.iid, reference->iid) << label;
        EXPECT_EQ(info.className, reference->className) << label;
        EXPECT_EQ(info.uris, reference->uris) << label;
    }
    return accepted;
}

// The four plain bytes in the order the reference reads them: version 1, major 6, minor 6,
// requirements 2.
Bytes header() {
    return {1, 6, 6, 2};
}
// Builds the shortest CBOR head: lengths below 24 go into the first byte, so "uri" starts with
// 0x63, and the longer iid starts with 0x78 and 44. The length has one byte, so a text may have at
// most 255 characters.
Bytes text(const std::string& s) {
    Bytes b = s.size() < 24 ? Bytes{static_cast<unsigned char>(0x60 + s.size())}
                            : Bytes{0x78, static_cast<unsigned char>(s.size())};
    b.insert(b.end(), s.begin(), s.end());
    return b;
}
// The list of lists lets raw bytes in braces stand next to named pieces in one call.
Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

const Bytes iid = text("org.orva-project.OvTevExtensionInterface/1.0");
const Bytes className = text("SomePlugin");
const Bytes uriKey = text("uri");
const Bytes module = text("Some.Module");

// A definite map of the three keys, the module list an indefinite array.
Bytes goodRecord() {
    // The last 0xff closes the module array, not the map: 0xa3 has announced three pairs, so the
    // map needs no end mark.
    return cat({header(), {0xa3, 0x02}, iid, {0x03}, className, uriKey, {0x9f}, module, {0xff}});
}

// The record includes the four plain bytes in front, and accepted is the verdict expected of both
// readings.
struct EncodingCase {
    const char* name;
    Bytes record;
    bool accepted;
};

void PrintTo(const EncodingCase& c, std::ostream* out) {
    *out << c.name;
}

class MetaDataEncoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(MetaDataEncoding, ReadLikeAWholeItemLoad) {
    const EncodingCase& c = GetParam();
    // agree compares the two readings with each other, and this line compares them with the table,
    // so a mistake shared by both is still caught.
    EXPECT_EQ(agree(c.record, c.name), c.accepted);
}

// Defined after iid and className because constants in one file are initialised from top to
// bottom; placed above them it would be built from empty vectors. It holds two pairs without a map
// head, so each case supplies its own count.
const Bytes keys = cat({{0x02}, iid, {0x03}, className});

// Accepted cases show what must not matter: the width of lengths and keys, unknown keys of any
// type, a missing module list. Refused ones include damage under an ignored key, such as bad UTF-8
// under key 1, because a value that is skipped must still be well formed. When adding a pair to a
// definite map, raise its head too: 0xa3 holds keys and one more pair.
INSTANTIATE_TEST_SUITE_P(
    Records, MetaDataEncoding,
    testing::Values(
        EncodingCase{"definite_map", goodRecord(), true},
        EncodingCase{"indefinite_map",
                     cat({header(), {0xbf}, keys, uriKey, {0x81}, module, {0xff}}), true},
        EncodingCase{"wide_key_and_lengths",
                     cat({header(),
                          {0xb9, 0x00, 0x02, 0x18, 0x02},
                          iid,
                          {0x1a, 0, 0, 0, 3, 0x7a, 0, 0, 0, 1, 'C'}}),
                     true},
        EncodingCase{"other_keys_of_every_kind",
                     cat({header(),
                          {0xbf, 0x20, 0xf5, 0x01, 0xc1, 0x1a, 1, 2, 3, 4, 0xf9, 0x3c, 0x00},
                          {0x9f, 0xa0, 0x80, 0xff},
                          {0x5f, 0x41, 'a', 0xff},
                          {0x7f, 0x61, 'b', 0x60, 0xff},
                          {0xfb, 0, 0, 0, 0, 0, 0, 0, 0, 0xf6},
                          keys,
                          {0xa1, 0x00, 0x81, 0xf6},
                          {0xf7, 0xff}}),
                     true},
        EncodingCase{"nested_other_value",
                     cat({header(), {0xa3, 0x04, 0x9f, 0xbf, 0x01, 0x9f, 0xff, 0xff, 0xff}, keys}),
                     true},
        EncodingCase{"uri_key_in_chunks_is_another_key",
                     cat({header(), {0xa3}, keys, {0x7f, 0x61, 'u', 0x62, 'r', 'i', 0xff, 0x01}}),
                     true},
        EncodingCase{"empty_module_list", cat({header(), {0xa3}, keys, uriKey, {0x80}}), true},
        EncodingCase{"utf8_names",
                     cat({header(),
                          {0xa2, 0x02},
                          iid,
                          {0x03, 0x6a},
                          {'P', 0xc3, 0xa9, 0xe2, 0x82, 0xac, 0xf0, 0x9f, 0x98, 0x80}}),
                     true},
        EncodingCase{"no_class", cat({header(), {0xa1, 0x02}, iid}), false},
        EncodingCase{"empty_class", cat({header(), {0xa2, 0x02}, iid, {0x03, 0x60}}), false},
        EncodingCase{"class_in_chunks",
                     cat({header(), {0xa2, 0x02}, iid, {0x03, 0x7f, 0x61, 'C', 0xff}}), false},
        EncodingCase{"tagged_class", cat({header(), {0xa2, 0x02}, iid, {0x03, 0xc0}, className}),
                     false},
        EncodingCase{"iid_twice", cat({header(), {0xa3}, keys, {0x02}, iid}), false},
        EncodingCase{"uri_twice", cat({header(), {0xa4}, keys, uriKey, {0x80}, uriKey, {0x80}}),
                     false},
        EncodingCase{"tagged_module_list", cat({header(), {0xa3}, keys, uriKey, {0xc0, 0x80}}),
                     false},
        EncodingCase{"module_not_text",
                     cat({header(), {0xa3}, keys, uriKey, {0x82}, module, {0x01}}), false},
        EncodingCase{"module_in_chunks",
                     cat({header(), {0xa3}, keys, uriKey, {0x81, 0x7f, 0x61, 'M', 0xff}}), false},
        EncodingCase{"negative_key_two", cat({header(), {0xa3}, keys, {0x21}, className}), true},
        EncodingCase{"invalid_utf8_elsewhere",
                     cat({header(), {0xa3}, keys, {0x01, 0x62, 0xc0, 0x80}}), false},
        EncodingCase{"surrogate_in_text",
                     cat({header(), {0xa3}, keys, {0x01, 0x63, 0xed, 0xa0, 0x80}}), false},
        EncodingCase{"past_last_code_point",
                     cat({header(), {0xa3}, keys, {0x01, 0x64, 0xf4, 0x90, 0x80, 0x80}}), false},
        EncodingCase{"cut_sequence_in_a_chunk",
                     cat({header(), {0xa3}, keys, {0x01, 0x7f, 0x61, 0xc3, 0x61, 0xa9, 0xff}}),
                     false},
        EncodingCase{"byte_chunk_in_text",
                     cat({header(), {0xa3}, keys, {0x01, 0x7f, 0x41, 'a', 0xff}}), false},
        EncodingCase{"chunks_in_chunks",
                     cat({header(), {0xa3}, keys, {0x01, 0x5f, 0x5f, 0xff, 0xff}}), false},
        EncodingCase{"break_in_definite_array", cat({header(), {0xa3}, keys, {0x01, 0x81, 0xff}}),
                     false},
        EncodingCase{"key_without_value", cat({header(), {0xbf}, keys, {0x01, 0xff}}), false},
        EncodingCase{"break_after_tag", cat({header(), {0xbf}, keys, {0x01, 0xc1, 0xff}}), false},
        EncodingCase{"break_at_the_top", cat({header(), {0xff}}), false},
        EncodingCase{"reserved_head", cat({header(), {0xa3}, keys, {0x01, 0x1c}}), false},
        EncodingCase{"simple_value_in_a_byte", cat({header(), {0xa3}, keys, {0x01, 0xf8, 0x20}}),
                     false},
        EncodingCase{"huge_map_claim",
                     cat({header(),
                          {0xa3},
                          keys,
                          {0x01, 0xbb, 0x0f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}}),
                     false},
        EncodingCase{"huge_string_claim",
                     cat({header(),
                          {0xa3},
                          keys,
                          {0x01, 0x7b, 0x0f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}}),
                     false},
        EncodingCase{"two_maps", cat({goodRecord(), {0xa0}}), false},
        EncodingCase{"an_array", cat({header(), {0x82}, iid, className}), false}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

// Feeds both readings about 256 variants for each byte after the first four, plus a cut at each of
// those places.
TEST(MetaDataEncoding, EveryOneByteChangeAndTruncationOfAGoodRecord) {
    // Two shapes are swept because they take different paths: a definite map, and an indefinite
    // one with a chunked key, an indefinite array as its value and two modules.
    for (const Bytes& good : {goodRecord(), cat({header(),
                                                 {0xbf},
                                                 keys,
                                                 {0x7f, 0x61, 'a', 0xff, 0x9f, 0x40, 0xff},
                                                 uriKey,
                                                 {0x82},
                                                 module,
                                                 module,
                                                 {0xff}})}) {
        // If the unchanged record were refused, its variants would prove little, so the test stops
        // here.
        ASSERT_TRUE(agree(good, "unchanged"));
        int accepted = 0;
        for (std::size_t at = 4; at < good.size(); ++at) {
            for (int value = 0; value < 256; ++value) {
                // A fresh copy for each value, so changes do not pile up and at most one byte
                // differs from the good record.
                Bytes changed = good;
                changed[at] = static_cast<unsigned char>(value);
                accepted +=
                    agree(changed, "byte " + std::to_string(at) + " = " + std::to_string(value));
                // Stops at the first disagreement, whose label names the byte and value; going on
                // could bury it under thousands of similar messages.
                if (testing::Test::HasFailure()) return;
            }
            // Keeps the bytes before this position. The shortest cut has just the four plain bytes
            // and the longest lacks only the last one; both leave the item incomplete and must be
            // refused.
            const Bytes cut(good.begin(), good.begin() + at);
            EXPECT_FALSE(agree(cut, "cut at " + std::to_string(at)));
        }
        EXPECT_GT(accepted, 0); // changes inside the names keep the record readable
    }
}

} // namespace
