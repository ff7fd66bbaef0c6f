/*
 * Checks the easing curves by their shared shape as well as by sample points. One pass casts each
 * integer below kEaseCount to an Ease and tests end points, clamping and smoothness; another walks
 * kFamilies and derives the expected out and in-out values from the family's other curves. A few
 * hand-computed values and the size of the overshoots follow, and the last test holds the name
 * table to the same count.
 */
#include "tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "tween/enum_names.h"

namespace {

using tween::Ease;
using tween::Evaluate;

// This holds while the enumerators run from 0 without gaps and InOutBounce is the last one. A
// named curve added after it would miss the loops here, but the name count in the last test would
// then fail.
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The in, out and in-out variants of each curve family, in that order.
struct Family {
    Ease in, out, inOut;
};
constexpr Family kFamilies[] = {
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},          {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},       {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {Ease::InSine, Ease::OutSine, Ease::InOutSine},          {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},          {Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic}, {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndHasNoJumps) {
    for (int i = 0; i < kEaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(engine::EnumName(ease));
        EXPECT_EQ(Evaluate(ease, 0), 0);
        EXPECT_EQ(Evaluate(ease, 1), 1);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1);
        // Neighbouring samples lie 0.001 apart, so the 0.05 tolerance allows slopes of up to 50.
        // The last sample may reach past 1, where the clamp checked above applies.
        for (float t = 0; t < 1; t += 0.001f) EXPECT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.05f) << t;
    }
}

TEST(Ease, OutMirrorsInAndInOutJoinsHalvesOfIn) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(engine::EnumName(f.in));
        for (float t = 0.05f; t < 1; t += 0.05f) {
            EXPECT_NEAR(Evaluate(f.out, t), 1 - Evaluate(f.in, 1 - t), 1e-4f) << t;
            // At t = 0.25 InQuad gives 0.5² / 2 = 0.125, and at t = 0.75 OutQuad gives 0.5 + 0.75
            // / 2 = 0.875.
            const float inOut = t < 0.5f ? Evaluate(f.in, 2 * t) / 2 : 0.5f + Evaluate(f.out, 2 * t - 1) / 2;
            // Back and elastic in-out use their own overshoot and period; only the middle is shared.
            if (f.in != Ease::InElastic && f.in != Ease::InBack) {
                EXPECT_NEAR(Evaluate(f.inOut, t), inOut, 1e-4f) << t;
            }
        }
        EXPECT_NEAR(Evaluate(f.inOut, 0.5f), 0.5f, 1e-5f);
    }
}

TEST(Ease, KnownValuesAndOvershoots) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuint, 0.5f), 1.0f / 32);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InSine, 0.5f), 1 - std::cos(0.25f * 3.14159265f));
    EXPECT_FLOAT_EQ(Evaluate(Ease::InExpo, 0.5f), 1.0f / 32);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutCirc, 0.5f), std::sqrt(0.75f));
    // The first bounce lands on the end value at t = 1 / 2.75, about 0.364.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutBounce, 1 / 2.75f), 1);
    float backMin = 1, elasticMax = 0;
    for (float t = 0; t <= 1; t += 0.01f) {
        backMin = std::min(backMin, Evaluate(Ease::InBack, t));
        elasticMax = std::max(elasticMax, Evaluate(Ease::OutElastic, t));
    }
    EXPECT_NEAR(backMin, -0.1f, 0.01f);  // the back curve dips about 10 % before it goes
    EXPECT_GT(elasticMax, 1.3f);
}

TEST(Ease, EveryCurveAndLoopModeHasOneDistinctName) {
    std::set<std::string> names;
    for (const auto& [value, name] : engine::EnumNames<Ease>::values) names.insert(name);
    EXPECT_EQ(names.size(), static_cast<size_t>(kEaseCount));
    for (int i = 0; i < kEaseCount; ++i) EXPECT_STRNE(engine::EnumName(static_cast<Ease>(i)), "?");
    EXPECT_STREQ(engine::EnumName(tween::LoopType::Yoyo), "Yoyo");
}

}  // namespace
