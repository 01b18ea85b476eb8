#include <orva/tev/ovtevbytecode.h>
#include <orva/tev/ovtevdisassembler.h>

#include <charconv>
#include <cstdio>

namespace {

std::string number(double v) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string constantText(const OvTevUnit& unit, const OvTevUnit::Constant& c) {
    switch (c.kind) {
    case OvTevUnit::ConstantKind::Number:
        return number(c.number);
    case OvTevUnit::ConstantKind::String:
        return quoted(unit.string(c.string));
    case OvTevUnit::ConstantKind::True:
        return "true";
    case OvTevUnit::ConstantKind::False:
        return "false";
    case OvTevUnit::ConstantKind::Null:
        return "null";
    case OvTevUnit::ConstantKind::Keys: {
        std::string out = "keys {";
        for (size_t i = 0; i < c.keys.size(); ++i)
            out += (i ? ", " : "") + quoted(unit.string(c.keys[i]));
        return out + "}";
    }
    }
    return "?";
}

std::string range(uint32_t first, uint32_t count) {
    if (count == 0) return "none";
    if (count == 1) return std::to_string(first);
    return std::to_string(first) + "-" + std::to_string(first + count - 1);
}

const char* targetName(OvTevUnit::TargetKind kind) {
    switch (kind) {
    case OvTevUnit::TargetKind::Plain:
        return "";
    case OvTevUnit::TargetKind::Grouped:
        return " (grouped)";
    case OvTevUnit::TargetKind::Attached:
        return " (attached)";
    }
    return "";
}

} // namespace

std::string ovTevDisassembleInstruction(const OvTevUnit& unit, std::span<const uint8_t> code,
                                        size_t offset) {
    OvTevInstruction instruction;
    if (!ovTevDecode(code, offset, instruction)) return "<malformed>";
    const OvTevOpInfo& info = ovTevOpInfo(instruction.op);
    std::string out(info.name);
    if (instruction.wide) out = "Wide " + out;
    std::string note;
    for (int i = 0; i < info.operandCount; ++i) {
        const int64_t v = instruction.operands[i];
        switch (info.operands[i]) {
        case OvTevOperand::Lookup:
            out += " L" + std::to_string(v);
            if (size_t(v) < unit.lookups.size())
                note += " " + unit.string(unit.lookups[size_t(v)].name);
            break;
        case OvTevOperand::Constant:
            out += " K" + std::to_string(v);
            if (size_t(v) < unit.constants.size())
                note += " " + constantText(unit, unit.constants[size_t(v)]);
            break;
        case OvTevOperand::Register:
            out += " r" + std::to_string(v);
            break;
        case OvTevOperand::Count:
            out += " " + std::to_string(v);
            break;
        case OvTevOperand::Signed:
            if (instruction.op >= OvTevOp::Jump && instruction.op <= OvTevOp::JumpNullish) {
                char target[32];
                std::snprintf(target, sizeof target, "%04lld",
                              static_cast<long long>(offset + instruction.size + v));
                out += std::string(" -> ") + target;
            } else {
                out += " " + std::to_string(v);
            }
            break;
        case OvTevOperand::None:
            break;
        }
    }
    if (!note.empty()) out += "  ;" + note;
    return out;
}

std::string ovTevDisassemble(const OvTevUnit& unit, const OvTevDumpOptions& options) {
    std::string out;
    out += "unit " + quoted(unit.string(unit.sourceName)) + ": " +
           std::to_string(unit.objects.size()) + " objects, " +
           std::to_string(unit.functions.size()) + " functions, " +
           std::to_string(unit.lookups.size()) + " lookups, " +
           std::to_string(unit.constants.size()) + " constants, " +
           std::to_string(unit.code.size()) + " bytes of code\n";

    out += "imports:\n";
    for (const auto& import : unit.imports) {
        out += "  " + unit.string(import.uri);
        if (import.version != OvTevUnit::none) out += " " + unit.string(import.version);
        if (import.alias != OvTevUnit::none) out += " as " + unit.string(import.alias);
        out += "\n";
    }
    for (const auto& pragma : unit.pragmas) {
        out += "pragma " + unit.string(pragma.name);
        if (pragma.value != OvTevUnit::none) out += ": " + unit.string(pragma.value);
        out += "\n";
    }

    out += "objects:\n";
    for (size_t i = 0; i < unit.objects.size(); ++i) {
        const auto& object = unit.objects[i];
        out += "  " + std::to_string(i) + " " + unit.string(object.type);
        if (object.id != OvTevUnit::none) out += " id " + unit.string(object.id);
        if (object.parent != OvTevUnit::none) out += " parent " + std::to_string(object.parent);
        if (object.onProperty != OvTevUnit::none) out += " on " + unit.string(object.onProperty);
        if (object.flags & OvTevUnit::Component) out += " component";
        if (object.flags & OvTevUnit::ImplicitComponent) out += " implicit-component";
        out += "\n";
        for (const auto& p : object.properties) {
            out += "    ";
            if (p.flags & OvTevUnit::Default) out += "default ";
            if (p.flags & OvTevUnit::Required) out += "required ";
            if (p.flags & OvTevUnit::Readonly) out += "readonly ";
            out += "property " + unit.string(p.type) + " " + unit.string(p.name) + "\n";
        }
        for (const auto& a : object.assignments) {
            out += "    " + unit.string(a.property) + targetName(a.target) + ": ";
            switch (a.kind) {
            case OvTevUnit::ValueKind::Constant:
                out += "constant " + (a.value < unit.constants.size()
                                          ? constantText(unit, unit.constants[a.value])
                                          : "?");
                break;
            case OvTevUnit::ValueKind::Function:
                out += "function " + std::to_string(a.value);
                break;
            case OvTevUnit::ValueKind::Object:
                out += "object " + std::to_string(a.value);
                break;
            case OvTevUnit::ValueKind::ObjectList: {
                out += "objects [";
                for (size_t k = 0; k < a.objects.size(); ++k)
                    out += (k ? ", " : "") + std::to_string(a.objects[k]);
                out += "]";
                break;
            }
            }
            out += "\n";
        }
        for (uint32_t c : object.children)
            out += "    child " + std::to_string(c) + "\n";
        for (uint32_t c : object.valueSources)
            out += "    value source " + std::to_string(c) + "\n";
    }

    out += "constants:\n";
    for (size_t i = 0; i < unit.constants.size(); ++i)
        out += "  " + std::to_string(i) + " " + constantText(unit, unit.constants[i]) + "\n";

    out += "functions:\n";
    for (size_t i = 0; i < unit.functions.size(); ++i) {
        const auto& f = unit.functions[i];
        out += "  " + std::to_string(i) + " " + quoted(unit.string(f.name)) + " object " +
               std::to_string(f.object) + " lookups " + range(f.firstLookup, f.lookupCount) + "\n";
    }

    out += "lookups:\n";
    for (size_t i = 0; i < unit.lookups.size(); ++i) {
        const auto& l = unit.lookups[i];
        out += "  " + std::to_string(i) + " " + std::string(ovTevLookupKindName(l.kind)) + " " +
               unit.string(l.name) + " @" + std::to_string(l.codeOffset) + "\n";
    }

    if (options.code) {
        out += "code:\n";
        for (size_t i = 0; i < unit.functions.size(); ++i) {
            const auto& f = unit.functions[i];
            out += "  function " + std::to_string(i) + " (" + std::to_string(f.registerCount) +
                   " registers)\n";
            if (f.codeOffset > unit.code.size() || f.codeSize > unit.code.size() - f.codeOffset) {
                out += "    <code out of range>\n";
                continue;
            }
            const std::span<const uint8_t> code(unit.code.data() + f.codeOffset, f.codeSize);
            size_t at = 0;
            while (at < code.size()) {
                char offset[32];
                std::snprintf(offset, sizeof offset, "    %04zu ", at);
                out += offset + ovTevDisassembleInstruction(unit, code, at) + "\n";
                OvTevInstruction instruction;
                if (!ovTevDecode(code, at, instruction)) break;
                at += instruction.size;
            }
        }
    }
    return out;
}
