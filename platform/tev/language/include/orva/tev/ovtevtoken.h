#pragma once

#include <orva/tev/ovtevdiagnostic.h>

#include <string>
#include <string_view>

enum class OvTevTokenKind : uint8_t {
    EndOfFile,
    Identifier, // names and keywords alike; the parser tells them apart
    Number,
    String,
    Punctuator,
};

struct OvTevToken {
    OvTevTokenKind kind = OvTevTokenKind::EndOfFile;
    OvTevSourceLocation location;
    std::string text;  // identifier, punctuator, or the decoded value of a string (UTF-8)
    double number = 0; // value of a number token
    bool newlineBefore = false;

    bool is(std::string_view punctuator) const {
        return kind == OvTevTokenKind::Punctuator && text == punctuator;
    }
    bool isWord(std::string_view word) const {
        return kind == OvTevTokenKind::Identifier && text == word;
    }
};
