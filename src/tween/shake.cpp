/*
 * Builds a shake as a list of offsets and samples it by linear interpolation. The path is random
 * but stored, so sampling the same progress again gives the same offset.
 */
#include "tween/shake.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tween {
namespace {

using engine::Vec3;

constexpr int kMaxSteps = 10000;

float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Uniform random direction within the axes `mask` keeps.
Vec3 RandomDirection(Vec3 mask, engine::Random& random) {
    // Draws again outside the unit ball, which would favour the corners, and near zero, where
    // scaling is unstable. An all-zero mask would loop forever, so callers must rule it out.
    for (;;) {
        const Vec3 v{mask.x * random.Range(-1.0f, 1.0f), mask.y * random.Range(-1.0f, 1.0f), mask.z * random.Range(-1.0f, 1.0f)};
        const float length = v.Length();
        if (length > 1e-3f && length <= 1) return v * (1 / length);
    }
}

}  // namespace

void MakeShakePath(std::vector<Vec3>& path, float duration, Vec3 strength, int vibrato, float randomness, engine::Random& random) {
    // Vibrato 10 over 0.5 seconds gives 5 steps, hence 6 points with both ends left at zero.
    const int steps = std::clamp(static_cast<int>(std::lround(vibrato * duration)), 2, kMaxSteps);
    path.assign(steps + 1, Vec3{});
    const Vec3 mask{strength.x != 0 ? 1.0f : 0.0f, strength.y != 0 ? 1.0f : 0.0f, strength.z != 0 ? 1.0f : 0.0f};
    if (mask.x + mask.y + mask.z == 0) return;

    const float spread = std::clamp(randomness, 0.0f, 180.0f) * std::numbers::pi_v<float> / 180;
    Vec3 direction = RandomDirection(mask, random);
    for (int i = 1; i < steps; ++i) {
        if (i > 1) {
            const Vec3 back = direction * -1;
            direction = back;
            const float angle = random.Range(0.0f, spread);
            if (angle > 0) {
                // Turn toward a random direction at right angles to `back` (none exists on a single axis).
                Vec3 side = RandomDirection(mask, random);
                // Removes the part along back; on a single axis nothing remains, so the direction
                // stays a plain reversal.
                side = side - back * Dot(side, back);
                const float length = side.Length();
                if (length > 1e-3f) direction = back * std::cos(angle) + side * (std::sin(angle) / length);
            }
        }
        path[i] = {direction.x * strength.x, direction.y * strength.y, direction.z * strength.z};
    }
}

Vec3 SampleShakePath(const std::vector<Vec3>& path, float progress) {
    const int steps = static_cast<int>(path.size()) - 1;
    if (steps < 1) return {};
    const float at = std::clamp(progress, 0.0f, 1.0f) * steps;
    // At progress 1 the index would be steps, so it is capped to keep i + 1 inside the path.
    const int i = std::min(static_cast<int>(at), steps - 1);
    return Vec3::Lerp(path[i], path[i + 1], at - i);
}

}  // namespace tween
