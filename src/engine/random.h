#pragma once
// The one seeded source of randomness: the same seed gives the same run.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}

    // The process-wide source, seeded from the command line.
    static Random& Global();

    void Seed(uint64_t seed) { engine_.seed(seed); }
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1).
    float Value();

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
