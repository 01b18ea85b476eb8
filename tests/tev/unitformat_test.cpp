#include "tevtestsupport.h"

#include <orva/tev/ovtevbytecode.h>
#include <orva/tev/ovtevdisassembler.h>

#include <zlib.h>

#include <cstring>
#include <functional>

// Declared outside the unnamed namespace, which would give the names internal linkage and keep
// them from matching the linked definitions. The array's bound is unknown here, so its size comes
// as a separate symbol.
extern const unsigned char ostrel_unit_Button[];
extern const std::size_t ostrel_unit_Button_size;

namespace {

OvTevUnit buttonUnit() {
    return compileDocument(readTestFile(std::string(TEV_TEST_DATA) + "/Button.tev"), "Button.tev");
}

void put32(std::vector<uint8_t>& bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// Stores the digest of damaged bytes, so that the checks behind it are reached.
void redigest(std::vector<uint8_t>& bytes) {
    put32(bytes, 24, 0);
    put32(bytes, 24, uint32_t(crc32(0L, bytes.data(), uInt(bytes.size()))));
}

} // namespace

TEST(TevUnitFormat, HeaderAndRoundTrip) {
    const OvTevUnit unit = buttonUnit();
    const std::vector<uint8_t> bytes = ovTevWriteUnit(unit);
    ASSERT_GE(bytes.size(), OvTevUnitHeaderSize);
    EXPECT_EQ(std::memcmp(bytes.data(), "ovxcdata", 8), 0);
    const uint8_t versions[] = {0x3d, 0, 0, 0, 0x02, 0x06, 0x06, 0x00};
    EXPECT_EQ(std::memcmp(bytes.data() + 8, versions, 8), 0);

    OvTevLoadResult loaded = ovTevLoadUnit(bytes);
    ASSERT_TRUE(loaded.unit) << loaded.error;
    EXPECT_EQ(ovTevDisassemble(*loaded.unit, {true}), ovTevDisassemble(unit, {true}));
    EXPECT_EQ(ovTevWriteUnit(*loaded.unit), bytes);
}

TEST(TevUnitFormat, UnitCompiledAtBuildTime) {
    // tevc's C++ output, linked into this test, holds the same unit.
    const std::span<const uint8_t> bytes(ostrel_unit_Button, ostrel_unit_Button_size);
    OvTevLoadResult loaded = ovTevLoadUnit(bytes);
    ASSERT_TRUE(loaded.unit) << loaded.error;
    EXPECT_EQ(loaded.unit->functions.size(), 20u);
    EXPECT_EQ(loaded.unit->lookups.size(), 134u);
    EXPECT_EQ(ovTevDisassemble(*loaded.unit, {true}), ovTevDisassemble(buttonUnit(), {true}));
}

TEST(TevUnitFormat, DamagedBytesAreRefusedWithAReason) {
    const std::vector<uint8_t> good = ovTevWriteUnit(buttonUnit());
    struct Damage {
        const char* reason;
        std::function<void(std::vector<uint8_t>&)> apply;
    };
    const Damage damages[] = {
        {"truncated header", [](auto& b) { b.resize(20); }},
        {"not a compiled unit (bad magic)", [](auto& b) { b[0] = 'X'; }},
        {"unsupported format version 62", [](auto& b) { b[8] = 0x3e; }},
        {"unit built for another toolkit version", [](auto& b) { b[13] = 0x07; }},
        {"unsupported layout version 2", [](auto& b) { b[16] = 2; }},
        {"truncated unit", [](auto& b) { b.pop_back(); }},
        {"size does not match the unit", [](auto& b) { b.push_back(0); }},
        {"digest mismatch", [](auto& b) { b[b.size() / 2] ^= 0x40; }},
        {"digest mismatch", [](auto& b) { b[24] ^= 1; }},
    };
    for (const Damage& d : damages) {
        std::vector<uint8_t> bytes = good;
        d.apply(bytes);
        OvTevLoadResult loaded = ovTevLoadUnit(bytes);
        EXPECT_FALSE(loaded.unit) << d.reason;
        EXPECT_EQ(loaded.error, d.reason);
    }
    // Every truncation is refused.
    for (size_t n = 0; n < good.size(); n += 13) {
        std::vector<uint8_t> bytes(good.begin(), good.begin() + long(n));
        EXPECT_FALSE(ovTevLoadUnit(bytes).unit) << n;
    }
}

TEST(TevUnitFormat, InconsistentUnitsAreRefusedEvenWithAGoodDigest) {
    struct Fault {
        const char* reason; // the start of the loader's message
        std::function<void(OvTevUnit&)> apply;
    };
    const Fault faults[] = {
        {"bad string index for object type", [](OvTevUnit& u) { u.objects[1].type = 9999; }},
        {"bad parent of object 2", [](OvTevUnit& u) { u.objects[2].parent = 5; }},
        {"bad object tree at object 0",
         [](OvTevUnit& u) {
             u.objects[0].assignments.back().objects[0] = 3;
             u.objects[0].assignments.back().value = 3;
         }},
        {"bad function of object 0", [](OvTevUnit& u) { u.objects[0].assignments[0].value = 11; }},
        {"bad lookup range of function 1", [](OvTevUnit& u) { u.functions[1].firstLookup = 7; }},
        {"bad code range of function 19", [](OvTevUnit& u) { u.functions[19].codeSize += 1; }},
        {"lookup 0 does not match its instruction",
         [](OvTevUnit& u) { u.lookups[0].kind = OvTevLookupKind::Name; }},
        {"lookup 71 does not match its instruction",
         [](OvTevUnit& u) { u.lookups[71].codeOffset = 3; }},
        {"bad register at", [](OvTevUnit& u) { u.functions[0].registerCount = 1; }},
        {"jump out of range", [](OvTevUnit& u) { u.code[u.functions[2].codeOffset + 3] = 0x7f; }},
        {"jump into an instruction",
         [](OvTevUnit& u) { u.code[u.functions[2].codeOffset + 3] = 1; }},
        {"jump out of range", [](OvTevUnit& u) { u.code[u.functions[2].codeOffset + 3] = 0xfe; }},
        {"malformed instruction", [](OvTevUnit& u) { u.code[u.functions[13].codeOffset] = 0xee; }},
        {"lookup of another function",
         [](OvTevUnit& u) { u.code[u.functions[11].codeOffset + 1] = 0; }},
        {"function 18 does not end in a return",
         [](OvTevUnit& u) {
             u.code[u.functions[18].codeOffset + u.functions[18].codeSize - 1] =
                 uint8_t(OvTevOp::Not);
         }},
        {"unit without a root object", [](OvTevUnit& u) { u.objects.clear(); }},
    };
    for (const Fault& f : faults) {
        OvTevUnit unit = buttonUnit();
        f.apply(unit);
        OvTevLoadResult loaded = ovTevLoadUnit(ovTevWriteUnit(unit));
        EXPECT_FALSE(loaded.unit) << f.reason;
        EXPECT_EQ(loaded.error.rfind(f.reason, 0), 0u)
            << "expected: " << f.reason << "\ngot: " << loaded.error;
    }
}

TEST(TevUnitFormat, BadFramingIsRefusedEvenWithAGoodDigest) {
    const std::vector<uint8_t> good = ovTevWriteUnit(buttonUnit());
    const size_t strings = OvTevUnitHeaderSize; // the first section: tag, size, source name, count
    struct Framing {
        const char* reason;
        size_t at;
        uint32_t value;
    };
    const Framing framings[] = {
        {"missing string section", strings, 0x53525453u ^ 0x20u},
        {"truncated string section", strings + 4, 0x7fffffffu},
        {"count out of range in string section", strings + 12, 0x10000000u},
        {"trailing bytes in string section", strings + 12, 0u},
    };
    for (const Framing& f : framings) {
        std::vector<uint8_t> bytes = good;
        put32(bytes, f.at, f.value);
        redigest(bytes);
        OvTevLoadResult loaded = ovTevLoadUnit(bytes);
        EXPECT_FALSE(loaded.unit) << f.reason;
        EXPECT_EQ(loaded.error, f.reason);
    }
}
