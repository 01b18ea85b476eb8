#include <orva/tev/ovtevcompiler.h>
#include <orva/tev/ovtevlookupnumbering.h>
#include <orva/tev/ovtevparser.h>

#include "codeemitter.h"

#include <cctype>
#include <map>
#include <set>

using namespace OvTevAst;

const std::string& OvTevUnit::string(uint32_t index) const {
    static const std::string empty;
    return index < strings.size() ? strings[index] : empty;
}

namespace {

struct EmitError {
    OvTevSourceLocation location;
    std::string message;
};

class UnitEmitter {
public:
    UnitEmitter(Document& document, OvTevLookupPlan& plan)
        : m_document(document), m_plan(plan), m_pool(unit) {
        for (const Import& import : document.imports) {
            if (!import.alias.empty()) m_namespaces.insert(import.alias);
        }
        for (size_t i = 0; i < plan.objects.size(); ++i)
            m_index[plan.objects[i]] = uint32_t(i);
    }

    OvTevUnit unit;

    void run() {
        // The file name alone, so that a unit does not depend on where it was built.
        const size_t slash = m_document.fileName.find_last_of('/');
        unit.sourceName =
            m_pool.text(slash == std::string::npos ? m_document.fileName
                                                   : m_document.fileName.substr(slash + 1));
        for (const Import& import : m_document.imports) {
            unit.imports.push_back(
                {m_pool.text(import.uri),
                 import.version.empty() ? OvTevUnit::none : m_pool.text(import.version),
                 import.alias.empty() ? OvTevUnit::none : m_pool.text(import.alias)});
        }
        for (const Pragma& pragma : m_document.pragmas)
            unit.pragmas.push_back({m_pool.text(pragma.name), pragma.value.empty()
                                                                  ? OvTevUnit::none
                                                                  : m_pool.text(pragma.value)});

        unit.objects.resize(m_plan.objects.size());
        emitObject(*m_document.root, OvTevUnit::none);

        for (const OvTevLookupEntry& entry : m_plan.lookups) {
            OvTevUnit::Lookup lookup;
            lookup.kind = entry.kind;
            lookup.name = m_pool.text(entry.name);
            lookup.function = entry.function;
            unit.lookups.push_back(lookup);
        }
        for (const OvTevFunctionPlan& plan : m_plan.functions) {
            const Member& binding = *plan.binding;
            OvTevUnit::Function function;
            function.name = m_pool.text(ovTevFunctionName(binding.name));
            function.property = m_pool.text(binding.name);
            function.object = plan.object;
            function.firstLookup = plan.firstLookup;
            function.lookupCount = plan.lookupCount;
            function.line = binding.expression->location.line;
            function.column = binding.expression->location.column;
            if (auto error = emitFunctionCode(unit, m_pool, *binding.expression, function))
                throw EmitError{error->location, error->message};
            unit.functions.push_back(function);
        }
    }

private:
    OvTevUnit::TargetKind targetKind(const std::string& name) const {
        const size_t dot = name.find('.');
        if (dot == std::string::npos) return OvTevUnit::TargetKind::Plain;
        const std::string head = name.substr(0, dot);
        if (m_namespaces.count(head) || std::isupper(static_cast<unsigned char>(head[0])))
            return OvTevUnit::TargetKind::Attached;
        return OvTevUnit::TargetKind::Grouped;
    }

    uint32_t emitObject(const Object& object, uint32_t parent) {
        const uint32_t index = m_index.at(&object);
        {
            OvTevUnit::Object& out = unit.objects[index];
            out.type = m_pool.text(object.typeName);
            out.parent = parent;
            out.line = object.location.line;
            out.column = object.location.column;
            if (object.typeName == "Component") out.flags |= OvTevUnit::Component;
            if (!object.id.empty()) {
                if (!m_ids.insert(object.id).second)
                    throw EmitError{object.idLocation, "the id '" + object.id + "' is used twice"};
                out.id = m_pool.text(object.id);
            }
        }
        std::set<std::string> bound;
        std::set<std::string> componentProperties;
        std::set<uint32_t> declared; // the names' texts in the pool
        for (const Member& member : object.members) {
            if (member.kind == MemberKind::Property) {
                OvTevUnit::Property property;
                property.name = m_pool.text(member.name);
                property.type = m_pool.text(member.typeName);
                property.flags = (member.isDefault ? uint32_t(OvTevUnit::Default) : 0u) |
                                 (member.isRequired ? uint32_t(OvTevUnit::Required) : 0u) |
                                 (member.isReadonly ? uint32_t(OvTevUnit::Readonly) : 0u);
                property.line = member.location.line;
                property.column = member.location.column;
                if (!declared.insert(property.name).second)
                    throw EmitError{member.location,
                                    "the property '" + member.name + "' is declared twice"};
                unit.objects[index].properties.push_back(property);
                if (member.typeName == "Component") componentProperties.insert(member.name);
            }
            if (member.kind == MemberKind::Child) {
                const uint32_t child = emitObject(*member.object, index);
                unit.objects[index].children.push_back(child);
                continue;
            }
            if (member.kind == MemberKind::ValueSource) {
                const uint32_t child = emitObject(*member.object, index);
                unit.objects[child].onProperty = m_pool.text(member.name);
                unit.objects[index].valueSources.push_back(child);
                continue;
            }
            if (!member.expression && !member.object && !member.isList)
                continue; // a property declared without a value
            if (!bound.insert(member.name).second)
                throw EmitError{member.location,
                                "the property '" + member.name + "' is given a value twice"};

            OvTevUnit::Assignment assignment;
            assignment.property = m_pool.text(member.name);
            assignment.target = targetKind(member.name);
            assignment.line = member.location.line;
            assignment.column = member.location.column;
            if (member.expression) {
                if (member.function >= 0) {
                    assignment.kind = OvTevUnit::ValueKind::Function;
                    assignment.value = uint32_t(member.function);
                } else {
                    assignment.kind = OvTevUnit::ValueKind::Constant;
                    assignment.value = m_pool.literal(*member.expression);
                }
            } else if (member.object) {
                assignment.kind = OvTevUnit::ValueKind::Object;
                assignment.value = emitObject(*member.object, index);
                if (componentProperties.count(member.name) && object.typeName != "Component")
                    unit.objects[assignment.value].flags |= OvTevUnit::ImplicitComponent;
                assignment.objects.push_back(assignment.value);
            } else {
                assignment.kind = OvTevUnit::ValueKind::ObjectList;
                for (const auto& element : member.objects)
                    assignment.objects.push_back(emitObject(*element, index));
            }
            unit.objects[index].assignments.push_back(std::move(assignment));
        }
        return index;
    }

    Document& m_document;
    OvTevLookupPlan& m_plan;
    ConstantPool m_pool;
    std::map<const Object*, uint32_t> m_index;
    std::set<std::string> m_namespaces;
    std::set<std::string> m_ids;
};

} // namespace

OvTevCompileResult ovTevEmitUnit(Document& document) {
    OvTevCompileResult result;
    OvTevLookupPlan plan = ovTevNumberLookups(document);
    UnitEmitter emitter(document, plan);
    try {
        emitter.run();
    } catch (const EmitError& error) {
        result.error = OvTevDiagnostic{document.fileName, error.location, error.message};
        return result;
    }
    result.unit = std::move(emitter.unit);
    return result;
}

OvTevCompileResult ovTevCompile(std::string_view source, const std::string& fileName) {
    OvTevParseResult parsed = ovTevParse(source, fileName);
    if (!parsed.document) {
        OvTevCompileResult result;
        result.error = parsed.error;
        return result;
    }
    return ovTevEmitUnit(*parsed.document);
}
