#pragma once
// A rotation about the z axis through an origin point, in degrees clockwise.
#include <orva/sorn/ovsorntransform.h>

class OvSornRotation : public OvSornTransform {
    OV_OBJECT
public:
    using OvSornTransform::OvSornTransform;
    double angle() const { return m_angle; }
    void setAngle(double angle);
    double originX() const { return m_originX; }
    void setOriginX(double x);
    double originY() const { return m_originY; }
    void setOriginY(double y);
    OvSornMatrix matrix() const override;

private:
    double m_angle = 0, m_originX = 0, m_originY = 0;
};
