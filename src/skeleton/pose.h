#pragma once
// The animatable values of a skeleton: each bone's local transform, each slot's colour and attachment.

#include <vector>

#include "engine/math.h"

namespace skeleton {

// A bone relative to its parent; rotation in degrees, counter-clockwise.
struct BoneLocal {
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
};

struct SlotState {
    engine::Color color;
    int attachment = -1;  // index into the slot's attachment names; -1 shows nothing
};

struct Pose {
    std::vector<BoneLocal> bones;
    std::vector<SlotState> slots;
};

}  // namespace skeleton
