#include <orva/tev/ovjsengine.h>

#include <cmath>

OvJSEngine::OvJSEngine() = default;
OvJSEngine::~OvJSEngine() = default;

const char* OvJSEngine::errorTypeName(ErrorType type) {
    switch (type) {
    case NoError:
        return "";
    case GenericError:
        return "Error";
    case TypeError:
        return "TypeError";
    case ReferenceError:
        return "ReferenceError";
    case RangeError:
        return "RangeError";
    case SyntaxError:
        return "SyntaxError";
    }
    return "Error";
}

std::string OvJSEngine::Error::toString() const {
    std::string out;
    if (!fileName.empty()) {
        out = fileName + ":";
        if (line > 0) out += std::to_string(line) + ":" + std::to_string(column) + ":";
        out += " ";
    }
    out += errorTypeName(type);
    out += ": " + message;
    return out;
}

void OvJSEngine::throwError(ErrorType type, std::string message) {
    m_error = Error{type == NoError ? GenericError : type, std::move(message), {}, 0, 0};
}

void OvJSEngine::throwErrorText(const std::string& text) {
    static const std::pair<const char*, ErrorType> prefixes[] = {
        {"TypeError: ", TypeError},
        {"ReferenceError: ", ReferenceError},
        {"RangeError: ", RangeError},
        {"SyntaxError: ", SyntaxError},
        {"Error: ", GenericError}};
    for (const auto& [prefix, type] : prefixes) {
        if (text.starts_with(prefix)) {
            throwError(type, text.substr(std::char_traits<char>::length(prefix)));
            return;
        }
    }
    throwError(GenericError, text);
}

OvJSEngine::Error OvJSEngine::catchError() {
    Error e = std::move(m_error);
    m_error = Error{};
    return e;
}

double OvJSEngine::toNumber(const OvVariant& value) const {
    if (!value.isValid()) return NAN; // undefined
    if (auto inner = value.get<OvVariant>()) return toNumber(*inner);
    return value.toDouble();
}
