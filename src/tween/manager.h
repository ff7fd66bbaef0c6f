#pragma once
// The process-wide tween manager: owns every tween and sequence and advances them once per frame.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tween/node.h"
#include "tween/pool.h"

namespace engine {
class World;
}

namespace tween {

class Manager {
public:
    static Manager& Get();

    // Advances every running tween by `deltaTime` game seconds, or by `unscaledDeltaTime` real seconds
    // for the unscaled ones. Tweens made since the previous call only join at its end: their time counts
    // from the frame they were made in, like the frame's game time.
    void Update(float deltaTime, float unscaledDeltaTime);
    // The same with no time scale in play: game and real time move together.
    void Update(float deltaTime) { Update(deltaTime, deltaTime); }
    // Ends every tween now without completing it: no end values, no completion callbacks.
    void KillAll();
    // Tweens and sequences that have not ended (those inside a sequence count as part of it).
    size_t Count() const;

    // For handles and tween makers.
    uint32_t Create(Kind kind);
    Node* Find(uint32_t index, uint32_t generation) { return pool_.Find(index, generation); }
    Node& At(uint32_t index) { return pool_[index]; }
    // The outermost sequence holding the node, or the node itself.
    uint32_t Root(uint32_t index);
    // Brings a finite tween to its end values and runs its completion callback, then ends it.
    void Complete(uint32_t index);
    // Ends the tween (and everything in it) without completing it.
    void Kill(uint32_t index);
    // Hands a top-level node over to a sequence, which drives it from then on.
    void Nest(uint32_t child, uint32_t sequence);

private:
    // Advances a top-level node to own time `to`; completes it when asked to during the step.
    void Drive(uint32_t index, double to);
    void Finish(uint32_t index);
    void MarkDead(Node& node);
    // Releases dead nodes; `promote` also lets the tweens made since the last update join the running ones.
    void Collect(bool promote);

    Pool pool_;
    std::vector<uint32_t> running_;
    std::vector<uint32_t> joining_;
    int depth_ = 0;  // nested Drive calls; nodes are only released at depth 0
    bool updating_ = false;
    bool changed_ = false;  // a node ended or was nested since the last collection
};

// Registers the manager's update as a late system of `world`, run each frame with its game and real deltas.
void AddToWorld(engine::World& world);

}  // namespace tween
