/*
 * Describes the bytecode operations and decodes single instructions from a byte sequence. The
 * table gives each operation's name and operand kinds, and ovTevDecode() uses it to know how many
 * operands to read and which are signed. A caller steps through code by adding the decoded size to
 * its offset.
 */
#include <orva/tev/ovtevbytecode.h>

namespace {

using O = OvTevOperand;

// Indexed by the operation's number, so the rows must keep the order of OvTevOp.
constexpr OvTevOpInfo infos[] = {
    {"Ret", {}, 0},
    {"LoadUndefined", {}, 0},
    {"LoadNull", {}, 0},
    {"LoadTrue", {}, 0},
    {"LoadFalse", {}, 0},
    {"LoadZero", {}, 0},
    {"LoadInt", {O::Signed}, 1},
    {"LoadConst", {O::Constant}, 1},
    {"LoadReg", {O::Register}, 1},
    {"StoreReg", {O::Register}, 1},
    {"LoadId", {O::Lookup}, 1},
    {"LoadName", {O::Lookup}, 1},
    {"LoadGlobal", {O::Lookup}, 1},
    {"LoadType", {O::Lookup}, 1},
    {"LoadAttached", {O::Lookup}, 1},
    {"GetMember", {O::Lookup}, 1},
    {"GetAttached", {O::Lookup}, 1},
    {"GetEnum", {O::Lookup}, 1},
    {"AsType", {O::Lookup}, 1},
    {"GetIndex", {O::Register}, 1},
    {"CallMember", {O::Lookup, O::Register, O::Count, O::Register}, 4},
    {"CallName", {O::Lookup, O::Count, O::Register}, 3},
    {"NewArray", {O::Count, O::Register}, 2},
    {"NewObject", {O::Constant, O::Register}, 2},
    {"Add", {O::Register}, 1},
    {"Subtract", {O::Register}, 1},
    {"Multiply", {O::Register}, 1},
    {"Divide", {O::Register}, 1},
    {"Modulo", {O::Register}, 1},
    {"Less", {O::Register}, 1},
    {"Greater", {O::Register}, 1},
    {"LessEqual", {O::Register}, 1},
    {"GreaterEqual", {O::Register}, 1},
    {"Equal", {O::Register}, 1},
    {"NotEqual", {O::Register}, 1},
    {"StrictEqual", {O::Register}, 1},
    {"StrictNotEqual", {O::Register}, 1},
    {"BitOr", {O::Register}, 1},
    {"BitAnd", {O::Register}, 1},
    {"BitXor", {O::Register}, 1},
    {"Not", {}, 0},
    {"Negate", {}, 0},
    {"ToNumber", {}, 0},
    {"Jump", {O::Signed}, 1},
    {"JumpTrue", {O::Signed}, 1},
    {"JumpFalse", {O::Signed}, 1},
    {"JumpNotNullish", {O::Signed}, 1},
    {"JumpNullish", {O::Signed}, 1},
    {"Wide", {}, 0},
};
// Catches a missing or extra row, but not two rows in the wrong order.
static_assert(std::size(infos) == size_t(OvTevOp::Count));

} // namespace

// A number outside the table gets the first row, "Ret", so the reference is valid for any value.
const OvTevOpInfo &ovTevOpInfo(OvTevOp op)
{
    return infos[size_t(op) < std::size(infos) ? size_t(op) : 0];
}

// Returns false at the end of the code, for an unknown operation and for a truncated instruction;
// `out` counts only when the result is true.
bool ovTevDecode(std::span<const uint8_t> code, size_t offset, OvTevInstruction &out)
{
    out = OvTevInstruction{};
    size_t at = offset;
    if (at >= code.size())
        return false;
    uint8_t byte = code[at++];
    if (byte == uint8_t(OvTevOp::Wide)) {
        out.wide = true;
        if (at >= code.size())
            return false;
        byte = code[at++];
    }
    // Wide is a prefix and may not follow itself.
    if (byte >= uint8_t(OvTevOp::Count) || byte == uint8_t(OvTevOp::Wide))
        return false;
    out.op = OvTevOp(byte);
    const OvTevOpInfo &info = ovTevOpInfo(out.op);
    const size_t width = out.wide ? 4 : 1;
    // `at` is at most code.size() here, so the subtraction cannot wrap. A wide CallMember needs 4
    // * 4 = 16 bytes after its operation byte, a narrow one 4.
    if (code.size() - at < width * size_t(info.operandCount))
        return false;
    for (int i = 0; i < info.operandCount; ++i) {
        if (out.wide) {
            const uint32_t v = uint32_t(code[at]) | uint32_t(code[at + 1]) << 8 | uint32_t(code[at + 2]) << 16
                | uint32_t(code[at + 3]) << 24;
            // Operands are little-endian. Signed ones are extended through int32_t: FE FF FF FF
            // becomes -2 for LoadInt but 4294967294 for LoadReg.
            out.operands[i] = info.operands[i] == OvTevOperand::Signed ? int64_t(int32_t(v)) : int64_t(v);
        } else {
            const uint8_t v = code[at];
            // In the narrow form the byte FE is -2 when signed, otherwise 254.
            out.operands[i] = info.operands[i] == OvTevOperand::Signed ? int64_t(int8_t(v)) : int64_t(v);
        }
        at += width;
    }
    // Includes the Wide prefix: LoadInt takes 2 bytes, or 6 when wide.
    out.size = uint32_t(at - offset);
    return true;
}
