#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The unit's bytecode: an accumulator machine with numbered registers. An instruction is one
// opcode byte and its operands, one byte each; after the prefix `Wide` every operand takes four
// bytes (little-endian). Jump distances count from the end of the jump instruction.
//
// Operands: L a lookup entry, K a constant, R a register, N a count, S a signed value.
enum class OvTevOp : uint8_t {
    Ret,            //            return the accumulator
    LoadUndefined,  //            acc = undefined
    LoadNull,       //            acc = null
    LoadTrue,       //            acc = true
    LoadFalse,      //            acc = false
    LoadZero,       //            acc = 0
    LoadInt,        // S          acc = S
    LoadConst,      // K          acc = constant K
    LoadReg,        // R          acc = R
    StoreReg,       // R          R = acc
    LoadId,         // L          acc = object of the id
    LoadName,       // L          acc = property of the scope object or the context
    LoadGlobal,     // L          acc = global object
    LoadType,       // L          acc = type
    LoadAttached,   // L          acc = attached object of the scope object
    GetMember,      // L          acc = acc.name
    GetAttached,    // L          acc = attached object of the object in acc
    GetEnum,        // L          acc = enumeration key of the type or global in acc
    AsType,         // L          acc = acc if it is an object of the type, else null
    GetIndex,       // R          acc = R[acc]
    CallMember,     // L R N R    acc = R1.name(N arguments from register R2 on)
    CallName,       // L N R      acc = name(N arguments from register R on)
    NewArray,       // N R        acc = [N values from register R on]
    NewObject,      // K R        acc = {keys of constant K: values from register R on}
    Add,            // R          acc = R + acc, and so on for the binary operators
    Subtract,
    Multiply,
    Divide,
    Modulo,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    Equal,
    NotEqual,
    StrictEqual,
    StrictNotEqual,
    BitOr,
    BitAnd,
    BitXor,
    Not,            //            acc = !acc
    Negate,         //            acc = -acc
    ToNumber,       //            acc = +acc
    Jump,           // S
    JumpTrue,       // S          when acc is true
    JumpFalse,      // S          when acc is false
    JumpNotNullish, // S          when acc is neither null nor undefined
    JumpNullish,    // S          when acc is null or undefined; acc becomes undefined
    Wide,           //            prefix: four-byte operands for the next instruction
    Count
};

enum class OvTevOperand : uint8_t { None, Lookup, Constant, Register, Count, Signed };

struct OvTevOpInfo
{
    std::string_view name;
    OvTevOperand operands[4];
    int operandCount;
};

const OvTevOpInfo &ovTevOpInfo(OvTevOp op);

struct OvTevInstruction
{
    OvTevOp op = OvTevOp::Ret;
    bool wide = false;
    int64_t operands[4] = {0, 0, 0, 0};
    uint32_t size = 0;
};

// Decodes the instruction at `offset`. False when it is truncated or not an instruction.
bool ovTevDecode(std::span<const uint8_t> code, size_t offset, OvTevInstruction &out);
