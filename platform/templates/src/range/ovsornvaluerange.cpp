#include <orva/templates/ovsornvaluerange.h>

#include <algorithm>
#include <cmath>

double OvSornValueRange::position() const {
    return m_to == m_from ? 0 : (m_value - m_from) / (m_to - m_from);
}

double OvSornValueRange::bounded(double value) const {
    if (std::isnan(value)) return m_from;
    if (m_stepSize > 0 && std::isfinite(m_stepSize))
        value = m_from + std::round((value - m_from) / m_stepSize) * m_stepSize;
    return std::clamp(value, std::min(m_from, m_to), std::max(m_from, m_to));
}

double OvSornValueRange::valueAt(double position) const {
    return m_from + std::clamp(position, 0.0, 1.0) * (m_to - m_from);
}

bool OvSornValueRange::setFrom(double from) {
    if (from == m_from || std::isnan(from)) return false;
    m_from = from;
    return true;
}

bool OvSornValueRange::setTo(double to) {
    if (to == m_to || std::isnan(to)) return false;
    m_to = to;
    return true;
}

bool OvSornValueRange::setValue(double value) {
    value = bounded(value);
    if (value == m_value) return false;
    m_value = value;
    return true;
}

bool OvSornValueRange::setStepSize(double step) {
    if (step == m_stepSize || std::isnan(step)) return false;
    m_stepSize = step;
    return true;
}
