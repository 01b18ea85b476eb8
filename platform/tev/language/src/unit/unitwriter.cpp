#include <orva/tev/ovtevunitformat.h>

#include <zlib.h>

#include <cstring>

namespace {

class Writer {
public:
    std::vector<uint8_t> bytes;

    void u8(uint8_t v) { bytes.push_back(v); }
    void u32(uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(uint8_t(v >> (8 * i)));
    }
    void f64(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 8; ++i)
            bytes.push_back(uint8_t(bits >> (8 * i)));
    }
    void patch32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + size_t(i)] = uint8_t(v >> (8 * i));
    }

    // A section: its tag, then its size, then what `body` writes.
    template <typename F> void section(const char (&tag)[5], F&& body) {
        bytes.insert(bytes.end(), tag, tag + 4);
        const size_t sizeAt = bytes.size();
        u32(0);
        body();
        patch32(sizeAt, uint32_t(bytes.size() - sizeAt - 4));
    }
};

} // namespace

std::vector<uint8_t> ovTevWriteUnit(const OvTevUnit& unit) {
    Writer w;
    for (char c : OvTevUnitMagic)
        w.u8(uint8_t(c));
    w.u32(OvTevUnitFormatVersion);
    w.u32(OvTevUnitToolkitVersion);
    w.u32(OvTevUnitLayoutVersion);
    w.u32(0); // total size
    w.u32(0); // digest
    w.u32(0); // reserved

    w.section("STRS", [&] {
        w.u32(unit.sourceName);
        w.u32(uint32_t(unit.strings.size()));
        for (const std::string& s : unit.strings) {
            w.u32(uint32_t(s.size()));
            w.bytes.insert(w.bytes.end(), s.begin(), s.end());
        }
    });
    w.section("IMPT", [&] {
        w.u32(uint32_t(unit.imports.size()));
        for (const auto& import : unit.imports) {
            w.u32(import.uri);
            w.u32(import.version);
            w.u32(import.alias);
        }
    });
    w.section("PRAG", [&] {
        w.u32(uint32_t(unit.pragmas.size()));
        for (const auto& pragma : unit.pragmas) {
            w.u32(pragma.name);
            w.u32(pragma.value);
        }
    });
    w.section("CONS", [&] {
        w.u32(uint32_t(unit.constants.size()));
        for (const auto& constant : unit.constants) {
            w.u8(uint8_t(constant.kind));
            switch (constant.kind) {
            case OvTevUnit::ConstantKind::Number:
                w.f64(constant.number);
                break;
            case OvTevUnit::ConstantKind::String:
                w.u32(constant.string);
                break;
            case OvTevUnit::ConstantKind::Keys:
                w.u32(uint32_t(constant.keys.size()));
                for (uint32_t key : constant.keys)
                    w.u32(key);
                break;
            default:
                break;
            }
        }
    });
    w.section("OBJS", [&] {
        w.u32(uint32_t(unit.objects.size()));
        for (const auto& object : unit.objects) {
            for (uint32_t v : {object.type, object.id, object.parent, object.onProperty,
                               object.flags, object.line, object.column})
                w.u32(v);
            w.u32(uint32_t(object.assignments.size()));
            for (const auto& a : object.assignments) {
                w.u32(a.property);
                w.u8(uint8_t(a.target));
                w.u8(uint8_t(a.kind));
                w.u32(a.value);
                w.u32(a.line);
                w.u32(a.column);
                w.u32(uint32_t(a.objects.size()));
                for (uint32_t o : a.objects)
                    w.u32(o);
            }
            w.u32(uint32_t(object.properties.size()));
            for (const auto& p : object.properties) {
                for (uint32_t v : {p.name, p.type, p.flags, p.line, p.column})
                    w.u32(v);
            }
            w.u32(uint32_t(object.children.size()));
            for (uint32_t c : object.children)
                w.u32(c);
            w.u32(uint32_t(object.valueSources.size()));
            for (uint32_t c : object.valueSources)
                w.u32(c);
        }
    });
    w.section("FUNC", [&] {
        w.u32(uint32_t(unit.functions.size()));
        for (const auto& f : unit.functions) {
            for (uint32_t v : {f.name, f.property, f.object, f.firstLookup, f.lookupCount,
                               f.codeOffset, f.codeSize, f.registerCount, f.line, f.column})
                w.u32(v);
        }
    });
    w.section("LOOK", [&] {
        w.u32(uint32_t(unit.lookups.size()));
        for (const auto& l : unit.lookups) {
            w.u8(uint8_t(l.kind));
            w.u32(l.name);
            w.u32(l.function);
            w.u32(l.codeOffset);
        }
    });
    w.section("CODE", [&] {
        w.u32(uint32_t(unit.code.size()));
        w.bytes.insert(w.bytes.end(), unit.code.begin(), unit.code.end());
    });

    w.patch32(20, uint32_t(w.bytes.size()));
    const uLong digest = crc32(0L, w.bytes.data(), uInt(w.bytes.size()));
    w.patch32(24, uint32_t(digest));
    return std::move(w.bytes);
}
