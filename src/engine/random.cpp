/*
 * Draws uniform numbers from one Mersenne Twister state, so results depend on the order of draws
 * as well as the seed.
 */
#include "engine/random.h"

namespace engine {

Random& Random::Global() {
    static Random source;
    return source;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(engine_);
}

float Random::Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_); }

}  // namespace engine
