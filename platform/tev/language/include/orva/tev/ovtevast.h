#pragma once

#include <orva/tev/ovtevdiagnostic.h>
#include <orva/tev/ovtevlookupkind.h>

#include <memory>
#include <string>
#include <vector>

// The syntax tree of one Tev document. The parser builds it; the later passes annotate it
// (lookup numbers, function numbers) and read it.
namespace OvTevAst {

enum class ExprKind : uint8_t {
    Number,
    String,
    True,
    False,
    Null,
    Undefined,
    Name,        // text: the name
    Member,      // operands: [object]; text: member name; optional for `?.`
    Index,       // operands: [object, index]; optional for `?.[`
    Call,        // operands: [callee, arguments...]; optional for `?.(`
    Unary,       // operands: [operand]; op
    Binary,      // operands: [left, right]; op (arithmetic, comparison, bitwise)
    Logical,     // operands: [left, right]; op And, Or or Coalesce
    Conditional, // operands: [condition, then, else]
    Array,       // operands: elements
    Object,      // operands: values; keys: the keys in order
    As,          // operands: [operand]; text: the type name (possibly qualified)
};

enum class Op : uint8_t {
    None,
    Not,
    Negate,
    Plus,
    Add,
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
    And,
    Or,
    Coalesce,
};

std::string_view opText(Op op);

struct Expr {
    ExprKind kind = ExprKind::Undefined;
    Op op = Op::None;
    OvTevSourceLocation location;
    bool optional = false;
    double number = 0;
    std::string text;
    std::vector<std::unique_ptr<Expr>> operands;
    std::vector<std::string> keys;
    int depth = 1; // height of this subtree; the parser bounds it

    // Filled by the lookup numbering: the entry of this access, or -1 when it makes none.
    int32_t lookup = -1;
    OvTevLookupKind lookupKind = OvTevLookupKind::Name;
    std::string lookupName; // the name the entry carries (a qualified type keeps its namespace)
};

struct Object;

enum class MemberKind : uint8_t {
    Binding,     // name: expression | object | [objects]
    Property,    // [default] [required] [readonly] property <type> name [: value]
    Child,       // an object of the default property
    ValueSource, // Type on property { ... }
};

struct Member {
    MemberKind kind = MemberKind::Binding;
    OvTevSourceLocation location;
    std::string name; // dotted target as written: "icon.color", "T.ScrollIndicator.vertical"

    // The value: exactly one of expression, object, objects (a list) or nothing (a property
    // declared without a value).
    std::unique_ptr<Expr> expression;
    std::unique_ptr<Object> object;
    std::vector<std::unique_ptr<Object>> objects;
    bool isList = false;

    // Property declarations.
    std::string typeName; // "var", "int", "list<Item>", "Component", "T.Popup"
    bool isDefault = false;
    bool isRequired = false;
    bool isReadonly = false;

    // Filled by the lookup numbering: the unit function of this binding, or -1 for a constant.
    int32_t function = -1;
};

struct Object {
    OvTevSourceLocation location;
    std::string typeName; // "T.Button", "IconLabel"
    std::string id;
    OvTevSourceLocation idLocation;
    std::vector<Member> members;
};

struct Import {
    OvTevSourceLocation location;
    std::string uri;     // dotted module name, or a quoted directory
    std::string version; // empty when none is given
    std::string alias;   // the namespace of `as T`, or empty
};

struct Pragma {
    OvTevSourceLocation location;
    std::string name;
    std::string value; // empty for a pragma without a value
};

struct Document {
    std::string fileName;
    std::vector<Import> imports;
    std::vector<Pragma> pragmas;
    std::unique_ptr<Object> root;
};

// True for a binding value the unit stores as data instead of a function: a number (also
// negated), a string, a boolean or null.
bool isConstantExpression(const Expr& expr);

} // namespace OvTevAst
