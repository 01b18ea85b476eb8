/*
 * A plain value type of four doubles, compared member by member and registered as a metatype.
 */
#pragma once
// A rectangle in logical pixels.

#include <orva/core/ovmetatype.h>

struct OvRectF {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    // Negated comparisons make a NaN side count as empty too.
    bool isEmpty() const { return !(width > 0) || !(height > 0); }
    friend bool operator==(const OvRectF&, const OvRectF&) = default;
};

OV_DECLARE_METATYPE(OvRectF, "OvRectF")
