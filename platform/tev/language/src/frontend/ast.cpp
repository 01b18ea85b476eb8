#include <orva/tev/ovtevast.h>

namespace OvTevAst {

std::string_view opText(Op op) {
    switch (op) {
    case Op::None:
        return "";
    case Op::Not:
        return "!";
    case Op::Negate:
        return "-";
    case Op::Plus:
        return "+";
    case Op::Add:
        return "+";
    case Op::Subtract:
        return "-";
    case Op::Multiply:
        return "*";
    case Op::Divide:
        return "/";
    case Op::Modulo:
        return "%";
    case Op::Less:
        return "<";
    case Op::Greater:
        return ">";
    case Op::LessEqual:
        return "<=";
    case Op::GreaterEqual:
        return ">=";
    case Op::Equal:
        return "==";
    case Op::NotEqual:
        return "!=";
    case Op::StrictEqual:
        return "===";
    case Op::StrictNotEqual:
        return "!==";
    case Op::BitOr:
        return "|";
    case Op::BitAnd:
        return "&";
    case Op::BitXor:
        return "^";
    case Op::And:
        return "&&";
    case Op::Or:
        return "||";
    case Op::Coalesce:
        return "??";
    }
    return "";
}

bool isConstantExpression(const Expr& expr) {
    switch (expr.kind) {
    case ExprKind::Number:
    case ExprKind::String:
    case ExprKind::True:
    case ExprKind::False:
    case ExprKind::Null:
        return true;
    case ExprKind::Unary:
        return expr.op == Op::Negate && expr.operands[0]->kind == ExprKind::Number;
    default:
        return false;
    }
}

} // namespace OvTevAst
