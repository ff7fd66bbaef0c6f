#pragma once
// Moving a node through its own time: delay, cycles, loop modes, and a sequence's children and callbacks.

#include "tween/node.h"
#include "tween/pool.h"

namespace tween {

// Moves `node` from its own time `from` to `to` (either direction; `from` below zero means it has not
// been entered yet), writing values and running the callbacks passed on the way. `runs` counts the
// whole changes that enclosing incremental loops add. Stops early once `root` has been killed.
// Returns true when the node's end was reached going forward.
bool Advance(Pool& pool, Node& node, double from, double to, double runs, const Node& root);

// Whether cycle `cycle` of `n` plays backwards (every other cycle of a yoyo).
bool Reversed(const Node& n, long long cycle);
// Runs of change handed to the content of cycle `cycle` of `n`, inside `runs` from enclosing loops.
double ContentRuns(const Node& n, double runs, long long cycle);

}  // namespace tween
