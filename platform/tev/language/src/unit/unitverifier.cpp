#include <orva/tev/ovtevbytecode.h>
#include <orva/tev/ovtevunitformat.h>

#include <vector>

namespace {

struct Fault {
    std::string message;
};

class Verifier {
public:
    explicit Verifier(const OvTevUnit& unit) : u(unit) {}

    void run() {
        string(u.sourceName, "source name", true);
        for (const auto& import : u.imports) {
            string(import.uri, "import", false);
            string(import.version, "import version", true);
            string(import.alias, "import alias", true);
        }
        for (const auto& pragma : u.pragmas) {
            string(pragma.name, "pragma", false);
            string(pragma.value, "pragma value", true);
        }
        for (const auto& constant : u.constants) {
            if (constant.kind == OvTevUnit::ConstantKind::String)
                string(constant.string, "string constant", false);
            for (uint32_t key : constant.keys)
                string(key, "object key", false);
        }
        objects();
        functions();
        for (size_t f = 0; f < u.functions.size(); ++f)
            code(uint32_t(f));
    }

private:
    [[noreturn]] static void fail(std::string message) { throw Fault{std::move(message)}; }

    void string(uint32_t index, const char* what, bool optional) const {
        if (index == OvTevUnit::none && optional) return;
        if (index >= u.strings.size()) fail(std::string("bad string index for ") + what);
    }

    void childOf(uint32_t child, uint32_t parent) const {
        if (child >= u.objects.size() || child <= parent || u.objects[child].parent != parent)
            fail("bad object tree at object " + std::to_string(parent));
    }

    void objects() const {
        if (u.objects.empty()) fail("unit without a root object");
        for (uint32_t i = 0; i < u.objects.size(); ++i) {
            const uint32_t parent = u.objects[i].parent;
            if (i == 0 ? parent != OvTevUnit::none : parent >= i)
                fail("bad parent of object " + std::to_string(i));
        }
        for (uint32_t i = 0; i < u.objects.size(); ++i) {
            const auto& object = u.objects[i];
            string(object.type, "object type", false);
            string(object.id, "object id", true);
            string(object.onProperty, "value source target", true);
            for (const auto& a : object.assignments) {
                string(a.property, "assignment", false);
                switch (a.kind) {
                case OvTevUnit::ValueKind::Constant:
                    if (a.value >= u.constants.size() ||
                        u.constants[a.value].kind == OvTevUnit::ConstantKind::Keys)
                        fail("bad constant of object " + std::to_string(i));
                    break;
                case OvTevUnit::ValueKind::Function:
                    if (a.value >= u.functions.size() || u.functions[a.value].object != i)
                        fail("bad function of object " + std::to_string(i));
                    break;
                case OvTevUnit::ValueKind::Object:
                    if (a.objects.size() != 1 || a.value != a.objects[0])
                        fail("bad object value of object " + std::to_string(i));
                    [[fallthrough]];
                case OvTevUnit::ValueKind::ObjectList:
                    for (uint32_t o : a.objects)
                        childOf(o, i);
                    break;
                }
            }
            for (const auto& p : object.properties) {
                string(p.name, "property", false);
                string(p.type, "property type", false);
            }
            for (uint32_t c : object.children)
                childOf(c, i);
            for (uint32_t c : object.valueSources) {
                childOf(c, i);
                if (u.objects[c].onProperty == OvTevUnit::none)
                    fail("value source without a target");
            }
        }
    }

    void functions() const {
        uint32_t next = 0;
        for (uint32_t i = 0; i < u.functions.size(); ++i) {
            const auto& f = u.functions[i];
            string(f.name, "function name", false);
            string(f.property, "function target", false);
            if (f.object >= u.objects.size()) fail("bad object of function " + std::to_string(i));
            if (f.firstLookup != next || f.lookupCount > u.lookups.size() - next)
                fail("bad lookup range of function " + std::to_string(i));
            next += f.lookupCount;
            if (f.codeSize == 0 || f.codeOffset > u.code.size() ||
                f.codeSize > u.code.size() - f.codeOffset)
                fail("bad code range of function " + std::to_string(i));
            if (f.registerCount > OvTevUnit::maxRegisters)
                fail("too many registers in function " + std::to_string(i));
        }
        if (next != u.lookups.size()) fail("lookup entries outside every function");
        for (uint32_t i = 0; i < u.lookups.size(); ++i) {
            const auto& l = u.lookups[i];
            string(l.name, "lookup name", false);
            if (l.function >= u.functions.size() || i < u.functions[l.function].firstLookup ||
                i - u.functions[l.function].firstLookup >= u.functions[l.function].lookupCount)
                fail("lookup " + std::to_string(i) + " outside its function");
        }
    }

    static bool kindMatches(OvTevOp op, OvTevLookupKind kind) {
        switch (op) {
        case OvTevOp::LoadId:
            return kind == OvTevLookupKind::Id;
        case OvTevOp::LoadName:
            return kind == OvTevLookupKind::Name;
        case OvTevOp::LoadGlobal:
            return kind == OvTevLookupKind::Global;
        case OvTevOp::LoadType:
        case OvTevOp::AsType:
            return kind == OvTevLookupKind::Type;
        case OvTevOp::LoadAttached:
            return kind == OvTevLookupKind::Attached;
        case OvTevOp::GetMember:
            return kind == OvTevLookupKind::Member;
        case OvTevOp::GetAttached:
            return kind == OvTevLookupKind::MemberAttached;
        case OvTevOp::GetEnum:
            return kind == OvTevLookupKind::Enum;
        case OvTevOp::CallMember:
            return kind == OvTevLookupKind::Call;
        case OvTevOp::CallName:
            return kind == OvTevLookupKind::CallName;
        default:
            return false;
        }
    }

    // The operand that starts a run of argument registers.
    static bool isRunStart(OvTevOp op, int operand) {
        return (op == OvTevOp::CallMember && operand == 3) ||
               (op == OvTevOp::CallName && operand == 2) ||
               ((op == OvTevOp::NewArray || op == OvTevOp::NewObject) && operand == 1);
    }

    void code(uint32_t index) const {
        const auto& f = u.functions[index];
        const std::span<const uint8_t> code(u.code.data() + f.codeOffset, f.codeSize);
        const std::string where = " in function " + std::to_string(index);
        std::vector<bool> starts(size_t(f.codeSize) + 1, false);
        std::vector<uint32_t> jumpTargets;
        std::vector<int> used(f.lookupCount, 0);
        OvTevInstruction instruction;
        size_t at = 0;
        OvTevOp last = OvTevOp::Ret;
        while (at < code.size()) {
            starts[at] = true;
            if (!ovTevDecode(code, at, instruction))
                fail("malformed instruction at " + std::to_string(at) + where);
            const OvTevOpInfo& info = ovTevOpInfo(instruction.op);
            const size_t end = at + instruction.size;
            for (int i = 0; i < info.operandCount; ++i) {
                const int64_t v = instruction.operands[i];
                switch (info.operands[i]) {
                case OvTevOperand::Lookup: {
                    if (v < f.firstLookup || v - f.firstLookup >= f.lookupCount)
                        fail("lookup of another function at " + std::to_string(at) + where);
                    const auto& lookup = u.lookups[size_t(v)];
                    if (!kindMatches(instruction.op, lookup.kind) || lookup.codeOffset != end)
                        fail("lookup " + std::to_string(v) + " does not match its instruction" +
                             where);
                    ++used[size_t(v - f.firstLookup)];
                    break;
                }
                case OvTevOperand::Constant: {
                    if (v >= int64_t(u.constants.size()))
                        fail("bad constant at " + std::to_string(at) + where);
                    const bool keys = u.constants[size_t(v)].kind == OvTevUnit::ConstantKind::Keys;
                    if (keys != (instruction.op == OvTevOp::NewObject))
                        fail("wrong constant kind at " + std::to_string(at) + where);
                    break;
                }
                case OvTevOperand::Register:
                    if (isRunStart(instruction.op, i)) break; // checked with its count below
                    if (v >= int64_t(f.registerCount))
                        fail("bad register at " + std::to_string(at) + where);
                    break;
                case OvTevOperand::Signed:
                    if (instruction.op >= OvTevOp::Jump && instruction.op <= OvTevOp::JumpNullish) {
                        if (v < 0 || end + size_t(v) >= code.size())
                            fail("jump out of range at " + std::to_string(at) + where);
                        jumpTargets.push_back(uint32_t(end + size_t(v)));
                    }
                    break;
                default:
                    break;
                }
            }
            // A run of argument registers must lie within the frame.
            int64_t count = -1, first = 0;
            if (instruction.op == OvTevOp::CallMember)
                count = instruction.operands[2], first = instruction.operands[3];
            else if (instruction.op == OvTevOp::CallName)
                count = instruction.operands[1], first = instruction.operands[2];
            else if (instruction.op == OvTevOp::NewArray)
                count = instruction.operands[0], first = instruction.operands[1];
            else if (instruction.op == OvTevOp::NewObject)
                count = int64_t(u.constants[size_t(instruction.operands[0])].keys.size()),
                first = instruction.operands[1];
            if (count >= 0 && first + count > int64_t(f.registerCount))
                fail("argument registers out of range at " + std::to_string(at) + where);
            last = instruction.op;
            at = end;
        }
        if (last != OvTevOp::Ret && last != OvTevOp::Jump)
            fail("function " + std::to_string(index) + " does not end in a return");
        for (uint32_t target : jumpTargets) {
            if (!starts[target]) fail("jump into an instruction" + where);
        }
        for (size_t i = 0; i < used.size(); ++i) {
            if (used[i] != 1)
                fail("lookup " + std::to_string(f.firstLookup + i) + " is not made exactly once" +
                     where);
        }
    }

    const OvTevUnit& u;
};

} // namespace

std::optional<std::string> ovTevVerifyUnit(const OvTevUnit& unit) {
    try {
        Verifier(unit).run();
    } catch (const Fault& fault) {
        return fault.message;
    }
    return std::nullopt;
}
