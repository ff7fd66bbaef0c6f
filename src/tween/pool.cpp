#include "tween/pool.h"

namespace tween {

uint32_t Pool::Create(Kind kind) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        if (used_ == Capacity()) blocks_.push_back(std::make_unique<Node[]>(size_t{1} << kBlockBits));
        index = used_++;
    }
    Node& n = (*this)[index];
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
    for (const Child& c : n.children) Release(c.node);
    // Reset to defaults but keep the vectors' capacity and the generation, so old handles stay stale.
    std::vector<Child> children = std::move(n.children);
    std::vector<engine::Vec3> path = std::move(n.shakePath);
    const uint32_t generation = n.generation;
    n = Node{};
    n.generation = generation;
    children.clear();
    path.clear();
    n.children = std::move(children);
    n.shakePath = std::move(path);
    free_.push_back(index);
}

}  // namespace tween
