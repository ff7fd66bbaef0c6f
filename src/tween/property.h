#pragma once
// What each kind of tween reads at its start and writes as it plays.

#include "tween/node.h"

namespace tween {

// Takes the start values from the target and settles the end values (relative, shortest turn, shake path).
void StartLeaf(Node& leaf);

// Writes the value at eased progress `eased`, shifted by `runs` whole changes (incremental loops).
void ApplyLeaf(Node& leaf, float eased, double runs);

}  // namespace tween
