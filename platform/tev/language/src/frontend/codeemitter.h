#pragma once

#include <orva/tev/ovtevast.h>
#include <orva/tev/ovtevunit.h>

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// Interns the unit's strings and constants, so that equal values share one entry.
class ConstantPool {
public:
    explicit ConstantPool(OvTevUnit& unit) : m_unit(unit) {}
    uint32_t text(const std::string& text); // an index into the unit's strings
    uint32_t number(double value);
    uint32_t string(const std::string& text);
    uint32_t keys(const std::vector<std::string>& keys);
    uint32_t literal(const OvTevAst::Expr& constant); // for OvTevAst::isConstantExpression

private:
    OvTevUnit& m_unit;
    std::unordered_map<std::string, uint32_t> m_texts;
    std::map<uint64_t, uint32_t> m_numbers;
    std::map<std::string, uint32_t> m_strings;
    std::map<std::vector<uint32_t>, uint32_t> m_keys;
    std::optional<uint32_t> m_true, m_false, m_null;
};

struct CodeError {
    OvTevSourceLocation location;
    std::string message;
};

// Emits the bytecode of one binding function at the end of the unit's code, sets the function's
// code range and register count and the code offsets of its lookups.
std::optional<CodeError> emitFunctionCode(OvTevUnit& unit, ConstantPool& pool,
                                          const OvTevAst::Expr& expr,
                                          OvTevUnit::Function& function);
