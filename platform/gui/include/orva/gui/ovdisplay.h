#pragma once
// The display the application draws on: its scale (device pixels per logical pixel), which the
// application sets; 1 by default.

#include <orva/core/ovobject.h>

class OvDisplay : public OvObject {
    OV_OBJECT
public:
    static OvDisplay* instance();

    double devicePixelRatio() const { return m_dpr; }
    // Ignores values that are not positive and finite; notifies on change.
    void setDevicePixelRatio(double ratio);

    // Signal: devicePixelRatioChanged.
    void devicePixelRatioChanged();

private:
    OvDisplay() = default;
    double m_dpr = 1;
};
