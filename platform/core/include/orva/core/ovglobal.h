#pragma once
// Basic definitions shared by every layer of the stand-in toolkit.

#include <cstddef>
#include <cstdint>

#define ORVA_VERSION_MAJOR 6
#define ORVA_VERSION_MINOR 6
#define ORVA_VERSION_PATCH 2
#define ORVA_VERSION 0x060602

#define OV_DECL_EXPORT __attribute__((visibility("default")))
#define OV_DECL_HIDDEN __attribute__((visibility("hidden")))

using ovsizetype = std::ptrdiff_t;

// Whether two numbers are the same value, NaN being the same as NaN: a property holding NaN does
// not change when NaN is written again.
constexpr bool ovSameNumber(double a, double b) {
    return a == b || (a != a && b != b);
}

// A double as an int, saturated at the int range, NaN as 0. A plain conversion of a double
// outside the range of int is undefined behaviour.
constexpr int ovSaturatedInt(double value) {
    if (!(value == value)) return 0;
    if (value <= -2147483648.0) return -2147483647 - 1;
    if (value >= 2147483647.0) return 2147483647;
    return int(value);
}
