#include "skeleton/animation.h"

#include <gtest/gtest.h>

#include "skeleton/curve.h"

namespace skeleton {
namespace {

TEST(CurveTest, LinearSteppedAndBezierEasing) {
    EXPECT_EQ(Curve::Linear().Ease(0.3f), 0.3f);
    EXPECT_EQ(Curve::Stepped().Ease(0.99f), 0);
    EXPECT_EQ(Curve::Stepped().Ease(1), 1);

    // Ease in and out: slow at both ends, symmetric about the middle.
    const Curve inOut = Curve::Bezier(0.5f, 0, 0.5f, 1);
    EXPECT_NEAR(inOut.Ease(0), 0, 1e-6);
    EXPECT_NEAR(inOut.Ease(0.5f), 0.5f, 1e-3);
    EXPECT_NEAR(inOut.Ease(1), 1, 1e-6);
    EXPECT_LT(inOut.Ease(0.2f), 0.12f);
    EXPECT_NEAR(inOut.Ease(0.2f) + inOut.Ease(0.8f), 1, 2e-3);
    float previous = 0;
    for (float t = 0; t <= 1; t += 0.01f) {
        const float v = inOut.Ease(t);
        EXPECT_GE(v, previous) << t;
        previous = v;
    }
    // A curve with control points on the diagonal is the straight line.
    const Curve straight = Curve::Bezier(0.25f, 0.25f, 0.75f, 0.75f);
    for (float t : {0.1f, 0.45f, 0.9f}) EXPECT_NEAR(straight.Ease(t), t, 2e-3) << t;
}

CurveTimeline Rotation(std::vector<float> times, std::vector<float> values, std::vector<Curve> curves) {
    CurveTimeline t;
    t.property = CurveTimeline::Property::Rotate;
    t.times = std::move(times);
    t.values = std::move(values);
    t.curves = std::move(curves);
    return t;
}

TEST(CurveTimelineTest, InterpolatesBetweenKeysAndHoldsOutsideThem) {
    const CurveTimeline t = Rotation({0.5f, 1, 2}, {10, 20, 40}, {Curve::Linear(), Curve::Stepped(), Curve::Linear()});
    struct Case {
        float time, value;
    };
    const Case cases[] = {{0, 10}, {0.5f, 10}, {0.75f, 15}, {1, 20}, {1.5f, 20}, {1.999f, 20}, {2, 40}, {9, 40}};
    for (const Case& c : cases) {
        float v = 0;
        t.Sample(c.time, &v);
        EXPECT_NEAR(v, c.value, 1e-4) << c.time;
    }
}

TEST(AnimationTest, AppliesByWeightOverThePoseBelowAndTurnsTheShortWay) {
    Animation a;
    a.curveTimelines.push_back(Rotation({0}, {10}, {Curve::Linear()}));
    CurveTimeline move;
    move.property = CurveTimeline::Property::Translate;
    move.target = 0;
    move.times = {0};
    move.values = {4, -2};
    move.curves = {Curve::Linear()};
    a.curveTimelines.push_back(move);

    Pose under;
    under.bones = {BoneLocal{2, 2, 350, 1, 1}};
    Pose pose = under;
    a.Apply(pose, under, 0, 0.5f);
    // From 350 to 10 is 20 degrees forward, not 340 back.
    EXPECT_NEAR(pose.bones[0].rotation, 360, 1e-4);
    EXPECT_NEAR(pose.bones[0].x, 3, 1e-6);
    EXPECT_NEAR(pose.bones[0].y, 0, 1e-6);
    // Weights of entries mixing on one track add up: a second half reaches the keyed values.
    a.Apply(pose, under, 0, 0.5f);
    EXPECT_NEAR(pose.bones[0].rotation, 370, 1e-4);
    EXPECT_NEAR(pose.bones[0].x, 4, 1e-6);
}

}  // namespace
}  // namespace skeleton
