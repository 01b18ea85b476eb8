#include "operators.h"

#include <orva/tev/ovtevnumbers.h>

#include <cmath>
#include <limits>

namespace {

bool isTextual(const OvTevValue& v) {
    // What `+` joins as text: strings and everything the language treats as an object.
    using T = OvTevValue::Type;
    const T t = v.type();
    return t == T::String || t == T::Url || t == T::Object || t == T::Type || t == T::List ||
           t == T::Record || t == T::Opaque || t == T::Builtin;
}

bool bothText(const OvTevValue& a, const OvTevValue& b) {
    return isTextual(a) && isTextual(b) && a.type() != OvTevValue::Type::Object;
}

// The language's relational comparison: texts by code units, everything else as numbers;
// a NaN makes every comparison false.
template <typename Compare>
OvTevValue relational(const OvTevValue& a, const OvTevValue& b, Compare compare) {
    if (a.type() == OvTevValue::Type::String && b.type() == OvTevValue::Type::String)
        return OvTevValue(compare(a.string().compare(b.string()), 0));
    if (bothText(a, b)) return OvTevValue(compare(a.toString().compare(b.toString()), 0));
    const double x = a.toNumber(), y = b.toNumber();
    if (std::isnan(x) || std::isnan(y)) return OvTevValue(false);
    return OvTevValue(compare(x, y));
}

} // namespace

OvTevValue ovTevBinary(OvTevOp op, const OvTevValue& a, const OvTevValue& b) {
    switch (op) {
    case OvTevOp::Add:
        if (a.isNumber() && b.isNumber()) return OvTevValue(a.number() + b.number());
        if (isTextual(a) || isTextual(b))
            return OvTevValue(a.toString() + b.toString()); // a URL joined with text is text
        return OvTevValue(a.toNumber() + b.toNumber());
    case OvTevOp::Subtract:
        return OvTevValue(a.toNumber() - b.toNumber());
    case OvTevOp::Multiply:
        return OvTevValue(a.toNumber() * b.toNumber());
    case OvTevOp::Divide:
        return OvTevValue(a.toNumber() / b.toNumber());
    case OvTevOp::Modulo:
        return OvTevValue(std::fmod(a.toNumber(), b.toNumber()));
    case OvTevOp::Less:
        return relational(a, b, [](auto x, auto y) { return x < y; });
    case OvTevOp::Greater:
        return relational(a, b, [](auto x, auto y) { return x > y; });
    case OvTevOp::LessEqual:
        return relational(a, b, [](auto x, auto y) { return x <= y; });
    case OvTevOp::GreaterEqual:
        return relational(a, b, [](auto x, auto y) { return x >= y; });
    case OvTevOp::Equal:
        return OvTevValue(a.looseEquals(b));
    case OvTevOp::NotEqual:
        return OvTevValue(!a.looseEquals(b));
    case OvTevOp::StrictEqual:
        return OvTevValue(a.strictEquals(b));
    case OvTevOp::StrictNotEqual:
        return OvTevValue(!a.strictEquals(b));
    case OvTevOp::BitOr:
        return OvTevValue(double(a.toInt32() | b.toInt32()));
    case OvTevOp::BitAnd:
        return OvTevValue(double(a.toInt32() & b.toInt32()));
    case OvTevOp::BitXor:
        return OvTevValue(double(a.toInt32() ^ b.toInt32()));
    default:
        return OvTevValue();
    }
}

OvTevValue ovTevBuiltinMember(OvTevBuiltin builtin, std::string_view name) {
    if (builtin == OvTevBuiltin::Math) {
        if (name == "PI") return OvTevValue(3.141592653589793);
        if (name == "E") return OvTevValue(2.718281828459045);
        if (name == "SQRT2") return OvTevValue(1.4142135623730951);
    }
    return OvTevValue();
}

namespace {

double argument(std::span<const OvTevValue> arguments, size_t i) {
    return i < arguments.size() ? arguments[i].toNumber()
                                : std::numeric_limits<double>::quiet_NaN();
}

OvTevValue record(std::initializer_list<std::pair<const char16_t*, double>> fields) {
    OvTevValue::Record out;
    for (const auto& [key, value] : fields)
        out.emplace_back(key, OvTevValue(value));
    return OvTevValue(std::move(out));
}

} // namespace

bool ovTevCallBuiltin(OvTevBuiltin builtin, std::string_view name, std::span<const OvTevValue> args,
                      OvTevValue& out, std::string& error) {
    if (builtin == OvTevBuiltin::Math) {
        if (name == "max" || name == "min") {
            // Every argument is converted, then folded pairwise from the left.
            const bool max = name == "max";
            double result = max ? -std::numeric_limits<double>::infinity()
                                : std::numeric_limits<double>::infinity();
            for (const OvTevValue& v : args) {
                const double x = v.toNumber();
                result = max ? ovTevMax(result, x) : ovTevMin(result, x);
            }
            out = OvTevValue(result);
            return true;
        }
        static const std::pair<std::string_view, double (*)(double)> unary[] = {
            {"round", ovTevRound},
            {"abs", [](double x) { return std::fabs(x); }},
            {"floor", [](double x) { return std::floor(x); }},
            {"ceil", [](double x) { return std::ceil(x); }},
            {"sqrt", [](double x) { return std::sqrt(x); }},
        };
        for (const auto& [fname, f] : unary) {
            if (name == fname) {
                out = OvTevValue(f(argument(args, 0)));
                return true;
            }
        }
        if (name == "pow") {
            out = OvTevValue(std::pow(argument(args, 0), argument(args, 1)));
            return true;
        }
    } else if (builtin == OvTevBuiltin::Orva) {
        if (name == "rect") {
            out = record({{u"x", argument(args, 0)},
                          {u"y", argument(args, 1)},
                          {u"width", argument(args, 2)},
                          {u"height", argument(args, 3)}});
            return true;
        }
        if (name == "point") {
            out = record({{u"x", argument(args, 0)}, {u"y", argument(args, 1)}});
            return true;
        }
        if (name == "size") {
            out = record({{u"width", argument(args, 0)}, {u"height", argument(args, 1)}});
            return true;
        }
    }
    error = "TypeError: " + std::string(builtin == OvTevBuiltin::Math ? "Math." : "Orva.") +
            std::string(name) + " is not a function";
    return false;
}

bool ovTevCallGlobalFunction(std::string_view name, std::span<const OvTevValue> args,
                             OvTevValue& out, std::string& error) {
    if (name == "isNaN") {
        out = OvTevValue(std::isnan(argument(args, 0)));
        return true;
    }
    if (name == "isFinite") {
        out = OvTevValue(std::isfinite(argument(args, 0)));
        return true;
    }
    error = "ReferenceError: " + std::string(name) + " is not defined";
    return false;
}

bool ovTevLoadBuiltinGlobal(std::string_view name, OvTevValue& out) {
    if (name == "Math")
        out = OvTevValue(OvTevBuiltin::Math);
    else if (name == "Orva")
        out = OvTevValue(OvTevBuiltin::Orva);
    else if (name == "NaN")
        out = OvTevValue(std::numeric_limits<double>::quiet_NaN());
    else if (name == "Infinity")
        out = OvTevValue(std::numeric_limits<double>::infinity());
    else
        return false;
    return true;
}
