#pragma once
// What a quick step keeps of each plain leaf it writes.

#include "engine/math.h"
#include "engine/object.h"
#include "tween/ease.h"
#include "tween/kind.h"

namespace tween {

// One plain leaf a quick step writes, with what the write reads copied out of the leaf.
struct QuickLane {
    double base = 0, slope = 0;  // progress = base + slope * own time
    engine::Vec3 from, to;       // with the shift of incremental loops
    void* out = nullptr;         // what it writes into (OutputOf)
    engine::LifeStamp life;      // of its target, or of the object a Float leaf is linked to
    PlainWrite write{};
    Ease ease = kDefaultEase;
    unsigned char axis = 0;
};

}  // namespace tween
