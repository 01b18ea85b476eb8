#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Number rules of the language, shared by the interpreter and by native binding functions.

// `Math.max(a, b)`: NaN if either is NaN; of two zeros +0 unless both are -0.
double ovTevMax(double a, double b);
// `Math.min(a, b)`: NaN if either is NaN; of two zeros -0 if either is -0.
double ovTevMin(double a, double b);
// `Math.round`: halves round up (-0.5 gives -0, -1.5 gives -1); NaN, infinities and integers
// are returned unchanged.
double ovTevRound(double x);
// ToInt32: NaN and the infinities give 0, anything else is truncated and wrapped modulo 2^32.
int32_t ovTevToInt32(double x);
// ToNumber of a string: surrounding white space ignored, empty gives 0, decimal, 0x/0o/0b
// integers and [+-]Infinity; anything else NaN.
double ovTevStringToNumber(std::u16string_view text);
// ToString of a number: "NaN", "Infinity", "-Infinity", "0" for both zeros, otherwise the
// shortest digits that read back as the same number, in the language's notation.
std::u16string ovTevNumberToString(double x);
