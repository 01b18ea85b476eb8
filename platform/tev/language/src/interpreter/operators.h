#pragma once

#include <orva/tev/ovtevbytecode.h>
#include <orva/tev/ovtevvalue.h>

#include <span>
#include <string>
#include <string_view>

// `left op right` for the binary operators of the bytecode (Add ... BitXor).
OvTevValue ovTevBinary(OvTevOp op, const OvTevValue& left, const OvTevValue& right);

// Members and calls of the interpreter's own objects. False with `error` set for a call the
// object does not offer.
OvTevValue ovTevBuiltinMember(OvTevBuiltin builtin, std::string_view name);
bool ovTevCallBuiltin(OvTevBuiltin builtin, std::string_view name,
                      std::span<const OvTevValue> arguments, OvTevValue& out, std::string& error);
// Global functions (`isNaN(x)`); false with `error` set for an unknown one.
bool ovTevCallGlobalFunction(std::string_view name, std::span<const OvTevValue> arguments,
                             OvTevValue& out, std::string& error);
// `Math`, `Orva`, `NaN` and `Infinity`; false for other globals.
bool ovTevLoadBuiltinGlobal(std::string_view name, OvTevValue& out);
