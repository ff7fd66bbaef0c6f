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
#include "tween/options.h"

namespace tween {

// What a node drives.
enum class Kind : unsigned char {
    Sequence, Callback,
    Float, LocalMove, LocalMoveAxis, WorldY, LocalScale, Rotate, LocalJump, Shake,
    SpriteAlpha, ImageAlpha, TextAlpha, GroupAlpha, FillAmount, OrthoSize,
};

inline constexpr uint32_t kNoNode = std::numeric_limits<uint32_t>::max();
// Own time of a node that has never been advanced.
inline constexpr double kFresh = -1;

// A node placed in a sequence: where it starts and how long it occupies the sequence's timeline.
struct Child {
    uint32_t node;
    double start;
    double span;
};

// What a plain tween's per-frame step does not read, kept apart so the step touches less memory.
struct NodeExtras {
    std::weak_ptr<char> linkToken;      // another object whose destruction ends the tween
    std::function<float()> get;
    std::function<void()> callback;     // a Callback node's call
    std::function<void()> onComplete;
    float jumpHeight = 0;
    int jumps = 1;
    engine::Vec3 shakeStrength;
    int vibrato = 10;
    float randomness = 90;
    std::vector<engine::Vec3> shakePath;
    std::vector<Child> children;        // a sequence's nodes, in the order added
    double lastStart = 0;               // where Join places the next node
};

// Two cache lines: everything a plain tween's step reads.
struct alignas(64) Node {
    uint32_t generation = 0;
    uint32_t parent = kNoNode;  // the sequence holding this node
    Kind kind = Kind::Float;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Shortest;
    unsigned char axis = 0;              // for LocalMoveAxis: 0 x, 1 y, 2 z
    bool alive : 1 = false;
    bool paused : 1 = false;
    bool started : 1 = false;            // a leaf has taken its start values
    bool relative : 1 = false;           // `to` is an offset from the start values
    bool busy : 1 = false;               // being advanced by the manager
    bool completeRequested : 1 = false;
    bool hasLink : 1 = false;            // extras->linkToken is set
    bool unscaled : 1 = false;           // advances on real time, unaffected by the time scale
    int loops = 1;                       // -1: endless
    float delay = 0;
    double duration = 0;                 // one cycle; for a sequence, the end of its last child
    double elapsed = kFresh;             // own time, for a node the manager advances directly
    engine::Vec3 from, to;               // scalar kinds use x
    engine::Object* target = nullptr;    // the component a leaf writes
    std::weak_ptr<char> targetToken;
    std::function<void(float)> set;
    std::unique_ptr<NodeExtras> extras;  // always present; kept when the slot is reused

    bool IsEndless() const { return loops < 0; }
    // Delay plus every cycle; infinite when endless.
    double Total() const {
        return IsEndless() ? std::numeric_limits<double>::infinity() : double{delay} + duration * loops;
    }
    // Whether the target or the linked object has been destroyed.
    bool IsOrphaned() const {
        return (target && targetToken.expired()) || (hasLink && extras->linkToken.expired());
    }
};

}  // namespace tween
