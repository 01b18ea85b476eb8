#include "imagenames.h"

#include <orva/tev/ovtevbytecode.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>

namespace {

using Unit = OvTevUnit;

// The constants a function's code refers to, in the order the code does.
std::vector<const Unit::Constant*> constantsOf(const Unit& unit, uint32_t function) {
    std::vector<const Unit::Constant*> constants;
    if (function >= unit.functions.size()) return constants;
    const Unit::Function& f = unit.functions[function];
    if (f.codeOffset > unit.code.size() || f.codeSize > unit.code.size() - f.codeOffset)
        return constants;
    const std::span<const uint8_t> code(unit.code.data() + f.codeOffset, f.codeSize);
    OvTevInstruction instruction;
    for (std::size_t at = 0; at < code.size() && ovTevDecode(code, at, instruction);
         at += instruction.size) {
        const OvTevOpInfo& info = ovTevOpInfo(instruction.op);
        for (int i = 0; i < info.operandCount; ++i)
            if (info.operands[i] == OvTevOperand::Constant &&
                std::size_t(instruction.operands[i]) < unit.constants.size())
                constants.push_back(&unit.constants[std::size_t(instruction.operands[i])]);
    }
    return constants;
}

const Unit::Assignment* assignment(const Unit& unit, uint32_t object, const std::string& property) {
    for (const Unit::Assignment& a : unit.objects[object].assignments)
        if (unit.string(a.property) == property) return &a;
    return nullptr;
}

// How the control reaches an object: the properties (or child types) from the root down.
std::string itemPath(const Unit& unit, uint32_t object) {
    const Unit::Object& o = unit.objects[object];
    if (o.parent == Unit::none) return {};
    std::string name = unit.string(o.type);
    for (const Unit::Assignment& a : unit.objects[o.parent].assignments) {
        const bool holds =
            (a.kind == Unit::ValueKind::Object && a.value == object) ||
            (a.kind == Unit::ValueKind::ObjectList &&
             std::find(a.objects.begin(), a.objects.end(), object) != a.objects.end());
        if (holds) name = unit.string(a.property);
    }
    const std::string above = itemPath(unit, o.parent);
    return above.empty() ? name : above + " › " + name;
}

std::string joined(const std::vector<std::string>& words, const char* separator) {
    std::string text;
    for (const std::string& w : words)
        text += (text.empty() ? "" : separator) + w;
    return text;
}

struct ShippedFile {
    std::string words; // the state suffix without its first hyphen; empty for the base file
    std::string extension;
};

// A file name of the set split into base-and-words and extension, without the scale.
bool splitFileName(const std::string& file, std::string& stem, std::string& extension) {
    for (const char* e : {".9.png", ".png", ".webp"}) {
        if (file.size() > std::string(e).size() && file.ends_with(e)) {
            stem = file.substr(0, file.size() - std::string(e).size());
            extension = e;
            if (const std::size_t at = stem.rfind('@'); at != std::string::npos) stem.resize(at);
            return true;
        }
    }
    return false;
}

std::string shippedCell(const std::string& base, const std::vector<std::string>& manifest) {
    std::set<std::string> sets, extensions;
    for (const std::string& file : manifest) {
        std::string stem, extension;
        if (!splitFileName(file, stem, extension)) continue;
        if (stem == base)
            sets.insert("(none)");
        else if (stem.starts_with(base + "-"))
            sets.insert(stem.substr(base.size() + 1));
        else
            continue;
        extensions.insert(extension);
    }
    if (sets.empty()) return "none";
    std::vector<std::string> words(sets.begin(), sets.end());
    std::vector<std::string> kinds;
    for (const std::string& e : extensions)
        kinds.push_back("`" + e + "`");
    return joined(kinds, ", ") + "; " + std::to_string(words.size()) + ": " + joined(words, ", ");
}

// The byte offset of a line and column (both from 1) in `text`.
std::size_t offsetOf(std::string_view text, uint32_t line, uint32_t column) {
    std::size_t at = 0;
    for (uint32_t l = 1; l < line && at < text.size(); ++l) {
        const std::size_t newline = text.find('\n', at);
        if (newline == std::string_view::npos) return text.size();
        at = newline + 1;
    }
    return std::min(text.size(), at + (column ? column - 1 : 0));
}

// The conditions of a state list written from `at` on: `[ {"word": condition}, ... ]`, each
// with its white space folded to single spaces; empty when the text is not such a list.
std::vector<std::string> conditionsAt(std::string_view text, std::size_t at) {
    std::vector<std::string> conditions;
    at = text.find('[', at);
    if (at == std::string_view::npos) return {};
    int depth = 0;
    std::string* current = nullptr;
    char quote = 0;
    for (++at; at < text.size(); ++at) {
        const char c = text[at];
        if (quote) {
            if (c == '\\' && at + 1 < text.size()) {
                if (current) *current += text.substr(at, 2);
                ++at;
                continue;
            }
            if (c == quote) quote = 0;
            if (current) *current += c;
            continue;
        }
        if (depth == 0 && c == ']') break;
        if (c == '"' || c == '\'') quote = c;
        if (c == '{' || c == '(' || c == '[') ++depth;
        if (c == '}' || c == ')' || c == ']') {
            if (--depth == 0 && c == '}') current = nullptr;
        }
        if (depth == 1 && ((c == ':' && !current) || c == ',') && !quote) {
            // A condition begins after the key's ":" (a "," starts another entry's key).
            current = c == ':' ? &conditions.emplace_back() : nullptr;
            continue;
        }
        if (current && depth >= 1) {
            if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
                if (!current->empty() && current->back() != ' ') *current += ' ';
            } else {
                *current += c;
            }
        }
    }
    for (std::string& condition : conditions)
        while (!condition.empty() && condition.back() == ' ')
            condition.pop_back();
    return conditions;
}

} // namespace

ControlImages controlImages(const OvTevUnit& unit, const std::string& control,
                            std::string_view source) {
    ControlImages result{control, {}};
    for (uint32_t i = 0; i < unit.objects.size(); ++i) {
        const Unit::Object& selector = unit.objects[i];
        const std::string type = unit.string(selector.type);
        if (selector.parent == Unit::none || selector.onProperty == Unit::none ||
            unit.string(selector.onProperty) != "source" || !type.ends_with("Selector"))
            continue;
        ImageReference reference;
        reference.item = itemPath(unit, selector.parent);
        reference.itemType = unit.string(unit.objects[selector.parent].type);
        reference.selector = type;
        if (const Unit::Assignment* source = assignment(unit, selector.parent, "source")) {
            std::vector<const Unit::Constant*> constants;
            if (source->kind == Unit::ValueKind::Function)
                constants = constantsOf(unit, source->value);
            else if (source->kind == Unit::ValueKind::Constant &&
                     source->value < unit.constants.size())
                constants.push_back(&unit.constants[source->value]);
            for (const Unit::Constant* c : constants)
                if (c->kind == Unit::ConstantKind::String)
                    reference.bases.push_back(unit.string(c->string));
        }
        if (const Unit::Assignment* states = assignment(unit, i, "states");
            states && states->kind == Unit::ValueKind::Function) {
            for (const Unit::Constant* c : constantsOf(unit, states->value))
                if (c->kind == Unit::ConstantKind::Keys)
                    for (uint32_t key : c->keys)
                        reference.states.push_back(unit.string(key));
            if (!source.empty() && states->value < unit.functions.size()) {
                const Unit::Function& f = unit.functions[states->value];
                reference.conditions = conditionsAt(source, offsetOf(source, f.line, f.column));
                if (reference.conditions.size() != reference.states.size())
                    reference.conditions.clear();
            }
        }
        result.images.push_back(std::move(reference));
    }
    return result;
}

namespace {

// What an image is, as the control's parts are named: the base name's part word ("background",
// "handle", "progress"), and where the control holds it when that says more ("up.indicator",
// "in background"). Type names in the path ("NinePatchImage") are left out.
std::string imageLabel(const ImageReference& image) {
    std::string part;
    if (!image.bases.empty()) {
        const std::string& base = image.bases.front();
        const std::size_t dash = base.find('-');
        part = dash == std::string::npos ? base : base.substr(dash + 1);
    }
    std::vector<std::string> where;
    for (std::size_t from = 0; from <= image.item.size();) {
        const std::string separator = " › ";
        const std::size_t at = std::min(image.item.find(separator, from), image.item.size());
        std::string segment = image.item.substr(from, at - from);
        from = at + separator.size();
        if (segment.starts_with("T.")) segment.erase(0, 2); // T.Overlay.modal
        const bool typeName = !segment.empty() && segment[0] >= 'A' && segment[0] <= 'Z' &&
                              segment.find('.') == std::string::npos;
        if (!segment.empty() && !typeName) where.push_back(segment);
    }
    if (part.empty()) return where.empty() ? image.item : joined(where, " › ");
    if (where.empty() || (where.size() == 1 && where[0] == part)) return part;
    if (where.back() == part) where.pop_back();
    return part + " (" +
           (where.size() == 1 && where[0].find('.') == std::string::npos ? "in " : "") +
           joined(where, " › ") + ")";
}

std::string filesCell(const std::string& selector) {
    if (selector == "NinePatchImageSelector") return "`.9.png` (or `.png`)";
    if (selector == "AnimatedImageSelector") return "`.webp`";
    return "`.png`";
}

} // namespace

std::string imageNamesMarkdown(const std::vector<ControlImages>& controls,
                               const std::vector<std::string>& manifest) {
    std::string text =
        "# Image names of the controls\n\n"
        "Generated at build time from the compiled control sources (see docs/images.md); do not\n"
        "edit. For each control, a row per picture it chooses by state: the image, named by its\n"
        "part (and where the control holds it); the base name; the files it is read from; its\n"
        "state words in the order the control lists them; and the default set's files of that\n"
        "base (the state-word sets in file-name order, each at the four scales). Below each "
        "table,\n"
        "when each state word holds, as the control's source writes it (`control` is the "
        "control).\n";
    for (const ControlImages& control : controls) {
        text += "\n## " + control.control + "\n\n";
        if (control.images.empty()) {
            text += "No image picked by state.\n";
            continue;
        }
        text += "| image | base name | files | state words | default set |\n"
                "|---|---|---|---|---|\n";
        // Each word's conditions, in the order first listed, with the images that use each.
        std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>
            conditions;
        for (const ImageReference& image : control.images) {
            std::vector<std::string> bases, cells;
            for (const std::string& b : image.bases) {
                bases.push_back("`" + b + "`");
                cells.push_back(shippedCell(b, manifest));
            }
            const std::string label = imageLabel(image);
            text += "| " + label + " | " + (bases.empty() ? "?" : joined(bases, " or ")) + " | " +
                    filesCell(image.selector) + " | " +
                    (image.states.empty() ? "none" : joined(image.states, ", ")) + " | " +
                    joined(cells, " / ") + " |\n";
            for (std::size_t i = 0; i < image.conditions.size(); ++i) {
                auto word = std::find_if(conditions.begin(), conditions.end(),
                                         [&](const auto& w) { return w.first == image.states[i]; });
                if (word == conditions.end())
                    word = conditions.insert(conditions.end(), {image.states[i], {}});
                auto same =
                    std::find_if(word->second.begin(), word->second.end(),
                                 [&](const auto& c) { return c.first == image.conditions[i]; });
                if (same == word->second.end())
                    word->second.push_back({image.conditions[i], label});
                else if (same->second.find(label) == std::string::npos)
                    same->second += ", " + label;
            }
        }
        if (conditions.empty()) continue;
        text += "\nWhen each word holds:\n\n";
        for (const auto& [word, ways] : conditions) {
            text += "- " + word + ": ";
            for (std::size_t i = 0; i < ways.size(); ++i)
                text += (i ? "; " : "") + ("`" + ways[i].first + "`") +
                        (ways.size() > 1 ? " for " + ways[i].second : "");
            text += "\n";
        }
    }
    return text;
}

namespace {

// The kinds as bits, in the order of OvSornImageMatch::Kind: nine-patch 1, plain 2, animation 4.
constexpr unsigned ninePatchBit = 1, plainBit = 2, animationBit = 4;

unsigned kindsOfSelector(const std::string& selector) {
    if (selector == "NinePatchImageSelector") return ninePatchBit | plainBit;
    if (selector == "AnimatedImageSelector") return animationBit;
    return plainBit;
}

unsigned kindOfExtension(const std::string& extension) {
    return extension == ".9.png" ? ninePatchBit : extension == ".png" ? plainBit : animationBit;
}

std::vector<std::string> hyphenParts(const std::string& text) {
    std::vector<std::string> parts;
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t dash = std::min(text.find('-', from), text.size());
        parts.push_back(text.substr(from, dash - from));
        from = dash + 1;
    }
    return parts;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text)
        out += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
    return out + '"';
}

} // namespace

std::string imageNamesTable(const std::vector<ControlImages>& controls,
                            const std::vector<std::string>& manifest) {
    struct Entry {
        unsigned kinds = 0, builtInKinds = 0;
        bool rest = false;
        std::vector<std::string> words; // asked for, in the order first asked
        std::set<std::string> singles;  // words that make a default file alone
    };
    std::map<std::string, Entry> bases;
    for (const ControlImages& control : controls)
        for (const ImageReference& image : control.images)
            for (const std::string& base : image.bases) {
                Entry& e = bases[base];
                e.kinds |= kindsOfSelector(image.selector);
                for (const std::string& w : image.states)
                    if (std::find(e.words.begin(), e.words.end(), w) == e.words.end())
                        e.words.push_back(w);
            }
    for (const std::string& file : manifest) {
        std::string stem, extension;
        if (!splitFileName(file, stem, extension)) continue;
        // The longest base asked for that the name starts with, else the control prefix and
        // the part word (the first two parts).
        std::string base;
        for (const auto& [name, entry] : bases)
            if (entry.kinds && name.size() > base.size() &&
                (stem == name || stem.starts_with(name + "-")))
                base = name;
        if (base.empty()) {
            const std::vector<std::string> parts = hyphenParts(stem);
            base = parts.size() >= 2 ? parts[0] + "-" + parts[1] : stem;
        }
        Entry& e = bases[base];
        e.builtInKinds |= kindOfExtension(extension);
        if (stem.size() == base.size()) {
            e.rest = true;
            continue;
        }
        const std::string suffix = stem.substr(base.size() + 1);
        if (!e.kinds) { // not asked for: the words of the names
            const std::vector<std::string> parts = hyphenParts(suffix);
            for (const std::string& w : parts)
                if (std::find(e.words.begin(), e.words.end(), w) == e.words.end())
                    e.words.push_back(w);
            if (parts.size() == 1) e.singles.insert(suffix);
        } else if (std::find(e.words.begin(), e.words.end(), suffix) != e.words.end()) {
            e.singles.insert(suffix);
        }
    }
    std::string text =
        "// Generated at build time by tools/imagenames from the control sources and the "
        "default set's\n// manifest; do not edit.\n"
        "#include <orva/ostrelimpl/ovsornimagenames.h>\n\n"
        "namespace OvSornImageNames {\n\nnamespace {\n\n"
        "// name, kinds, kinds of the default set, its rest file, asked for, words, "
        "its single words\n"
        "constexpr Base generated[] = {\n";
    for (const auto& [name, e] : bases) {
        const std::vector<std::string> singles(e.singles.begin(), e.singles.end());
        text += "    {" + quoted(name) + ", " + std::to_string(e.kinds ? e.kinds : e.builtInKinds) +
                ", " + std::to_string(e.builtInKinds) + ", " + (e.rest ? "true" : "false") + ", " +
                (e.kinds ? "true" : "false") + ", " + quoted(joined(e.words, " ")) + ", " +
                quoted(joined(singles, " ")) + "},\n";
    }
    text += "};\n\n} // namespace\n\nstd::span<const Base> bases() {\n    return generated;\n}\n\n"
            "} // namespace OvSornImageNames\n";
    return text;
}
