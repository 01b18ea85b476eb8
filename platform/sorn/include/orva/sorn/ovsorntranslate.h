/*
 * Shifts an item's coordinates by (x, y); the matrix is built from the two offsets each time it is
 * asked for.
 */
#pragma once
#include <orva/sorn/ovsorntransform.h>

class OvSornTranslate : public OvSornTransform {
    OV_OBJECT
public:
    using OvSornTransform::OvSornTransform;
    double x() const { return m_x; }
    void setX(double x);
    double y() const { return m_y; }
    void setY(double y);
    OvSornMatrix matrix() const override { return OvSornMatrix::translation(m_x, m_y); }

private:
    double m_x = 0, m_y = 0;
};
