// Recognises functions that return a literal list of one-entry records whose values are
// computed apart, as the code emitter writes them: for entry i, its value's code, then
// `StoreReg r; NewObject K r; StoreReg r` with r the list's i-th register, and at the end
// `NewArray n first; Ret`.

#include <orva/tev/ovtevbytecode.h>
#include <orva/tev/ovtevinterpreter.h>

#include <set>

namespace {

struct Decoded {
    std::size_t offset;
    OvTevInstruction instruction;
};

bool is(const Decoded& d, OvTevOp op, std::int64_t operand) {
    return d.instruction.op == op && d.instruction.operands[0] == operand;
}

// Whether the code of [begin, end) is a value of its own: it reads only registers it stored,
// stores none below `lowest` (the entries made before it), and its jumps stay inside it.
bool selfContained(const std::vector<Decoded>& code, std::size_t begin, std::size_t end,
                   std::size_t endOffset, std::int64_t lowest, const OvTevUnit& unit) {
    std::set<std::int64_t> stored;
    auto reads = [&](std::int64_t first, std::int64_t count) {
        for (std::int64_t r = first; r < first + count; ++r)
            if (!stored.count(r)) return false;
        return true;
    };
    const std::size_t beginOffset = code[begin].offset;
    for (std::size_t k = begin; k < end; ++k) {
        const OvTevInstruction& i = code[k].instruction;
        const std::int64_t* o = i.operands;
        bool ok = true;
        switch (i.op) {
        case OvTevOp::Ret:
            return false;
        case OvTevOp::StoreReg:
            if (o[0] < lowest) return false;
            stored.insert(o[0]);
            break;
        case OvTevOp::LoadReg:
        case OvTevOp::GetIndex:
            ok = reads(o[0], 1);
            break;
        case OvTevOp::CallMember:
            ok = reads(o[1], 1) && reads(o[3], o[2]);
            break;
        case OvTevOp::CallName:
        case OvTevOp::NewArray:
            ok = reads(o[i.op == OvTevOp::CallName ? 2 : 1], o[i.op == OvTevOp::CallName ? 1 : 0]);
            break;
        case OvTevOp::NewObject:
            ok = reads(o[1], std::int64_t(unit.constants[std::size_t(o[0])].keys.size()));
            break;
        case OvTevOp::Jump:
        case OvTevOp::JumpTrue:
        case OvTevOp::JumpFalse:
        case OvTevOp::JumpNotNullish:
        case OvTevOp::JumpNullish: {
            const std::int64_t target = std::int64_t(code[k].offset + i.size) + o[0];
            ok = target >= std::int64_t(beginOffset) && target <= std::int64_t(endOffset);
            break;
        }
        default:
            if (i.op >= OvTevOp::Add && i.op <= OvTevOp::BitXor) ok = reads(o[0], 1);
            break;
        }
        if (!ok) return false;
    }
    return true;
}

} // namespace

std::vector<OvTevInterpreter::RecordListEntry>
OvTevInterpreter::recordListEntries(uint32_t index) const {
    if (!m_unitError.empty() || index >= m_unit.functions.size()) return {};
    const OvTevUnit::Function& function = m_unit.functions[index];
    const std::span<const uint8_t> code(m_unit.code.data() + function.codeOffset,
                                        function.codeSize);
    std::vector<Decoded> decoded;
    for (std::size_t at = 0; at < code.size();) {
        Decoded d{at, {}};
        if (!ovTevDecode(code, at, d.instruction)) return {};
        at += d.instruction.size;
        decoded.push_back(d);
    }
    if (decoded.size() < 6 || decoded.back().instruction.op != OvTevOp::Ret) return {};
    const std::size_t last = decoded.size() - 2; // the NewArray
    const OvTevInstruction& array = decoded[last].instruction;
    if (array.op != OvTevOp::NewArray || array.operands[0] <= 0) return {};
    const std::int64_t count = array.operands[0], first = array.operands[1];

    std::vector<RecordListEntry> entries;
    std::size_t k = 0;
    while (k < last && std::int64_t(entries.size()) < count) {
        const std::int64_t reg = first + std::int64_t(entries.size());
        // The entry's value ends at the first `StoreReg r; NewObject K r; StoreReg r` of one key.
        std::size_t j = k + 1;
        for (; j + 2 < last; ++j) {
            if (!is(decoded[j], OvTevOp::StoreReg, reg)) continue;
            const OvTevInstruction& object = decoded[j + 1].instruction;
            if (object.op != OvTevOp::NewObject || object.operands[1] != reg ||
                m_keys[std::size_t(object.operands[0])].size() != 1)
                continue;
            if (is(decoded[j + 2], OvTevOp::StoreReg, reg)) break;
        }
        if (j + 2 >= last || !selfContained(decoded, k, j, decoded[j].offset, reg, m_unit))
            return {};
        entries.push_back({uint32_t(decoded[k].offset), uint32_t(decoded[j].offset),
                           uint32_t(decoded[j + 1].instruction.operands[0])});
        k = j + 3;
    }
    if (std::int64_t(entries.size()) != count || k != last) return {};
    return entries;
}
