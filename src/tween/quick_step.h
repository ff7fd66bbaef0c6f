#pragma once
// The quick step of a running plain tween: its state for the cycle it is in worked out once, so that a
// frame costs a multiplication, the curve and the write, with no division, no loop arithmetic and no
// walk through the general timeline.

#include <cstdint>
#include <memory>

#include "engine/math.h"
#include "tween/node.h"

namespace tween {

struct QuickStep {
    // Takes `n` on when it can step quickly from its current time: a started, top-level plain leaf past
    // its delay and short of its cycle's end. Returns whether it did.
    bool Take(Node& n);

    bool active = false;
    Node* node = nullptr;
    std::weak_ptr<char> life;   // the target's token, read when the node has a target
    double origin = 0;          // own time where the current cycle starts
    double limit = 0;           // own time from which the general step takes over: the cycle's end, or the end
    double rate = 0;            // cycles a second
    double base = 0, sign = 1;  // time progress is base + sign * cycle progress: backwards on a yoyo's way back
    engine::Vec3 from, to;      // with the cycle's incremental shift
};

// A node the manager runs at top level, with its quick step while it has one.
struct Running {
    uint32_t index;
    QuickStep quick;
};

// Steps the running nodes from `first` on while they step quickly, by `step` game seconds or `realStep`
// real ones; stops at the first that needs the general step, having left it untouched, and returns it.
Running* StepQuick(Running* first, Running* last, double step, double realStep);

}  // namespace tween
