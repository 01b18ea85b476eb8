#pragma once
// A transform of an item's coordinates, for an item's `transform` list.

#include <orva/core/ovobject.h>

// A 2D affine matrix: x' = xx * x + xy * y + x0, y' = yx * x + yy * y + y0.
struct OvSornMatrix {
    double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;

    // This matrix applied after `inner`.
    OvSornMatrix operator*(const OvSornMatrix& inner) const {
        return {xx * inner.xx + xy * inner.yx,      yx * inner.xx + yy * inner.yx,
                xx * inner.xy + xy * inner.yy,      yx * inner.xy + yy * inner.yy,
                xx * inner.x0 + xy * inner.y0 + x0, yx * inner.x0 + yy * inner.y0 + y0};
    }
    static OvSornMatrix translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
    static OvSornMatrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static OvSornMatrix rotation(double degrees);
};

class OvSornTransform : public OvObject {
    OV_OBJECT
public:
    using OvObject::OvObject;
    virtual OvSornMatrix matrix() const { return {}; }

    // Signal 0: emitted whenever the matrix changes.
    void changed();
};
