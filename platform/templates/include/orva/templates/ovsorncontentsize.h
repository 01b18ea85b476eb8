#pragma once
// The content size of a control on both axes (0: width, 1: height): its own value once set,
// else the one derived from its content, until reset. NaN equals NaN.

#include <orva/core/ovglobal.h>

class OvSornContentSize {
public:
    double size(int axis) const { return m_size[axis]; }
    // Each returns whether the size changed.
    bool derive(int axis, double size) { return !m_own[axis] && store(axis, size); }
    bool set(int axis, double size) {
        m_own[axis] = true;
        return store(axis, size);
    }
    // The derived value applies again from the next derive().
    void reset(int axis) { m_own[axis] = false; }

private:
    bool store(int axis, double size) {
        if (ovSameNumber(size, m_size[axis])) return false;
        m_size[axis] = size;
        return true;
    }
    double m_size[2] = {0, 0};
    bool m_own[2] = {false, false};
};
