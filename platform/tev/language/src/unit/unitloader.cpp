#include <orva/tev/ovtevunitformat.h>

#include <zlib.h>

#include <cstring>

namespace {

struct LoadError {
    std::string message;
};

class Reader {
public:
    Reader(std::span<const uint8_t> bytes, std::string where)
        : m_bytes(bytes), m_where(std::move(where)) {}

    size_t remaining() const { return m_bytes.size() - m_pos; }

    void need(size_t n) {
        if (remaining() < n) throw LoadError{"truncated " + m_where};
    }
    uint8_t u8() {
        need(1);
        return m_bytes[m_pos++];
    }
    uint32_t u32() {
        need(4);
        const uint8_t* p = m_bytes.data() + m_pos;
        m_pos += 4;
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    double f64() {
        need(8);
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= uint64_t(m_bytes[m_pos + size_t(i)]) << (8 * i);
        m_pos += 8;
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    std::span<const uint8_t> bytes(size_t n) {
        need(n);
        auto s = m_bytes.subspan(m_pos, n);
        m_pos += n;
        return s;
    }
    // A count of records of at least `recordSize` bytes each; refuses counts the data cannot hold.
    uint32_t count(size_t recordSize) {
        const uint32_t n = u32();
        if (recordSize && n > remaining() / recordSize)
            throw LoadError{"count out of range in " + m_where};
        return n;
    }
    void expectEnd() {
        if (remaining()) throw LoadError{"trailing bytes in " + m_where};
    }

private:
    std::span<const uint8_t> m_bytes;
    std::string m_where;
    size_t m_pos = 0;
};

std::span<const uint8_t> section(Reader& body, const char (&tag)[5], const std::string& name) {
    const auto tagBytes = body.bytes(4);
    if (std::memcmp(tagBytes.data(), tag, 4) != 0) throw LoadError{"missing " + name + " section"};
    const uint32_t size = body.u32();
    if (size > body.remaining()) throw LoadError{"truncated " + name + " section"};
    return body.bytes(size);
}

OvTevUnit readSections(std::span<const uint8_t> bytes) {
    OvTevUnit unit;
    Reader body(bytes.subspan(OvTevUnitHeaderSize), "unit");
    {
        Reader r(section(body, "STRS", "string"), "string section");
        unit.sourceName = r.u32();
        const uint32_t n = r.count(4);
        unit.strings.reserve(n);
        for (uint32_t i = 0; i < n; ++i) {
            const uint32_t length = r.u32();
            auto text = r.bytes(length);
            unit.strings.emplace_back(reinterpret_cast<const char*>(text.data()), text.size());
        }
        r.expectEnd();
    }
    {
        Reader r(section(body, "IMPT", "import"), "import section");
        const uint32_t n = r.count(12);
        for (uint32_t i = 0; i < n; ++i) {
            OvTevUnit::Import import;
            import.uri = r.u32();
            import.version = r.u32();
            import.alias = r.u32();
            unit.imports.push_back(import);
        }
        r.expectEnd();
    }
    {
        Reader r(section(body, "PRAG", "pragma"), "pragma section");
        const uint32_t n = r.count(8);
        for (uint32_t i = 0; i < n; ++i) {
            OvTevUnit::Pragma pragma;
            pragma.name = r.u32();
            pragma.value = r.u32();
            unit.pragmas.push_back(pragma);
        }
        r.expectEnd();
    }
    {
        Reader r(section(body, "CONS", "constant"), "constant section");
        const uint32_t n = r.count(1);
        for (uint32_t i = 0; i < n; ++i) {
            OvTevUnit::Constant constant;
            const uint8_t kind = r.u8();
            if (kind > uint8_t(OvTevUnit::ConstantKind::Keys))
                throw LoadError{"unknown constant kind " + std::to_string(kind)};
            constant.kind = OvTevUnit::ConstantKind(kind);
            switch (constant.kind) {
            case OvTevUnit::ConstantKind::Number:
                constant.number = r.f64();
                break;
            case OvTevUnit::ConstantKind::String:
                constant.string = r.u32();
                break;
            case OvTevUnit::ConstantKind::Keys: {
                const uint32_t keys = r.count(4);
                for (uint32_t k = 0; k < keys; ++k)
                    constant.keys.push_back(r.u32());
                break;
            }
            default:
                break;
            }
            unit.constants.push_back(std::move(constant));
        }
        r.expectEnd();
    }
    {
        Reader r(section(body, "OBJS", "object"), "object section");
        const uint32_t n = r.count(44);
        for (uint32_t i = 0; i < n; ++i) {
            OvTevUnit::Object object;
            object.type = r.u32();
            object.id = r.u32();
            object.parent = r.u32();
            object.onProperty = r.u32();
            object.flags = r.u32();
            object.line = r.u32();
            object.column = r.u32();
            const uint32_t assignments = r.count(22);
            for (uint32_t a = 0; a < assignments; ++a) {
                OvTevUnit::Assignment assignment;
                assignment.property = r.u32();
                const uint8_t target = r.u8();
                const uint8_t kind = r.u8();
                if (target > uint8_t(OvTevUnit::TargetKind::Attached) ||
                    kind > uint8_t(OvTevUnit::ValueKind::ObjectList))
                    throw LoadError{"unknown assignment kind"};
                assignment.target = OvTevUnit::TargetKind(target);
                assignment.kind = OvTevUnit::ValueKind(kind);
                assignment.value = r.u32();
                assignment.line = r.u32();
                assignment.column = r.u32();
                const uint32_t objects = r.count(4);
                for (uint32_t o = 0; o < objects; ++o)
                    assignment.objects.push_back(r.u32());
                object.assignments.push_back(std::move(assignment));
            }
            const uint32_t properties = r.count(20);
            for (uint32_t p = 0; p < properties; ++p) {
                OvTevUnit::Property property;
                property.name = r.u32();
                property.type = r.u32();
                property.flags = r.u32();
                property.line = r.u32();
                property.column = r.u32();
                object.properties.push_back(property);
            }
            const uint32_t children = r.count(4);
            for (uint32_t c = 0; c < children; ++c)
                object.children.push_back(r.u32());
            const uint32_t sources = r.count(4);
            for (uint32_t c = 0; c < sources; ++c)
                object.valueSources.push_back(r.u32());
            unit.objects.push_back(std::move(object));
        }
        r.expectEnd();
    }
    {
        Reader r(section(body, "FUNC", "function"), "function section");
        const uint32_t n = r.count(40);
        for (uint32_t i = 0; i < n; ++i) {
            OvTevUnit::Function f;
            f.name = r.u32();
            f.property = r.u32();
            f.object = r.u32();
            f.firstLookup = r.u32();
            f.lookupCount = r.u32();
            f.codeOffset = r.u32();
            f.codeSize = r.u32();
            f.registerCount = r.u32();
            f.line = r.u32();
            f.column = r.u32();
            unit.functions.push_back(f);
        }
        r.expectEnd();
    }
    {
        Reader r(section(body, "LOOK", "lookup"), "lookup section");
        const uint32_t n = r.count(13);
        for (uint32_t i = 0; i < n; ++i) {
            OvTevUnit::Lookup l;
            const auto kind = ovTevLookupKindFromByte(r.u8());
            if (!kind) throw LoadError{"unknown lookup kind in entry " + std::to_string(i)};
            l.kind = *kind;
            l.name = r.u32();
            l.function = r.u32();
            l.codeOffset = r.u32();
            unit.lookups.push_back(l);
        }
        r.expectEnd();
    }
    {
        Reader r(section(body, "CODE", "code"), "code section");
        const uint32_t size = r.u32();
        auto code = r.bytes(size);
        unit.code.assign(code.begin(), code.end());
        r.expectEnd();
    }
    body.expectEnd();
    return unit;
}

uint32_t header32(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}

} // namespace

bool ovTevLooksLikeUnit(std::span<const uint8_t> bytes) {
    return bytes.size() >= 8 && std::memcmp(bytes.data(), OvTevUnitMagic, 8) == 0;
}

OvTevLoadResult ovTevLoadUnit(std::span<const uint8_t> bytes) {
    OvTevLoadResult result;
    if (bytes.size() < OvTevUnitHeaderSize) {
        result.error = "truncated header";
        return result;
    }
    if (!ovTevLooksLikeUnit(bytes)) {
        result.error = "not a compiled unit (bad magic)";
        return result;
    }
    if (const uint32_t v = header32(bytes, 8); v != OvTevUnitFormatVersion) {
        result.error = "unsupported format version " + std::to_string(v);
        return result;
    }
    if (const uint32_t v = header32(bytes, 12); v != OvTevUnitToolkitVersion) {
        result.error = "unit built for another toolkit version";
        return result;
    }
    if (const uint32_t v = header32(bytes, 16); v != OvTevUnitLayoutVersion) {
        result.error = "unsupported layout version " + std::to_string(v);
        return result;
    }
    const uint32_t size = header32(bytes, 20);
    if (size != bytes.size()) {
        result.error = size > bytes.size() ? "truncated unit" : "size does not match the unit";
        return result;
    }
    const uint32_t stored = header32(bytes, 24);
    uLong digest = crc32(0L, bytes.data(), 24);
    const uint8_t zero[4] = {0, 0, 0, 0};
    digest = crc32(digest, zero, 4);
    digest = crc32(digest, bytes.data() + 28, uInt(bytes.size() - 28));
    if (uint32_t(digest) != stored) {
        result.error = "digest mismatch";
        return result;
    }
    try {
        OvTevUnit unit = readSections(bytes);
        if (auto fault = ovTevVerifyUnit(unit)) {
            result.error = *fault;
            return result;
        }
        result.unit = std::move(unit);
    } catch (const LoadError& error) {
        result.error = error.message;
    }
    return result;
}
