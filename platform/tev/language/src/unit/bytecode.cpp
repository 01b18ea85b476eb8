#include <orva/tev/ovtevbytecode.h>

#include <initializer_list>

namespace {

using enum OvTevOperand;

#define OV_TEV_OP_INFO(name, ...)                                                                  \
    {#name, {__VA_ARGS__}, int(std::initializer_list<OvTevOperand>{__VA_ARGS__}.size())},
constexpr OvTevOpInfo infos[] = {OV_TEV_OPCODES(OV_TEV_OP_INFO)};
#undef OV_TEV_OP_INFO

} // namespace

const OvTevOpInfo& ovTevOpInfo(OvTevOp op) {
    return infos[size_t(op) < std::size(infos) ? size_t(op) : 0];
}

bool ovTevDecode(std::span<const uint8_t> code, size_t offset, OvTevInstruction& out) {
    out = OvTevInstruction{};
    size_t at = offset;
    if (at >= code.size()) return false;
    uint8_t byte = code[at++];
    if (byte == uint8_t(OvTevOp::Wide)) {
        out.wide = true;
        if (at >= code.size()) return false;
        byte = code[at++];
    }
    if (byte >= uint8_t(OvTevOp::Count) || byte == uint8_t(OvTevOp::Wide)) return false;
    out.op = OvTevOp(byte);
    const OvTevOpInfo& info = ovTevOpInfo(out.op);
    const size_t width = out.wide ? 4 : 1;
    if (code.size() - at < width * size_t(info.operandCount)) return false;
    for (int i = 0; i < info.operandCount; ++i) {
        if (out.wide) {
            const uint32_t v = uint32_t(code[at]) | uint32_t(code[at + 1]) << 8 |
                               uint32_t(code[at + 2]) << 16 | uint32_t(code[at + 3]) << 24;
            out.operands[i] =
                info.operands[i] == OvTevOperand::Signed ? int64_t(int32_t(v)) : int64_t(v);
        } else {
            const uint8_t v = code[at];
            out.operands[i] =
                info.operands[i] == OvTevOperand::Signed ? int64_t(int8_t(v)) : int64_t(v);
        }
        at += width;
    }
    out.size = uint32_t(at - offset);
    return true;
}
