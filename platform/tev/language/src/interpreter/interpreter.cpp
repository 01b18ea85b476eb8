#include <orva/tev/ovtevbytecode.h>
#include <orva/tev/ovtevinterpreter.h>
#include <orva/tev/ovtevnumbers.h>
#include <orva/tev/ovtevtext.h>
#include <orva/tev/ovtevunitformat.h>

#include "operators.h"

#include <cmath>
#include <limits>
#include <memory>
#include <new>

OvTevInterpreter::OvTevInterpreter(const OvTevUnit& unit) : m_unit(unit) {
    if (auto fault = ovTevVerifyUnit(unit)) {
        m_unitError = "invalid unit: " + *fault;
        return;
    }
    m_constants.resize(unit.constants.size());
    m_keys.resize(unit.constants.size());
    for (size_t i = 0; i < unit.constants.size(); ++i) {
        const OvTevUnit::Constant& c = unit.constants[i];
        switch (c.kind) {
        case OvTevUnit::ConstantKind::Number:
            m_constants[i] = OvTevValue(c.number);
            break;
        case OvTevUnit::ConstantKind::String:
            m_constants[i] = OvTevValue(ovTevUtf16(unit.string(c.string)));
            break;
        case OvTevUnit::ConstantKind::True:
            m_constants[i] = OvTevValue(true);
            break;
        case OvTevUnit::ConstantKind::False:
            m_constants[i] = OvTevValue(false);
            break;
        case OvTevUnit::ConstantKind::Null:
            m_constants[i] = OvTevValue::null();
            break;
        case OvTevUnit::ConstantKind::Keys:
            for (uint32_t key : c.keys)
                m_keys[i].push_back(ovTevUtf16(unit.string(key)));
            break;
        }
    }
    for (uint32_t i = 0; i < unit.lookups.size(); ++i) {
        const OvTevUnit::Lookup& l = unit.lookups[i];
        m_sites.push_back({i, l.kind, unit.string(l.name), l.function});
        const std::string_view name = unit.string(l.name);
        m_siteFolds.push_back(name == "max" ? Fold::Max : name == "min" ? Fold::Min : Fold::None);
        m_siteNames.push_back(ovTevUtf16(unit.string(l.name)));
    }
}

namespace {

std::string typeErrorOfNullish(const OvTevValue& v, std::string_view name) {
    return "TypeError: Cannot read property '" + std::string(name) + "' of " +
           (v.isNull() ? "null" : "undefined");
}

bool memberOfValue(const OvTevValue& owner, std::string_view name, std::u16string_view name16,
                   OvTevValue& out) {
    using T = OvTevValue::Type;
    out = OvTevValue();
    switch (owner.type()) {
    case T::String:
        if (name == "length") out = OvTevValue(double(owner.string().size()));
        return true;
    case T::List:
        if (name == "length") out = OvTevValue(double(owner.list().size()));
        return true;
    case T::Record:
        for (const auto& [key, value] : owner.record()) {
            if (key == name16) {
                out = value;
                break;
            }
        }
        return true;
    case T::Opaque:
        if (!owner.opaque().member(name, out)) out = OvTevValue();
        return true;
    case T::Builtin:
        out = ovTevBuiltinMember(owner.builtin(), name);
        return true;
    default:
        return true; // numbers, booleans, URLs and types have no members here
    }
}

[[gnu::always_inline]] inline uint32_t readUnsigned(const uint8_t* code, size_t& pc, bool wide) {
    if (!wide) return code[pc++];
    const uint32_t v = uint32_t(code[pc]) | uint32_t(code[pc + 1]) << 8 |
                       uint32_t(code[pc + 2]) << 16 | uint32_t(code[pc + 3]) << 24;
    pc += 4;
    return v;
}

// The registers of one run: on the stack for the usual small functions, and only as many as the
// function uses are made and destroyed.
class RegisterFile {
public:
    explicit RegisterFile(uint32_t count) : m_count(count) {
        if (count > localCount)
            m_heap = std::make_unique<OvTevValue[]>(count);
        else
            std::uninitialized_default_construct_n(local(), count);
    }
    ~RegisterFile() {
        if (!m_heap) std::destroy_n(local(), m_count);
    }
    RegisterFile(const RegisterFile&) = delete;
    RegisterFile& operator=(const RegisterFile&) = delete;
    OvTevValue* values() { return m_heap ? m_heap.get() : local(); }

private:
    static constexpr uint32_t localCount = 16;
    OvTevValue* local() { return std::launder(reinterpret_cast<OvTevValue*>(m_local)); }
    alignas(OvTevValue) unsigned char m_local[localCount * sizeof(OvTevValue)];
    std::unique_ptr<OvTevValue[]> m_heap;
    uint32_t m_count;
};

// The elements of a list or record are the registers the code stored them in for it alone:
// they are taken, not copied, and the register is left undefined.
OvTevValue take(OvTevValue& reg) {
    OvTevValue value = std::move(reg);
    reg = OvTevValue();
    return value;
}

// `Math.max` or `Math.min` of numbers only, folded as ovTevCallBuiltin folds them: from the
// left, starting at the identity. False for arguments of other types.
bool foldNumbers(OvTevInterpreter::Fold fold, std::span<const OvTevValue> arguments,
                 OvTevValue& out) {
    const bool max = fold == OvTevInterpreter::Fold::Max;
    double result =
        max ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    for (const OvTevValue& v : arguments) {
        if (!v.isNumber()) return false;
        result = max ? ovTevMax(result, v.number()) : ovTevMin(result, v.number());
    }
    out = OvTevValue(result);
    return true;
}

// Whether the instruction replaces the accumulator without reading it first.
bool setsAccumulatorUnread(OvTevOp op) {
    switch (op) {
    case OvTevOp::LoadUndefined:
    case OvTevOp::LoadNull:
    case OvTevOp::LoadTrue:
    case OvTevOp::LoadFalse:
    case OvTevOp::LoadZero:
    case OvTevOp::LoadInt:
    case OvTevOp::LoadConst:
    case OvTevOp::LoadReg:
    case OvTevOp::LoadId:
    case OvTevOp::LoadName:
    case OvTevOp::LoadGlobal:
    case OvTevOp::LoadType:
    case OvTevOp::LoadAttached:
    case OvTevOp::NewArray:
    case OvTevOp::NewObject:
        return true;
    default:
        return false;
    }
}

} // namespace

OvTevEvaluation OvTevInterpreter::evaluate(uint32_t index, OvTevResolver& resolver) const {
    return run<false>(index, resolver, 0, 0);
}

OvTevEvaluation OvTevInterpreter::evaluate(uint32_t function, const RecordListEntry& entry,
                                           OvTevResolver& resolver) const {
    return run<true>(function, resolver, entry.start, entry.end);
}

OvTevValue OvTevInterpreter::record(uint32_t keys, OvTevValue* values) const {
    OvTevValue::Record record;
    const auto& names = m_keys[keys];
    record.reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        // A key written twice keeps its first place and its last value.
        bool replaced = false;
        for (auto& entry : record) {
            if (entry.first == names[i]) {
                entry.second = take(values[i]);
                replaced = true;
            }
        }
        if (!replaced) record.emplace_back(names[i], take(values[i]));
    }
    return OvTevValue(std::move(record));
}

OvTevValue OvTevInterpreter::recordList(std::span<const RecordListEntry> entries,
                                        std::span<OvTevValue> values) const {
    OvTevValue::List list;
    list.reserve(entries.size());
    for (size_t i = 0; i < entries.size() && i < values.size(); ++i)
        list.push_back(record(entries[i].keys, &values[i]));
    return OvTevValue(std::move(list));
}

// Runs the function's code from `start` until a return, or (Ranged) until the code reaches
// `stop`; then the accumulator is the result.
template <bool Ranged>
OvTevEvaluation OvTevInterpreter::run(uint32_t index, OvTevResolver& resolver, std::size_t start,
                                      std::size_t stop) const {
    OvTevEvaluation result;
    if (!m_unitError.empty()) {
        result.error = m_unitError;
        return result;
    }
    if (index >= m_unit.functions.size()) {
        result.error = "no function " + std::to_string(index) + " in the unit";
        return result;
    }
    const OvTevUnit::Function& function = m_unit.functions[index];
    const uint8_t* code = m_unit.code.data() + function.codeOffset;

    RegisterFile registerFile(function.registerCount);
    OvTevValue* regs = registerFile.values();

    // The accumulator is the result's value: what the code leaves in it is returned as it is.
    OvTevValue& acc = result.value;
    std::string error;
    size_t pc = start;
    bool wide = false;
    auto unsignedOperand = [&]() __attribute__((always_inline))->uint32_t {
        return readUnsigned(code, pc, wide);
    };
    auto signedOperand = [&]() __attribute__((always_inline))->int32_t {
        return wide ? int32_t(readUnsigned(code, pc, true)) : int8_t(code[pc++]);
    };
    auto fail = [&](std::string message) {
        result.ok = false;
        acc = OvTevValue();
        result.error = std::move(message);
        result.offset = uint32_t(pc);
        return result;
    };

    for (;;) {
        if (Ranged && pc == stop) {
            result.ok = true;
            return result;
        }
        uint8_t byte = code[pc++];
        wide = byte == uint8_t(OvTevOp::Wide);
        if (wide) byte = code[pc++];
        const OvTevOp op = OvTevOp(byte);
        switch (op) {
        case OvTevOp::Ret:
            result.ok = true;
            return result;
        case OvTevOp::LoadUndefined:
            acc = OvTevValue();
            break;
        case OvTevOp::LoadNull:
            acc = OvTevValue::null();
            break;
        case OvTevOp::LoadTrue:
            acc = OvTevValue(true);
            break;
        case OvTevOp::LoadFalse:
            acc = OvTevValue(false);
            break;
        case OvTevOp::LoadZero:
            acc = OvTevValue(0.0);
            break;
        case OvTevOp::LoadInt:
            acc = OvTevValue(double(signedOperand()));
            break;
        case OvTevOp::LoadConst:
            acc = m_constants[unsignedOperand()];
            break;
        case OvTevOp::LoadReg:
            acc = regs[unsignedOperand()];
            break;
        case OvTevOp::StoreReg: {
            OvTevValue& reg = regs[unsignedOperand()];
            // A function never ends in a store, so an instruction follows.
            const uint8_t next = code[pc] == uint8_t(OvTevOp::Wide) ? code[pc + 1] : code[pc];
            // Plain bytes are copied: only a value with storage of its own is worth moving.
            if (acc.ownsStorage() && setsAccumulatorUnread(OvTevOp(next)))
                reg = take(acc);
            else
                reg = acc;
            break;
        }
        // The usual loads go straight into the accumulator, which they replace.
        case OvTevOp::LoadId: {
            const OvTevLookupSite& id = m_sites[unsignedOperand()];
            // The usual use of an id, a member of it (`control.enabled`), read at once.
            if ((!Ranged || pc != stop) && code[pc] == uint8_t(OvTevOp::GetMember)) {
                bool memberRead = false;
                const bool ok =
                    resolver.loadIdMember(id, m_sites[code[pc + 1]], acc, memberRead, error);
                if (memberRead) pc += 2; // else the member is read on its own, of a null id
                if (!ok) return fail(std::move(error));
                break;
            }
            if (!resolver.loadId(id, acc, error)) return fail(std::move(error));
            break;
        }
        case OvTevOp::LoadName:
            if (!resolver.loadName(m_sites[unsignedOperand()], acc, error))
                return fail(std::move(error));
            break;
        case OvTevOp::LoadType:
        case OvTevOp::LoadAttached:
        case OvTevOp::LoadGlobal: {
            const OvTevLookupSite& site = m_sites[unsignedOperand()];
            OvTevValue out;
            bool ok = true;
            if (op == OvTevOp::LoadType)
                ok = resolver.loadType(site, out, error);
            else if (op == OvTevOp::LoadAttached)
                ok = resolver.loadAttached(site, nullptr, out, error);
            else if (!ovTevLoadBuiltinGlobal(site.name, out))
                ok = resolver.loadGlobal(site, out, error);
            if (!ok) return fail(std::move(error));
            acc = std::move(out);
            break;
        }
        case OvTevOp::GetMember: {
            const uint32_t lookup = unsignedOperand();
            const OvTevLookupSite& site = m_sites[lookup];
            if (acc.isObject()) {
                // The owner is passed by value: the member may replace it in the accumulator.
                if (!resolver.getMember(site, acc.object(), acc, error))
                    return fail(std::move(error));
                break;
            }
            OvTevValue out;
            if (acc.isNullish()) {
                return fail(typeErrorOfNullish(acc, site.name));
            } else {
                memberOfValue(acc, site.name, m_siteNames[lookup], out);
            }
            acc = std::move(out);
            break;
        }
        case OvTevOp::GetAttached: {
            const OvTevLookupSite& site = m_sites[unsignedOperand()];
            if (!acc.isObject())
                return fail(acc.isNullish() ? typeErrorOfNullish(acc, site.name)
                                            : "TypeError: " + std::string(site.name) +
                                                  " cannot be attached to a value");
            const OvTevObjectRef owner = acc.object();
            OvTevValue out;
            if (!resolver.loadAttached(site, &owner, out, error)) return fail(std::move(error));
            acc = std::move(out);
            break;
        }
        case OvTevOp::GetEnum: {
            const OvTevLookupSite& site = m_sites[unsignedOperand()];
            OvTevValue out;
            if (acc.isNullish()) return fail(typeErrorOfNullish(acc, site.name));
            if (acc.type() == OvTevValue::Type::Builtin && acc.builtin() == OvTevBuiltin::Math) {
                out = ovTevBuiltinMember(OvTevBuiltin::Math, site.name);
            } else if (!resolver.getEnum(site, acc, out, error)) {
                return fail(std::move(error));
            }
            acc = std::move(out);
            break;
        }
        case OvTevOp::AsType: {
            const OvTevLookupSite& site = m_sites[unsignedOperand()];
            if (!acc.isObject()) {
                acc = OvTevValue::null();
                break;
            }
            bool instance = false;
            if (!resolver.isInstance(site, acc.object(), instance, error))
                return fail(std::move(error));
            if (!instance) acc = OvTevValue::null();
            break;
        }
        case OvTevOp::GetIndex: {
            const OvTevValue& base = regs[unsignedOperand()];
            OvTevValue out;
            using T = OvTevValue::Type;
            if (base.isNullish()) {
                return fail(typeErrorOfNullish(base, ovTevUtf8(acc.toString())));
            } else if (base.type() == T::List || base.type() == T::String) {
                const double i = acc.toNumber();
                const size_t size =
                    base.type() == T::List ? base.list().size() : base.string().size();
                if (acc.isNumber() && i >= 0 && i == std::floor(i) && i < double(size)) {
                    if (base.type() == T::List)
                        out = base.list()[size_t(i)];
                    else
                        out = OvTevValue(std::u16string(1, base.string()[size_t(i)]));
                } else if (base.type() == T::List || acc.toString() != u"length") {
                    out = OvTevValue();
                } else {
                    out = OvTevValue(double(size));
                }
            } else if (base.isObject()) {
                if (!resolver.getDynamicMember(base.object(), acc.toString(), out, error))
                    return fail(std::move(error));
            } else {
                const std::u16string key = acc.toString();
                memberOfValue(base, ovTevUtf8(key), key, out);
            }
            acc = std::move(out);
            break;
        }
        case OvTevOp::CallMember: {
            const uint32_t lookup = unsignedOperand();
            const OvTevValue& base = regs[unsignedOperand()];
            const uint32_t argc = unsignedOperand();
            const uint32_t argv = unsignedOperand();
            const OvTevLookupSite& site = m_sites[lookup];
            const std::span<const OvTevValue> arguments(regs + argv, argc);
            OvTevValue out;
            if (base.type() == OvTevValue::Type::Builtin) {
                if (m_siteFolds[lookup] != Fold::None && base.builtin() == OvTevBuiltin::Math &&
                    foldNumbers(m_siteFolds[lookup], arguments, acc))
                    break;
                if (!ovTevCallBuiltin(base.builtin(), site.name, arguments, out, error))
                    return fail(std::move(error));
            } else if (base.isObject()) {
                if (!resolver.callMethod(site, base.object(), arguments, out, error))
                    return fail(std::move(error));
            } else if (base.isNullish()) {
                return fail(typeErrorOfNullish(base, site.name));
            } else {
                return fail("TypeError: " + std::string(site.name) + " is not a function");
            }
            acc = std::move(out);
            break;
        }
        case OvTevOp::CallName: {
            const OvTevLookupSite& site = m_sites[unsignedOperand()];
            const uint32_t argc = unsignedOperand();
            const uint32_t argv = unsignedOperand();
            OvTevValue out;
            if (!ovTevCallGlobalFunction(site.name, std::span<const OvTevValue>(regs + argv, argc),
                                         out, error))
                return fail(std::move(error));
            acc = std::move(out);
            break;
        }
        case OvTevOp::NewArray: {
            const uint32_t argc = unsignedOperand();
            const uint32_t argv = unsignedOperand();
            OvTevValue::List list;
            list.reserve(argc);
            for (uint32_t i = 0; i < argc; ++i)
                list.push_back(take(regs[argv + i]));
            acc = OvTevValue(std::move(list));
            break;
        }
        case OvTevOp::NewObject: {
            const uint32_t keys = unsignedOperand();
            const uint32_t argv = unsignedOperand();
            acc = record(keys, regs + argv);
            break;
        }
        case OvTevOp::Add:
        case OvTevOp::Subtract:
        case OvTevOp::Multiply:
        case OvTevOp::Divide:
        case OvTevOp::Modulo:
        case OvTevOp::Less:
        case OvTevOp::Greater:
        case OvTevOp::LessEqual:
        case OvTevOp::GreaterEqual:
        case OvTevOp::Equal:
        case OvTevOp::NotEqual:
        case OvTevOp::StrictEqual:
        case OvTevOp::StrictNotEqual:
        case OvTevOp::BitOr:
        case OvTevOp::BitAnd:
        case OvTevOp::BitXor: {
            const OvTevValue& left = regs[unsignedOperand()];
            if (op == OvTevOp::Add && left.isNumber() && acc.isNumber())
                acc = OvTevValue(left.number() + acc.number());
            else
                acc = ovTevBinary(op, left, acc);
            break;
        }
        case OvTevOp::Not:
            acc = OvTevValue(!acc.toBoolean());
            break;
        case OvTevOp::Negate:
            acc = OvTevValue(-acc.toNumber());
            break;
        case OvTevOp::ToNumber:
            acc = OvTevValue(acc.toNumber());
            break;
        case OvTevOp::Jump:
        case OvTevOp::JumpTrue:
        case OvTevOp::JumpFalse:
        case OvTevOp::JumpNotNullish:
        case OvTevOp::JumpNullish: {
            const int32_t distance = signedOperand();
            bool taken = true;
            if (op == OvTevOp::JumpTrue)
                taken = acc.toBoolean();
            else if (op == OvTevOp::JumpFalse)
                taken = !acc.toBoolean();
            else if (op == OvTevOp::JumpNotNullish)
                taken = !acc.isNullish();
            else if (op == OvTevOp::JumpNullish) {
                taken = acc.isNullish();
                if (taken) acc = OvTevValue();
            }
            if (taken) pc += size_t(distance);
            break;
        }
        case OvTevOp::Wide:
        case OvTevOp::Count:
            return fail("malformed instruction"); // the verifier lets neither through
        }
    }
}
