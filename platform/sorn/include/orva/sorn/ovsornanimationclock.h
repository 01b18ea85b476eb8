#pragma once
// The time source of animations. Nothing reads a wall clock: the engine (or a test) advances
// the clock by hand, and animated items follow it.

#include <orva/core/ovobject.h>

class OvSornAnimationClock : public OvObject {
    OV_OBJECT
public:
    explicit OvSornAnimationClock(OvObject* parent = nullptr) : OvObject(parent) {}
    // The process-wide clock that items use unless given another.
    static OvSornAnimationClock* instance();

    // Milliseconds advanced so far.
    double elapsed() const { return m_elapsed; }
    // Moves time forward; a negative or non-finite step is ignored.
    void advance(double milliseconds);

    // Signal 0: advanced(double milliseconds).
    void advanced(double milliseconds);

private:
    double m_elapsed = 0;
};
