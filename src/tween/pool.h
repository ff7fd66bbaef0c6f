#pragma once
// Storage of nodes in fixed blocks: a node never moves, so callbacks that add tweens keep references valid.

#include <cstdint>
#include <memory>
#include <vector>

#include "tween/node.h"

namespace tween {

class Pool {
public:
    // A fresh live node of `kind`, reusing a released slot when there is one.
    uint32_t Create(Kind kind);
    Node& operator[](uint32_t index) { return blocks_[index >> kBlockBits][index & kBlockMask]; }
    const Node& operator[](uint32_t index) const { return blocks_[index >> kBlockBits][index & kBlockMask]; }
    // The live node at `index` still of `generation`, or null.
    Node* Find(uint32_t index, uint32_t generation);
    // Clears a dead node (and the nodes of its sequence) and makes the slots reusable.
    void Release(uint32_t index);
    size_t Capacity() const { return blocks_.size() << kBlockBits; }

private:
    static constexpr uint32_t kBlockBits = 10;
    static constexpr uint32_t kBlockMask = (1u << kBlockBits) - 1;

    std::vector<std::unique_ptr<Node[]>> blocks_;
    std::vector<uint32_t> free_;  // a min-heap of released slots
    uint32_t used_ = 0;           // slots handed out at least once
};

}  // namespace tween
