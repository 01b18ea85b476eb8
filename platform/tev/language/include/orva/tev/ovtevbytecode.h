#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The unit's bytecode: an accumulator machine with numbered registers. An instruction is one
// opcode byte and its operands, one byte each; after the prefix `Wide` every operand takes four
// bytes (little-endian). Jump distances count from the end of the jump instruction.
//
// Every instruction in opcode order with its operands, X(name, operands...). In the comments
// S, K, R and N stand for the operand of that kind (R1 and R2 for two registers), L for a lookup.
// clang-format off
#define OV_TEV_OPCODES(X)                                                                          \
    X(Ret)                  /* return the accumulator */                                           \
    X(LoadUndefined)        /* acc = undefined */                                                  \
    X(LoadNull)             /* acc = null */                                                       \
    X(LoadTrue)             /* acc = true */                                                       \
    X(LoadFalse)            /* acc = false */                                                      \
    X(LoadZero)             /* acc = 0 */                                                          \
    X(LoadInt, Signed)      /* acc = S */                                                          \
    X(LoadConst, Constant)  /* acc = constant K */                                                 \
    X(LoadReg, Register)    /* acc = R */                                                          \
    X(StoreReg, Register)   /* R = acc */                                                          \
    X(LoadId, Lookup)       /* acc = object of the id */                                           \
    X(LoadName, Lookup)     /* acc = property of the scope object or the context */                \
    X(LoadGlobal, Lookup)   /* acc = global object */                                              \
    X(LoadType, Lookup)     /* acc = type */                                                       \
    X(LoadAttached, Lookup) /* acc = attached object of the scope object */                        \
    X(GetMember, Lookup)    /* acc = acc.name */                                                   \
    X(GetAttached, Lookup)  /* acc = attached object of the object in acc */                       \
    X(GetEnum, Lookup)      /* acc = enumeration key of the type or global in acc */               \
    X(AsType, Lookup)       /* acc = acc if it is an object of the type, else null */              \
    X(GetIndex, Register)   /* acc = R[acc] */                                                     \
    X(CallMember, Lookup, Register, Count, Register) /* acc = R1.name(N arguments from R2 on) */  \
    X(CallName, Lookup, Count, Register) /* acc = name(N arguments from register R on) */          \
    X(NewArray, Count, Register)         /* acc = [N values from register R on] */                 \
    X(NewObject, Constant, Register)     /* acc = {keys of constant K: values from R on} */        \
    X(Add, Register)                     /* acc = R + acc, and so on for the binary operators */   \
    X(Subtract, Register)                                                                          \
    X(Multiply, Register)                                                                          \
    X(Divide, Register)                                                                            \
    X(Modulo, Register)                                                                            \
    X(Less, Register)                                                                              \
    X(Greater, Register)                                                                           \
    X(LessEqual, Register)                                                                         \
    X(GreaterEqual, Register)                                                                      \
    X(Equal, Register)                                                                             \
    X(NotEqual, Register)                                                                          \
    X(StrictEqual, Register)                                                                       \
    X(StrictNotEqual, Register)                                                                    \
    X(BitOr, Register)                                                                             \
    X(BitAnd, Register)                                                                            \
    X(BitXor, Register)                                                                            \
    X(Not)                  /* acc = !acc */                                                       \
    X(Negate)               /* acc = -acc */                                                       \
    X(ToNumber)             /* acc = +acc */                                                       \
    X(Jump, Signed)         /* by S */                                                             \
    X(JumpTrue, Signed)     /* by S when acc is true */                                            \
    X(JumpFalse, Signed)    /* by S when acc is false */                                           \
    X(JumpNotNullish, Signed) /* by S when acc is neither null nor undefined */                    \
    X(JumpNullish, Signed)  /* by S when acc is null or undefined; acc becomes undefined */        \
    X(Wide)                 /* prefix: four-byte operands for the next instruction */
// clang-format on

enum class OvTevOperand : uint8_t { None, Lookup, Constant, Register, Count, Signed };

#define OV_TEV_OP_ENUMERATOR(name, ...) name,
enum class OvTevOp : uint8_t { OV_TEV_OPCODES(OV_TEV_OP_ENUMERATOR) Count };
#undef OV_TEV_OP_ENUMERATOR

struct OvTevOpInfo {
    std::string_view name;
    OvTevOperand operands[4];
    int operandCount;
};

const OvTevOpInfo& ovTevOpInfo(OvTevOp op);

struct OvTevInstruction {
    OvTevOp op = OvTevOp::Ret;
    bool wide = false;
    int64_t operands[4] = {0, 0, 0, 0};
    uint32_t size = 0;
};

// Decodes the instruction at `offset`. False when it is truncated or not an instruction.
bool ovTevDecode(std::span<const uint8_t> code, size_t offset, OvTevInstruction& out);
