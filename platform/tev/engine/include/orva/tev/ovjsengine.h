#pragma once
// The script engine's error state and value conversions, as bindings and compiled binding
// functions see them.

#include <orva/core/ovvariant.h>

#include <functional>
#include <string>
#include <vector>

class OvJSEngine {
public:
    enum ErrorType { NoError, GenericError, TypeError, ReferenceError, RangeError, SyntaxError };

    struct Error {
        ErrorType type = NoError;
        std::string message; // without the type's name
        std::string fileName;
        int line = 0;
        int column = 0;
        // "file:line:column: TypeError: message" (the position parts only when known)
        std::string toString() const;
    };

    OvJSEngine();
    virtual ~OvJSEngine();

    // True while an error is pending.
    bool hasError() const { return m_error.type != NoError; }
    const Error& error() const { return m_error; }
    void throwError(ErrorType type, std::string message);
    // Parses "TypeError: message" and the like; other text becomes a generic error.
    void throwErrorText(const std::string& text);
    // Returns the pending error and clears it.
    Error catchError();

    // The language's ToNumber of a variant: numbers, booleans and strings as the language
    // converts them, anything else through the variant's own conversion.
    double toNumber(const OvVariant& value) const;

    static const char* errorTypeName(ErrorType type);

private:
    Error m_error;
};
