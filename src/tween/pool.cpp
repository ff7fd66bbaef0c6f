#include "tween/pool.h"

#include <algorithm>
#include <functional>

namespace tween {
namespace {

template <class T>
std::vector<T> Emptied(std::vector<T>& v) {
    v.clear();
    return std::move(v);
}

}  // namespace

uint32_t Pool::Create(Kind kind) {
    uint32_t index;
    if (!free_.empty()) {
        // Lowest slot first, so running nodes stay packed and in memory order.
        std::pop_heap(free_.begin(), free_.end(), std::greater<>());
        index = free_.back();
        free_.pop_back();
    } else {
        if (used_ == Capacity()) blocks_.push_back(std::make_unique<Node[]>(size_t{1} << kBlockBits));
        index = used_++;
    }
    Node& n = (*this)[index];
    if (!n.extras) n.extras = std::make_unique<NodeExtras>();
    n.kind = kind;
    n.alive = true;
    // Time inside a sequence runs straight unless its caller asks for a curve.
    n.ease = kind == Kind::Sequence ? Ease::Linear : kDefaultEase;
    return index;
}

Node* Pool::Find(uint32_t index, uint32_t generation) {
    if (index >= used_) return nullptr;
    Node& n = (*this)[index];
    return n.alive && n.generation == generation ? &n : nullptr;
}

void Pool::Release(uint32_t index) {
    Node& n = (*this)[index];
    NodeExtras& x = *n.extras;
    for (const Child& c : x.children) Release(c.node);
    // Back to defaults, keeping the generation (old handles stay stale) and the room of the extras' vectors.
    NodeExtras kept;
    kept.children = Emptied(x.children);
    kept.shakePath = Emptied(x.shakePath);
    kept.quickLanes = Emptied(x.quickLanes);
    x = std::move(kept);
    std::unique_ptr<NodeExtras> extras = std::move(n.extras);
    const uint32_t generation = n.generation;
    n = Node{};
    n.generation = generation;
    n.extras = std::move(extras);
    free_.push_back(index);
    std::push_heap(free_.begin(), free_.end(), std::greater<>());
}

}  // namespace tween
