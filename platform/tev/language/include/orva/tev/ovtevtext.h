#pragma once

#include <string>
#include <string_view>

// Conversions between the front end's UTF-8 and the interpreter's UTF-16 strings. Malformed
// input is replaced character by character with U+FFFD.
std::u16string ovTevUtf16(std::string_view utf8);
std::string ovTevUtf8(std::u16string_view utf16);
