#include <orva/tev/ovtevlookupnumbering.h>

#include <cctype>
#include <set>

using namespace OvTevAst;

namespace {

bool startsUpper(std::string_view name) {
    return !name.empty() && std::isupper(static_cast<unsigned char>(name[0]));
}

const std::set<std::string, std::less<>>& globalNames() {
    static const std::set<std::string, std::less<>> names = {
        "Math", "Orva",    "JSON",  "Number",   "String",   "Boolean",    "Object",   "Array",
        "Date", "console", "isNaN", "isFinite", "parseInt", "parseFloat", "Infinity", "NaN"};
    return names;
}

class Numbering {
public:
    explicit Numbering(Document& document) {
        for (const Import& import : document.imports) {
            if (!import.alias.empty()) m_namespaces.insert(import.alias);
        }
        collectIds(*document.root);
        visitObject(*document.root);
    }

    OvTevLookupPlan plan;

private:
    void collectIds(const Object& object) {
        if (!object.id.empty()) m_ids.insert(object.id);
        forEachObject(object, [this](const Object& child) { collectIds(child); });
    }

    template <typename F> static void forEachObject(const Object& object, F&& f) {
        for (const Member& member : object.members) {
            if (member.object) f(*member.object);
            for (const auto& element : member.objects)
                f(*element);
        }
    }

    void visitObject(const Object& object) {
        const uint32_t index = uint32_t(plan.objects.size());
        plan.objects.push_back(&object);
        // Members in source order; an object value is visited where it is written, so that
        // the functions of nested objects come between their neighbours' functions.
        for (const Member& constMember : object.members) {
            Member& member = const_cast<Member&>(constMember);
            if (member.expression && !isConstantExpression(*member.expression)) {
                member.function = int32_t(plan.functions.size());
                OvTevFunctionPlan function;
                function.binding = &member;
                function.object = index;
                function.firstLookup = uint32_t(plan.lookups.size());
                m_function = uint32_t(plan.functions.size());
                plan.functions.push_back(function);
                visit(*member.expression, nullptr);
                plan.functions.back().lookupCount =
                    uint32_t(plan.lookups.size()) - function.firstLookup;
            }
            if (member.object) visitObject(*member.object);
            for (const auto& element : member.objects)
                visitObject(*element);
        }
    }

    // Kept out of line, as is every step that makes a string: visit() and visitMember() recurse
    // once per level of an expression's tree, so their frames must stay small.
    [[gnu::noinline]] void add(Expr& expr, OvTevLookupKind kind, const std::string& name) {
        expr.lookup = int32_t(plan.lookups.size());
        expr.lookupKind = kind;
        expr.lookupName = name;
        plan.lookups.push_back({kind, name, m_function, expr.location});
    }

    // An access named with its namespace: `T.Popup`.
    [[gnu::noinline]] void addQualified(Expr& expr, OvTevLookupKind kind,
                                        const std::string& space) {
        add(expr, kind, space + "." + expr.text);
    }

    bool isNamespace(const Expr& expr) const {
        return expr.kind == ExprKind::Name && m_namespaces.count(expr.text) &&
               !m_ids.count(expr.text);
    }

    // A type named through an import namespace (`T.Popup`): one access, named with its namespace.
    bool isQualifiedType(const Expr& expr) const {
        return expr.kind == ExprKind::Member && isNamespace(*expr.operands[0]);
    }

    // `x.T.Name` where T is an import namespace and x is not.
    bool isQualifiedMember(const Expr& expr) const {
        if (expr.kind != ExprKind::Member || !startsUpper(expr.text)) return false;
        const Expr& object = *expr.operands[0];
        return object.kind == ExprKind::Member && m_namespaces.count(object.text) &&
               !isNamespace(*object.operands[0]);
    }

    // What a head name reads, given the member read from it next (null when none is).
    [[gnu::noinline]] OvTevLookupKind headKind(const std::string& name, const Expr* next) const {
        if (m_ids.count(name)) return OvTevLookupKind::Id;
        if (globalNames().count(name)) return OvTevLookupKind::Global;
        if (startsUpper(name)) {
            if (next && next->kind == ExprKind::Member && !startsUpper(next->text))
                return OvTevLookupKind::Attached;
            return OvTevLookupKind::Type;
        }
        return OvTevLookupKind::Name;
    }

    // `parent` is the member access reading from `expr`, if any.
    void visit(Expr& expr, const Expr* parent) {
        switch (expr.kind) {
        case ExprKind::Name:
            if (isNamespace(expr)) return; // its qualified type is the access
            add(expr, headKind(expr.text, parent), expr.text);
            return;
        case ExprKind::Member:
            visitMember(expr, parent);
            return;
        case ExprKind::Call: {
            Expr& callee = *expr.operands[0];
            if (callee.kind == ExprKind::Member && !isQualifiedType(callee)) {
                visit(*callee.operands[0], &callee);
                for (size_t i = 1; i < expr.operands.size(); ++i)
                    visit(*expr.operands[i], nullptr);
                add(callee, OvTevLookupKind::Call, callee.text);
            } else if (callee.kind == ExprKind::Name && !m_ids.count(callee.text)) {
                for (size_t i = 1; i < expr.operands.size(); ++i)
                    visit(*expr.operands[i], nullptr);
                add(callee, OvTevLookupKind::CallName, callee.text);
            } else {
                for (auto& operand : expr.operands)
                    visit(*operand, nullptr);
            }
            return;
        }
        case ExprKind::As:
            visit(*expr.operands[0], nullptr);
            add(expr, OvTevLookupKind::Type, expr.text);
            return;
        default:
            for (auto& operand : expr.operands)
                visit(*operand, nullptr);
            return;
        }
    }

    void visitMember(Expr& expr, const Expr* parent) {
        Expr& object = *expr.operands[0];
        if (isNamespace(object)) {
            const OvTevLookupKind kind =
                (parent && parent->kind == ExprKind::Member && !startsUpper(parent->text))
                    ? OvTevLookupKind::Attached
                    : OvTevLookupKind::Type;
            addQualified(expr, kind, object.text);
            return;
        }
        // `control.T.ScrollBar`: the attached object of a type named through its namespace,
        // one access named with the namespace.
        if (isQualifiedMember(expr)) {
            visit(*object.operands[0], &object);
            addQualified(expr, OvTevLookupKind::MemberAttached, object.text);
            return;
        }
        visit(object, &expr);
        // Upper-case members are enumeration keys of types and of the toolkit's global object,
        // constants of the other globals (`Math.PI`), and attached objects of objects in hand
        // (`control.Window`).
        OvTevLookupKind kind = OvTevLookupKind::Member;
        if (startsUpper(expr.text) && object.lookup >= 0) {
            if (object.lookupKind == OvTevLookupKind::Type ||
                (object.lookupKind == OvTevLookupKind::Global && object.text == "Orva"))
                kind = OvTevLookupKind::Enum;
            else if (object.lookupKind != OvTevLookupKind::Global)
                kind = OvTevLookupKind::MemberAttached;
        } else if (startsUpper(expr.text)) {
            kind = OvTevLookupKind::MemberAttached;
        }
        add(expr, kind, expr.text);
    }

    std::set<std::string, std::less<>> m_ids;
    std::set<std::string, std::less<>> m_namespaces;
    uint32_t m_function = 0;
};

} // namespace

OvTevLookupPlan ovTevNumberLookups(Document& document) {
    Numbering numbering(document);
    return std::move(numbering.plan);
}

std::string ovTevFunctionName(const std::string& target) {
    const size_t dot = target.rfind('.');
    return "expression for " + (dot == std::string::npos ? target : target.substr(dot + 1));
}
