#pragma once
// One tween or sequence as the manager stores it. Handles refer to it by slot index and generation.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "tween/ease.h"
#include "tween/kind.h"
#include "tween/options.h"
#include "tween/quick_lane.h"

namespace tween {

inline constexpr uint32_t kNoNode = std::numeric_limits<uint32_t>::max();
// Own time of a node that has never been advanced.
inline constexpr double kFresh = -1;
// Slack for reaching an end with a clock summed from float frame steps.
inline constexpr double kEndSlack = 1e-5;

// A node placed in a sequence: where it starts and how long it occupies the sequence's timeline.
struct Child {
    uint32_t node;
    double start;
    double span;
};

// What a plain tween's per-frame step does not read, kept apart so the step touches less memory.
struct NodeExtras {
    engine::LifeStamp link;  // another object whose destruction ends the tween
    std::function<float()> get;
    std::function<void()> callback;  // a Callback node's call
    std::function<void()> onComplete;
    float jumpHeight = 0;
    int jumps = 1;
    engine::Vec3 shakeStrength;
    int vibrato = 10;
    float randomness = 90;
    std::vector<engine::Vec3> shakePath;
    std::vector<Child> children;        // a sequence's nodes, in the order added
    std::vector<QuickLane> quickLanes;  // a sequence's quick step's lanes after its first
    double lastStart = 0;               // where Join places the next node
};

// Two cache lines. The first holds everything the quick step reads of the node it runs.
struct alignas(64) Node {
    std::function<void(float)> set;      // a Float leaf's setter
    double elapsed = kFresh;             // own time, for a node the manager advances directly
    engine::Object* target = nullptr;    // the component a leaf writes
    std::unique_ptr<NodeExtras> extras;  // always present; kept when the slot is reused
    uint32_t generation = 0;
    Kind kind = Kind::Float;
    Ease ease = kDefaultEase;
    bool alive : 1 = false;
    bool paused : 1 = false;
    bool started : 1 = false;   // a leaf has taken its start values
    bool relative : 1 = false;  // `to` is an offset from the start values
    bool busy : 1 = false;      // being advanced by the manager
    bool completeRequested : 1 = false;
    bool hasLink : 1 = false;   // extras->link is set
    bool unscaled : 1 = false;  // advances on real time, unaffected by the time scale
    bool retimed : 1 = false;   // delay, loops, a curve or a link changed since the quick step took it

    uint32_t parent = kNoNode;  // the sequence holding this node
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Shortest;
    unsigned char axis = 0;  // for LocalMoveAxis: 0 x, 1 y, 2 z
    int loops = 1;           // -1: endless
    float delay = 0;
    double duration = 0;           // one cycle; for a sequence, the end of its last child
    engine::Vec3 from, to;         // scalar kinds use x
    engine::LifeStamp targetLife;  // the target's; an empty stamp without one

    bool IsEndless() const { return loops < 0; }
    // Delay plus every cycle; infinite when endless.
    double Total() const { return IsEndless() ? std::numeric_limits<double>::infinity() : double{delay} + duration * loops; }
    // Whether the target or the linked object has been destroyed.
    bool IsOrphaned() const { return !targetLife.Alive() || (hasLink && !extras->link.Alive()); }
};
static_assert(sizeof(Node) == 128);

}  // namespace tween
