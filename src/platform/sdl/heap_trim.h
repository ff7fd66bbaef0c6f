#pragma once
// Hands freed memory back to the system. The C heap keeps the pages of what is freed for later
// allocations, so a burst of short-lived textures (a popup growing in, a level's pictures) would
// otherwise stay in the process for the rest of the run.

#include <cstdint>

namespace sdl {

class HeapTrim {
public:
    // Past this many freed bytes the heap's free pages go back; fewer are not worth the walk.
    static constexpr int64_t kThreshold = 4ll << 20;

    // Notes `bytes` freed; returns whether the heap's free pages were just handed back.
    bool Freed(int64_t bytes);

private:
    int64_t pending_ = 0;
};

}  // namespace sdl
