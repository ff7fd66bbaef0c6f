#include "tween/manager.h"

#include <algorithm>

#include "engine/world.h"
#include "tween/timeline.h"

namespace tween {
namespace {

// Slack for reaching an end with a clock summed from float frame steps.
constexpr double kEndSlack = 1e-5;

}  // namespace

Manager& Manager::Get() {
    static Manager manager;
    return manager;
}

uint32_t Manager::Create(Kind kind) {
    const uint32_t index = pool_.Create(kind);
    joining_.push_back(index);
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
    for (const uint32_t index : running_) {
        const Node& n = pool_[index];
        if (!n.alive || n.paused || n.parent != kNoNode) continue;
        Drive(index, std::max(n.elapsed, 0.0) + (n.unscaled ? realStep : step));
    }
    updating_ = false;
    Collect(true);
}

void Manager::Drive(uint32_t index, double to) {
    Node& n = pool_[index];
    if (n.IsOrphaned()) {
        MarkDead(n);
        return;
    }
    const double total = n.Total();
    if (to >= total - kEndSlack) to = total;
    ++depth_;
    n.busy = true;
    double from = n.elapsed;
    n.elapsed = to;
    bool reached = Advance(pool_, n, from, to, 0, n);
    while (n.alive && n.completeRequested) {
        n.completeRequested = false;
        from = n.elapsed;
        n.elapsed = total;
        Advance(pool_, n, from, total, 0, n);
        reached = true;
    }
    n.busy = false;
    if (reached && n.alive) Finish(index);
    --depth_;
}

void Manager::Finish(uint32_t index) {
    Node& n = pool_[index];
    auto onComplete = std::move(n.extras->onComplete);
    MarkDead(n);
    if (onComplete) onComplete();
}

void Manager::MarkDead(Node& n) {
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
    if (n.busy) {
        n.completeRequested = true;
        return;
    }
    Drive(root, n.Total());
}

void Manager::Nest(uint32_t child, uint32_t sequence) {
    pool_[child].parent = sequence;
    changed_ = true;
}

void Manager::Kill(uint32_t index) { MarkDead(pool_[Root(index)]); }

void Manager::KillAll() {
    for (const auto* list : {&running_, &joining_})
        for (const uint32_t index : *list)
            if (pool_[index].parent == kNoNode) MarkDead(pool_[index]);
    if (!updating_ && depth_ == 0) Collect(false);
}

size_t Manager::Count() const {
    size_t count = 0;
    for (const auto* list : {&running_, &joining_})
        for (const uint32_t index : *list) {
            const Node& n = pool_[index];
            count += n.alive && n.parent == kNoNode;
        }
    return count;
}

void Manager::Collect(bool promote) {
    if (changed_) {
        changed_ = false;
        // Nodes put into a sequence leave the lists first: releasing a sequence releases them too.
        auto nested = [this](uint32_t i) { return pool_[i].parent != kNoNode; };
        std::erase_if(running_, nested);
        std::erase_if(joining_, nested);
        auto release = [this](uint32_t i) {
            if (pool_[i].alive) return false;
            pool_.Release(i);
            return true;
        };
        std::erase_if(running_, release);
        std::erase_if(joining_, release);
    }
    if (promote) {
        running_.insert(running_.end(), joining_.begin(), joining_.end());
        joining_.clear();
    }
}

void AddToWorld(engine::World& world) {
    world.AddLateSystem([](const engine::Time& time) { Manager::Get().Update(time.deltaTime, time.unscaledDeltaTime); });
}

}  // namespace tween
