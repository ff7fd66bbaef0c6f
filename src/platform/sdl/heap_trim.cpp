/*
 * Adds up freed bytes and trims the glibc heap once the sum reaches the threshold.
 */
#include "platform/sdl/heap_trim.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace sdl {

bool HeapTrim::Freed(int64_t bytes) {
    pending_ += bytes;
    if (pending_ < kThreshold) return false;
    pending_ = 0;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    return true;
}

}  // namespace sdl
