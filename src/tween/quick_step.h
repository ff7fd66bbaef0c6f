#pragma once
// The quick step of a running top-level node. Over a stretch of its time in which a frame does
// nothing but plain writes (a plain tween within one cycle or its delay; a sequence between two
// moments where a step starts or ends or a call is due), each leaf it writes gets its progress as a
// line over the node's own time, worked out once. A frame then costs a multiplication, the curve
// and the write per leaf: no division, no loop arithmetic, no walk through the timeline.

#include <cstdint>

#include "tween/node.h"
#include "tween/pool.h"
#include "tween/quick_lane.h"

namespace tween {

// What a running node steps quickly by, while it can.
struct QuickStep {
    // How it steps: by the general step, alone (a sequence, or a plain tween in its delay), or as a
    // plain tween in a cycle, in one loop with the tweens next to it in the running order that write
    // the same way (kBatched plus its PlainWrite).
    static constexpr uint16_t kGeneral = 0, kAlone = 1, kBatched = 2;

    // Takes `n` on when it can step quickly from its current time; returns whether it did.
    bool Take(Pool& pool, Node& n);
    // Leaves `n` to the general step.
    void Drop() { mode = kGeneral; }
    bool Active() const { return mode != kGeneral; }

    uint16_t mode = kGeneral;
    // A sequence skips a lane whose target has gone; a plain tween then ends. A sequence's frame that
    // moves no time writes nothing.
    bool sequence = false;
    uint16_t lanes = 0;  // the first is `first`, the rest are in the node's extras
    Node* node = nullptr;
    double limit = 0;  // own time from which the general step takes over
    QuickLane first;
};

// A node the manager runs at top level, with its quick step while it has one.
struct Running {
    uint32_t index;
    QuickStep quick;
};

// Steps the running nodes from `first` on while they step quickly, by `step` game seconds or `realStep`
// real ones; stops at the first that needs the general step and returns it, having left it untouched
// unless a setter asked to complete it.
Running* StepQuick(Running* first, Running* last, double step, double realStep);

}  // namespace tween
