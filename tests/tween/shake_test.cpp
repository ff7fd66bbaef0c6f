// Position shakes: strength per axis, steady strength, step count from vibrato, and randomness as a spread.

#include <cmath>
#include <vector>

#include "fixture.h"

namespace {

using engine::Vec3;
using tween::Ease;

Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

class ShakeTest : public TweenTest {
protected:
    // Offsets from the rest position at every frame of a linear shake, at 1/60 s.
    std::vector<Vec3> Offsets(float duration, Vec3 strength, int vibrato, float randomness) {
        const Vec3 rest{5, 6, 7};
        engine::Transform& t = NewTransform(rest);
        tween::Shake(t, duration, strength, vibrato, randomness).SetEase(Ease::Linear);
        Begin();
        std::vector<Vec3> out;
        for (int i = 0; i < std::lround(duration * 60); ++i) {
            Frames(1);
            out.push_back(t.localPosition() - rest);
        }
        EXPECT_EQ(t.localPosition(), rest) << "a shake ends where it started";
        return out;
    }
};

TEST_F(ShakeTest, EachAxisShakesWithinItsOwnStrength) {
    struct Case {
        Vec3 strength;
        float randomness;
    };
    for (const Case& c : {Case{{2, 0, 0}, 90}, Case{{0, 3, 0}, 45}, Case{{0.5f, 3, 0}, 90}, Case{{1, 2, 4}, 180}}) {
        SCOPED_TRACE(testing::Message() << c.strength.x << "," << c.strength.y << "," << c.strength.z);
        Vec3 reach{};
        for (const Vec3 o : Offsets(1, c.strength, 12, c.randomness)) {
            // Every offset is a unit direction scaled per axis.
            float unit = 0;
            for (auto [v, s] : {std::pair{o.x, c.strength.x}, {o.y, c.strength.y}, {o.z, c.strength.z}}) {
                if (s == 0) {
                    EXPECT_EQ(v, 0);
                } else {
                    unit += (v / s) * (v / s);
                }
                reach = {std::max(reach.x, std::abs(o.x)), std::max(reach.y, std::abs(o.y)), std::max(reach.z, std::abs(o.z))};
            }
            EXPECT_LE(unit, 1 + 1e-4f);
        }
        // Along a single axis every step goes the full strength.
        if (c.strength.x * c.strength.y == 0 && c.strength.z == 0) {
            EXPECT_NEAR(reach.x, c.strength.x, 1e-4f);
            EXPECT_NEAR(reach.y, c.strength.y, 1e-4f);
        }
    }
}

TEST_F(ShakeTest, VibratoSetsTheStepsAndTheStrengthNeverFades) {
    // 10 steps in 1 s: out to a full-strength point every 0.1 s, alternating sides, back to rest at the end.
    const std::vector<Vec3> offsets = Offsets(1, {1, 0, 0}, 10, 0);
    for (int step = 1; step < 10; ++step) {
        const float x = offsets[step * 6 - 1].x;
        EXPECT_NEAR(std::abs(x), 1, 1e-4f) << "step " << step;
        if (step > 1) {
            EXPECT_LT(x * offsets[(step - 1) * 6 - 1].x, 0) << "step " << step;
        }
    }
}

TEST_F(ShakeTest, RandomnessZeroKeepsEveryStepOnOneLine) {
    for (const float randomness : {0.0f, 90.0f}) {
        SCOPED_TRACE(randomness);
        const std::vector<Vec3> offsets = Offsets(1, {1, 1, 1}, 20, randomness);
        const Vec3 line = offsets[2];
        float widest = 0;
        for (const Vec3 o : offsets) widest = std::max(widest, Cross(o, line).Length());
        if (randomness == 0) {
            EXPECT_LT(widest, 1e-4f);
        } else {
            EXPECT_GT(widest, 0.3f);
        }
    }
}

TEST_F(ShakeTest, TheSameSeedGivesTheSameShake) {
    engine::Random::Global().Seed(42);
    const std::vector<Vec3> first = Offsets(0.5f, {1, 1, 0}, 30, 60);
    engine::Random::Global().Seed(42);
    EXPECT_EQ(Offsets(0.5f, {1, 1, 0}, 30, 60), first);
}

}  // namespace
