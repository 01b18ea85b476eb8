#include "codeemitter.h"

#include <orva/tev/ovtevbytecode.h>

#include <cmath>
#include <cstring>

using namespace OvTevAst;

uint32_t ConstantPool::text(const std::string& text) {
    auto [it, added] = m_texts.try_emplace(text, uint32_t(m_unit.strings.size()));
    if (added) m_unit.strings.push_back(text);
    return it->second;
}

uint32_t ConstantPool::number(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    if (auto it = m_numbers.find(bits); it != m_numbers.end()) return it->second;
    OvTevUnit::Constant constant;
    constant.kind = OvTevUnit::ConstantKind::Number;
    constant.number = value;
    m_unit.constants.push_back(constant);
    return m_numbers[bits] = uint32_t(m_unit.constants.size() - 1);
}

uint32_t ConstantPool::string(const std::string& text) {
    if (auto it = m_strings.find(text); it != m_strings.end()) return it->second;
    OvTevUnit::Constant constant;
    constant.kind = OvTevUnit::ConstantKind::String;
    constant.string = this->text(text);
    m_unit.constants.push_back(constant);
    return m_strings[text] = uint32_t(m_unit.constants.size() - 1);
}

uint32_t ConstantPool::keys(const std::vector<std::string>& keys) {
    std::vector<uint32_t> indexes;
    for (const std::string& key : keys)
        indexes.push_back(this->text(key));
    if (auto it = m_keys.find(indexes); it != m_keys.end()) return it->second;
    OvTevUnit::Constant constant;
    constant.kind = OvTevUnit::ConstantKind::Keys;
    constant.keys = indexes;
    m_unit.constants.push_back(constant);
    return m_keys[indexes] = uint32_t(m_unit.constants.size() - 1);
}

uint32_t ConstantPool::literal(const Expr& expr) {
    auto simple = [this](std::optional<uint32_t>& slot, OvTevUnit::ConstantKind kind) {
        if (!slot) {
            OvTevUnit::Constant constant;
            constant.kind = kind;
            m_unit.constants.push_back(constant);
            slot = uint32_t(m_unit.constants.size() - 1);
        }
        return *slot;
    };
    switch (expr.kind) {
    case ExprKind::Number:
        return number(expr.number);
    case ExprKind::String:
        return string(expr.text);
    case ExprKind::True:
        return simple(m_true, OvTevUnit::ConstantKind::True);
    case ExprKind::False:
        return simple(m_false, OvTevUnit::ConstantKind::False);
    case ExprKind::Unary:
        return number(-expr.operands[0]->number);
    default:
        return simple(m_null, OvTevUnit::ConstantKind::Null);
    }
}

namespace {

struct Label {
    int64_t position = -1;
    std::vector<size_t> patches; // offsets of jump instructions to patch
};

class FunctionEmitter {
public:
    FunctionEmitter(OvTevUnit& unit, ConstantPool& pool, bool wideJumps)
        : m_unit(unit), m_pool(pool), m_wideJumps(wideJumps) {}

    std::vector<uint8_t> code;
    uint32_t maxRegisters = 0;
    bool overflow = false;
    std::optional<CodeError> error;

    void emitBody(const Expr& expr) {
        compile(expr);
        emit(OvTevOp::Ret);
    }

private:
    static bool fitsNarrow(OvTevOperand kind, int64_t value) {
        return kind == OvTevOperand::Signed ? (value >= -128 && value <= 127)
                                            : (value >= 0 && value <= 255);
    }

    void put32(uint32_t v) {
        for (int i = 0; i < 4; ++i)
            code.push_back(uint8_t(v >> (8 * i)));
    }

    [[gnu::noinline]] void emit(OvTevOp op, std::initializer_list<int64_t> operands = {}) {
        const OvTevOpInfo& info = ovTevOpInfo(op);
        bool wide = false;
        int i = 0;
        for (int64_t value : operands)
            wide = wide || !fitsNarrow(info.operands[i++], value);
        if (wide) code.push_back(uint8_t(OvTevOp::Wide));
        code.push_back(uint8_t(op));
        for (int64_t value : operands) {
            if (wide)
                put32(uint32_t(value));
            else
                code.push_back(uint8_t(value));
        }
    }

    [[gnu::noinline]] void access(OvTevOp op, const Expr& expr) {
        emit(op, {expr.lookup});
        m_unit.lookups[size_t(expr.lookup)].codeOffset = uint32_t(code.size());
    }

    [[gnu::noinline]] void jump(OvTevOp op, Label& label) {
        label.patches.push_back(code.size());
        if (m_wideJumps) {
            code.push_back(uint8_t(OvTevOp::Wide));
            code.push_back(uint8_t(op));
            put32(0);
        } else {
            code.push_back(uint8_t(op));
            code.push_back(0);
        }
    }

    [[gnu::noinline]] void bind(Label& label) {
        label.position = int64_t(code.size());
        for (size_t at : label.patches) {
            if (m_wideJumps) {
                const int64_t distance = label.position - int64_t(at + 6);
                for (int i = 0; i < 4; ++i)
                    code[at + 2 + size_t(i)] = uint8_t(uint32_t(int32_t(distance)) >> (8 * i));
            } else {
                const int64_t distance = label.position - int64_t(at + 2);
                if (distance > 127) overflow = true;
                code[at + 1] = uint8_t(int8_t(distance));
            }
        }
    }

    // A register for a value held while `at` is computed (an element, an argument, an operand).
    // A function has at most OvTevUnit::maxRegisters: the expression that needs one more fails
    // where it is written, not the unit when it is loaded.
    [[gnu::noinline]] uint32_t allocate(const Expr& at, const char* what) {
        if (m_nextRegister == OvTevUnit::maxRegisters)
            fail(at, std::string(what) + " too long: a binding holds at most " +
                         std::to_string(OvTevUnit::maxRegisters) + " values at once");
        const uint32_t r = m_nextRegister++;
        maxRegisters = std::max(maxRegisters, m_nextRegister);
        return r;
    }

    [[gnu::noinline]] void fail(const Expr& expr, std::string message) {
        if (!error) error = CodeError{expr.location, std::move(message)};
    }

    static bool isPostfix(const Expr& expr) {
        return expr.kind == ExprKind::Member || expr.kind == ExprKind::Index ||
               expr.kind == ExprKind::Call;
    }

    void compileObjectOf(const Expr& expr, Label* chain) {
        const Expr& object = *expr.operands[0];
        compile(object, isPostfix(object) ? chain : nullptr);
        if (expr.optional) jump(OvTevOp::JumpNullish, *chain);
    }

    // compile() and the steps it recurses through run once per level of an expression's tree:
    // each case is a function of its own, kept out of line with the emitting helpers, so that a
    // level costs a few small frames.
    void compile(const Expr& expr, Label* chain = nullptr) {
        Label local;
        Label* c = chain ? chain : &local;
        switch (expr.kind) {
        case ExprKind::Number:
        case ExprKind::String:
        case ExprKind::True:
        case ExprKind::False:
        case ExprKind::Null:
        case ExprKind::Undefined:
            compileLiteral(expr);
            break;
        case ExprKind::Name:
            compileHead(expr);
            break;
        case ExprKind::Member:
            compileMember(expr, c);
            break;
        case ExprKind::Index:
            compileIndex(expr, c);
            break;
        case ExprKind::Call:
            compileCall(expr, c);
            break;
        case ExprKind::Unary:
            compileUnary(expr);
            break;
        case ExprKind::Binary:
            compileBinary(expr);
            break;
        case ExprKind::Logical:
            compileLogical(expr);
            break;
        case ExprKind::Conditional:
            compileConditional(expr);
            break;
        case ExprKind::Array:
        case ExprKind::Object:
            compileList(expr);
            break;
        case ExprKind::As:
            compile(*expr.operands[0]);
            access(OvTevOp::AsType, expr);
            break;
        }
        if (!chain) bind(local);
    }

    [[gnu::noinline]] void compileLiteral(const Expr& expr) {
        switch (expr.kind) {
        case ExprKind::Number:
            loadNumber(expr.number);
            break;
        case ExprKind::String:
            emit(OvTevOp::LoadConst, {m_pool.string(expr.text)});
            break;
        case ExprKind::True:
            emit(OvTevOp::LoadTrue);
            break;
        case ExprKind::False:
            emit(OvTevOp::LoadFalse);
            break;
        case ExprKind::Null:
            emit(OvTevOp::LoadNull);
            break;
        default:
            emit(OvTevOp::LoadUndefined);
            break;
        }
    }

    [[gnu::noinline]] void compileIndex(const Expr& expr, Label* chain) {
        compileObjectOf(expr, chain);
        const uint32_t saved = m_nextRegister;
        const uint32_t base = allocate(expr, "expression");
        emit(OvTevOp::StoreReg, {base});
        compile(*expr.operands[1]);
        emit(OvTevOp::GetIndex, {base});
        m_nextRegister = saved;
    }

    [[gnu::noinline]] void compileUnary(const Expr& expr) {
        if (expr.op == Op::Negate && expr.operands[0]->kind == ExprKind::Number) {
            loadNumber(-expr.operands[0]->number);
            return;
        }
        compile(*expr.operands[0]);
        emit(expr.op == Op::Not      ? OvTevOp::Not
             : expr.op == Op::Negate ? OvTevOp::Negate
                                     : OvTevOp::ToNumber);
    }

    [[gnu::noinline]] void compileBinary(const Expr& expr) {
        compile(*expr.operands[0]);
        const uint32_t saved = m_nextRegister;
        const uint32_t left = allocate(expr, "expression");
        emit(OvTevOp::StoreReg, {left});
        compile(*expr.operands[1]);
        emit(binaryOp(expr.op), {left});
        m_nextRegister = saved;
    }

    [[gnu::noinline]] void compileLogical(const Expr& expr) {
        Label end;
        compile(*expr.operands[0]);
        jump(expr.op == Op::And  ? OvTevOp::JumpFalse
             : expr.op == Op::Or ? OvTevOp::JumpTrue
                                 : OvTevOp::JumpNotNullish,
             end);
        compile(*expr.operands[1]);
        bind(end);
    }

    [[gnu::noinline]] void compileConditional(const Expr& expr) {
        Label whenTrue, whenFalse, end;
        test(*expr.operands[0], whenTrue, whenFalse, true);
        bind(whenTrue);
        compile(*expr.operands[1]);
        jump(OvTevOp::Jump, end);
        bind(whenFalse);
        compile(*expr.operands[2]);
        bind(end);
    }

    [[gnu::noinline]] void compileList(const Expr& expr) {
        const uint32_t saved = m_nextRegister;
        const uint32_t first = m_nextRegister;
        for (const auto& element : expr.operands) {
            compile(*element);
            emit(OvTevOp::StoreReg,
                 {allocate(*element, expr.kind == ExprKind::Array ? "list" : "object literal")});
        }
        if (expr.kind == ExprKind::Array)
            emit(OvTevOp::NewArray, {int64_t(expr.operands.size()), first});
        else
            emit(OvTevOp::NewObject, {m_pool.keys(expr.keys), first});
        m_nextRegister = saved;
    }

    void loadNumber(double value) {
        const bool negativeZero = value == 0 && std::signbit(value);
        if (value == 0 && !negativeZero) emit(OvTevOp::LoadZero);
        // The range check comes first: converting an out-of-range double is undefined.
        else if (!negativeZero && value >= -2147483648.0 && value <= 2147483647.0 &&
                 value == double(int32_t(value)))
            emit(OvTevOp::LoadInt, {int64_t(value)});
        else
            emit(OvTevOp::LoadConst, {m_pool.number(value)});
    }

    [[gnu::noinline]] void compileHead(const Expr& expr) {
        if (expr.lookup < 0) {
            fail(expr, "the namespace '" + expr.text + "' is not a value");
            return;
        }
        switch (expr.lookupKind) {
        case OvTevLookupKind::Id:
            access(OvTevOp::LoadId, expr);
            break;
        case OvTevLookupKind::Global:
            access(OvTevOp::LoadGlobal, expr);
            break;
        case OvTevLookupKind::Type:
            access(OvTevOp::LoadType, expr);
            break;
        case OvTevLookupKind::Attached:
            access(OvTevOp::LoadAttached, expr);
            break;
        default:
            access(OvTevOp::LoadName, expr);
            break;
        }
    }

    [[gnu::noinline]] void compileMember(const Expr& expr, Label* chain) {
        if (expr.lookup >= 0 && (expr.lookupKind == OvTevLookupKind::Type ||
                                 expr.lookupKind == OvTevLookupKind::Attached)) {
            compileHead(expr); // a type named through its namespace
            return;
        }
        if (expr.lookupKind == OvTevLookupKind::MemberAttached &&
            expr.lookupName.find('.') != std::string::npos) {
            // `x.T.Name`: the namespace member makes no access of its own.
            const Expr& object = *expr.operands[0]->operands[0];
            compile(object, isPostfix(object) ? chain : nullptr);
            access(OvTevOp::GetAttached, expr);
            return;
        }
        compileObjectOf(expr, chain);
        switch (expr.lookupKind) {
        case OvTevLookupKind::MemberAttached:
            access(OvTevOp::GetAttached, expr);
            break;
        case OvTevLookupKind::Enum:
            access(OvTevOp::GetEnum, expr);
            break;
        default:
            access(OvTevOp::GetMember, expr);
            break;
        }
    }

    void compileArguments(const Expr& call, uint32_t& first) {
        first = m_nextRegister;
        for (size_t i = 1; i < call.operands.size(); ++i) {
            compile(*call.operands[i]);
            emit(OvTevOp::StoreReg, {allocate(*call.operands[i], "argument list")});
        }
    }

    [[gnu::noinline]] void compileCall(const Expr& expr, Label* chain) {
        const Expr& callee = *expr.operands[0];
        const int64_t argc = int64_t(expr.operands.size() - 1);
        if (expr.optional) {
            fail(expr, "optional calls are not supported");
            return;
        }
        const uint32_t saved = m_nextRegister;
        if (callee.kind == ExprKind::Member && callee.lookupKind == OvTevLookupKind::Call) {
            compileObjectOf(callee, chain);
            const uint32_t base = allocate(expr, "expression");
            emit(OvTevOp::StoreReg, {base});
            uint32_t first = 0;
            compileArguments(expr, first);
            emit(OvTevOp::CallMember, {callee.lookup, base, argc, first});
            m_unit.lookups[size_t(callee.lookup)].codeOffset = uint32_t(code.size());
        } else if (callee.kind == ExprKind::Name &&
                   callee.lookupKind == OvTevLookupKind::CallName) {
            uint32_t first = 0;
            compileArguments(expr, first);
            emit(OvTevOp::CallName, {callee.lookup, argc, first});
            m_unit.lookups[size_t(callee.lookup)].codeOffset = uint32_t(code.size());
        } else {
            fail(expr, "only members and names can be called");
        }
        m_nextRegister = saved;
    }

    // Jumps to whenFalse when the condition is false and to whenTrue when it is true; the code
    // after it is the branch named by trueFollows.
    void test(const Expr& expr, Label& whenTrue, Label& whenFalse, bool trueFollows) {
        if (expr.kind == ExprKind::Logical && expr.op == Op::And) {
            Label middle;
            test(*expr.operands[0], middle, whenFalse, true);
            bind(middle);
            test(*expr.operands[1], whenTrue, whenFalse, trueFollows);
        } else if (expr.kind == ExprKind::Logical && expr.op == Op::Or) {
            Label middle;
            test(*expr.operands[0], whenTrue, middle, false);
            bind(middle);
            test(*expr.operands[1], whenTrue, whenFalse, trueFollows);
        } else {
            compile(expr);
            if (trueFollows)
                jump(OvTevOp::JumpFalse, whenFalse);
            else
                jump(OvTevOp::JumpTrue, whenTrue);
        }
    }

    static OvTevOp binaryOp(Op op) {
        switch (op) {
        case Op::Add:
            return OvTevOp::Add;
        case Op::Subtract:
            return OvTevOp::Subtract;
        case Op::Multiply:
            return OvTevOp::Multiply;
        case Op::Divide:
            return OvTevOp::Divide;
        case Op::Modulo:
            return OvTevOp::Modulo;
        case Op::Less:
            return OvTevOp::Less;
        case Op::Greater:
            return OvTevOp::Greater;
        case Op::LessEqual:
            return OvTevOp::LessEqual;
        case Op::GreaterEqual:
            return OvTevOp::GreaterEqual;
        case Op::Equal:
            return OvTevOp::Equal;
        case Op::NotEqual:
            return OvTevOp::NotEqual;
        case Op::StrictEqual:
            return OvTevOp::StrictEqual;
        case Op::StrictNotEqual:
            return OvTevOp::StrictNotEqual;
        case Op::BitOr:
            return OvTevOp::BitOr;
        case Op::BitAnd:
            return OvTevOp::BitAnd;
        default:
            return OvTevOp::BitXor;
        }
    }

    OvTevUnit& m_unit;
    ConstantPool& m_pool;
    bool m_wideJumps;
    uint32_t m_nextRegister = 0;
};

} // namespace

std::optional<CodeError> emitFunctionCode(OvTevUnit& unit, ConstantPool& pool, const Expr& expr,
                                          OvTevUnit::Function& function) {
    // Narrow jumps first; a function whose jumps do not reach is emitted again with wide ones.
    for (bool wide : {false, true}) {
        FunctionEmitter emitter(unit, pool, wide);
        emitter.emitBody(expr);
        if (emitter.error) return emitter.error;
        if (emitter.overflow && !wide) continue;
        function.codeOffset = uint32_t(unit.code.size());
        function.codeSize = uint32_t(emitter.code.size());
        function.registerCount = emitter.maxRegisters;
        unit.code.insert(unit.code.end(), emitter.code.begin(), emitter.code.end());
        return std::nullopt;
    }
    return std::nullopt;
}
