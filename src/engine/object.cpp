#include "engine/object.h"

#include <vector>

namespace engine {
namespace {

// The generation table behind life_detail::generations, and the slots free for reuse. Never freed,
// like the table.
struct Slots {
    std::vector<uint32_t> generations{0};
    std::vector<uint32_t> free;
};

Slots& TheSlots() {
    static Slots* slots = new Slots;
    return *slots;
}

}  // namespace

Object::Object() {
    Slots& s = TheSlots();
    uint32_t slot;
    if (!s.free.empty()) {
        slot = s.free.back();
        s.free.pop_back();
    } else {
        slot = static_cast<uint32_t>(s.generations.size());
        s.generations.push_back(0);
        life_detail::generations = s.generations.data();
    }
    life_ = LifeStamp(slot, s.generations[slot]);
}

Object::~Object() {
    Slots& s = TheSlots();
    ++s.generations[life_.slot_];
    s.free.push_back(life_.slot_);
}

}  // namespace engine
