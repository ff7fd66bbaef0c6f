/*
 * Advances top-level nodes once per frame and ends those that finish. New nodes wait in joining_
 * until the Collect at the end of Update moves them to running_. Drive marks a node busy and
 * Conclude clears it, so a completion requested from inside a step is carried out when that step
 * ends. Ending a node only flags it; Collect releases its slot later.
 */
#include "tween/manager.h"

#include <algorithm>

#include "engine/world.h"
#include "tween/timeline.h"

namespace tween {
Manager& Manager::Get() {
    static Manager manager;
    return manager;
}

uint32_t Manager::Create(Kind kind) {
    const uint32_t index = pool_.Create(kind);
    joining_.push_back({index, {}});
    return index;
}

uint32_t Manager::Root(uint32_t index) {
    while (pool_[index].parent != kNoNode) index = pool_[index].parent;
    return index;
}

void Manager::Update(float deltaTime, float unscaledDeltaTime) {
    const double step = std::max(deltaTime, 0.0f), realStep = std::max(unscaledDeltaTime, 0.0f);
    updating_ = true;
    // Tweens made during this loop go to joining_, so running_ does not change under it.
    Running* const end = running_.data() + running_.size();
    // Entries StepQuick returns short of the end take the full path below; the loop then resumes
    // after them.
    for (Running* r = running_.data(); (r = StepQuick(r, end, step, realStep)) != end; ++r) {
        Node& n = pool_[r->index];
        if (n.completeRequested) {
            // Its setter asked to complete it during a quick step.
            ++depth_;
            // Conclude clears busy and lowers depth_, so both must be set before it, just as Drive
            // does.
            n.busy = true;
            Conclude(r->index, false);
            continue;
        }
        r->quick.active = false;
        if (!n.alive || n.paused || n.parent != kNoNode) continue;
        // The max turns kFresh (-1) into 0; otherwise a first step of 0.016 would land at -0.984,
        // a second late.
        Drive(r->index, std::max(n.elapsed, 0.0) + (n.unscaled ? realStep : step));
        r->quick.Take(pool_, n);
    }
    updating_ = false;
    Collect(true);
}

void Manager::Drive(uint32_t index, double to) {
    Node& n = pool_[index];
    // Checked before Advance so that a destroyed target is not written to.
    if (n.IsOrphaned()) {
        MarkDead(n);
        return;
    }
    const double total = n.Total();
    // Snaps a near miss to the end: with a total of 1, 0.999995 becomes 1. An infinite total is
    // never reached.
    if (to >= total - kEndSlack) to = total;
    ++depth_;
    n.busy = true;
    const double from = n.elapsed;
    n.elapsed = to;
    Conclude(index, Advance(pool_, n, from, to, 0, n));
}

void Manager::Conclude(uint32_t index, bool reached) {
    Node& n = pool_[index];
    // Completed once, however often what the completion runs (its setter, say) asks again.
    if (n.alive && n.completeRequested) {
        const double from = n.elapsed;
        n.elapsed = n.Total();
        Advance(pool_, n, from, n.elapsed, 0, n);
        reached = true;
    }
    n.completeRequested = false;
    n.busy = false;
    // The step may have run code that killed the node, in which case its completion callback must
    // not run.
    if (reached && n.alive) Finish(index);
    --depth_;
}

void Manager::Finish(uint32_t index) {
    Node& n = pool_[index];
    // Moved out first, so the callback runs with the tween already ended and its slot no longer
    // holding it.
    auto onComplete = std::move(n.extras->onComplete);
    MarkDead(n);
    if (onComplete) onComplete();
}

void Manager::MarkDead(Node& n) {
    // Stops a second call from raising the generation again. The raise is what makes existing
    // handles stale, and children are ended along with their sequence.
    if (!n.alive) return;
    n.alive = false;
    ++n.generation;
    changed_ = true;
    for (const Child& c : n.extras->children) MarkDead(pool_[c.node]);
}

void Manager::Complete(uint32_t index) {
    const uint32_t root = Root(index);
    Node& n = pool_[root];
    if (!n.alive || n.IsEndless()) return;
    // Driving a node from within its own step would re-enter Advance, so only a request is left
    // for Conclude.
    if (n.busy) {
        n.completeRequested = true;
        return;
    }
    Drive(root, n.Total());
}

void Manager::Nest(uint32_t child, uint32_t sequence) {
    pool_[child].parent = sequence;
    // Makes the next Collect drop the child from the lists, leaving the sequence as its only
    // driver.
    changed_ = true;
}

void Manager::Kill(uint32_t index) { MarkDead(pool_[Root(index)]); }

void Manager::KillAll() {
    // Nested nodes are skipped because MarkDead reaches them through their sequence.
    for (const auto* list : {&running_, &joining_})
        for (const Running& r : *list)
            if (pool_[r.index].parent == kNoNode) MarkDead(pool_[r.index]);
    // During an update or a callback the lists or nodes are still in use, so release waits for a
    // later Collect.
    if (!updating_ && depth_ == 0) Collect(false);
}

size_t Manager::Count() const {
    size_t count = 0;
    for (const auto* list : {&running_, &joining_})
        for (const Running& r : *list) {
            const Node& n = pool_[r.index];
            count += n.alive && n.parent == kNoNode;
        }
    return count;
}

void Manager::Collect(bool promote) {
    if (changed_) {
        changed_ = false;
        // Nodes put into a sequence leave the lists first: releasing a sequence releases them too.
        auto nested = [this](const Running& r) { return pool_[r.index].parent != kNoNode; };
        std::erase_if(running_, nested);
        std::erase_if(joining_, nested);
        auto release = [this](const Running& r) {
            if (pool_[r.index].alive) return false;
            pool_.Release(r.index);
            return true;
        };
        std::erase_if(running_, release);
        std::erase_if(joining_, release);
    }
    if (promote) {
        // Runs after the release pass, so tweens killed before their first frame never join.
        running_.insert(running_.end(), std::make_move_iterator(joining_.begin()), std::make_move_iterator(joining_.end()));
        joining_.clear();
    }
}

// Every world added calls Update on the same manager, so two running worlds would advance each
// tween twice per frame.
void AddToWorld(engine::World& world) {
    world.AddLateSystem([](const engine::Time& time) { Manager::Get().Update(time.deltaTime, time.unscaledDeltaTime); });
}

}  // namespace tween
