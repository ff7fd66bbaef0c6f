#pragma once
// The path of a position shake: offsets from the rest position that the shake passes through.

#include <vector>

#include "engine/math.h"
#include "engine/random.h"

namespace tween {

// Fills `path` with about `vibrato` steps per second of `duration` (at least two). The first and last
// offsets are zero; every other one lies at full strength: a unit direction scaled per axis by `strength`.
// Each direction is the reverse of the previous one turned by a random angle of at most `randomness`
// degrees, so 0 keeps every step on one line. Directions use only the axes with a non-zero strength.
void MakeShakePath(std::vector<engine::Vec3>& path, float duration, engine::Vec3 strength, int vibrato, float randomness,
                   engine::Random& random);

// Offset at `progress` in [0, 1] along the path, moving at an even pace from point to point.
engine::Vec3 SampleShakePath(const std::vector<engine::Vec3>& path, float progress);

}  // namespace tween
