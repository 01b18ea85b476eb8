#pragma once
// What an item or a pointer handler is told of the pointer: where it is, in the receiver's
// coordinates and in its window's.

struct OvSornPointerEvent {
    double x = 0, y = 0;           // in the receiving item's (a handler's: its parent item's)
    double sceneX = 0, sceneY = 0; // in the window's
};

// What a receiver does with a press: leaves it to the items below, watches it (sees the moves
// and the release while the press goes on to the items below), or takes it alone.
enum class OvSornPointerGrab { None, Passive, Exclusive };
