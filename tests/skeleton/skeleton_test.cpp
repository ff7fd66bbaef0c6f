#include "skeleton/skeleton.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "skeleton/hero_data.h"

namespace skeleton {
namespace {

using test::HeroData;

void ExpectNear(engine::Vec3 actual, engine::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5);
    EXPECT_NEAR(actual.y, expected.y, 1e-5);
    EXPECT_NEAR(actual.z, expected.z, 1e-5);
}

TEST(SkeletonTest, WorldTransformsComposeDownTheBones) {
    Skeleton skeleton(HeroData());
    // The arm sits at (0.5, 0.5) on the body, which sits at (0, 1); turned 90 degrees, its x axis points up.
    const BoneWorld& arm = skeleton.boneWorld(test::kArm);
    EXPECT_NEAR(arm.x, 0.5f, 1e-6);
    EXPECT_NEAR(arm.y, 1.5f, 1e-6);
    EXPECT_NEAR(arm.a, 0, 1e-6);
    EXPECT_NEAR(arm.c, 1, 1e-6);

    skeleton.pose().bones[test::kBody].rotation = 90;
    skeleton.pose().bones[test::kBody].scaleY = 2;
    skeleton.UpdateWorldTransform();
    // Turning the body carries the arm around it; its own turn adds on.
    const BoneWorld& turned = skeleton.boneWorld(test::kArm);
    EXPECT_NEAR(turned.x, -1.0f, 1e-6);  // the body's y, scaled by 2, now points to -x
    EXPECT_NEAR(turned.y, 1.5f, 1e-6);
    EXPECT_NEAR(turned.a, -2, 1e-6);  // 180 degrees in all, and the arm runs along the stretched body y
    EXPECT_NEAR(turned.c, 0, 1e-6);

    skeleton.SetBonesToSetupPose();
    skeleton.UpdateWorldTransform();
    EXPECT_NEAR(skeleton.boneWorld(test::kArm).x, 0.5f, 1e-6);
}

TEST(SkeletonTest, QuadsFollowBonesInDrawOrderWithSlotAndSkeletonTint) {
    Skeleton skeleton(HeroData());
    skeleton.color = {1, 0.5f, 1, 0.5f};
    std::vector<Quad> quads;
    const engine::Affine toWorld = engine::Affine::Compose({10, 0, 0}, {0, 0, 0}, {2, 2, 1});
    skeleton.CollectQuads(toWorld, quads);
    // The default skin has no hat.
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].image, "Sprites/Hero/body");
    EXPECT_EQ(quads[1].image, "Sprites/Hero/arm");
    EXPECT_EQ(quads[2].image, "Sprites/Hero/head");

    // The arm image runs 0..0.6 along the arm bone, which points up from (0.5, 1.5).
    const Quad& arm = quads[1];
    ExpectNear(arm.corners[0], {10 + 2 * 0.6f, 2 * 1.5f, 0});
    ExpectNear(arm.corners[1], {10 + 2 * 0.6f, 2 * 2.1f, 0});
    ExpectNear(arm.corners[2], {10 + 2 * 0.4f, 2 * 2.1f, 0});
    ExpectNear(arm.corners[3], {10 + 2 * 0.4f, 2 * 1.5f, 0});
    EXPECT_EQ(arm.tint.g, 0.5f);
    EXPECT_NEAR(arm.tint.a, 0.5f * 128 / 255.0f, 1e-6);
    // The head bone's x scale of 2 widens its image.
    EXPECT_NEAR(quads[2].corners[1].x - quads[2].corners[0].x, 2 * 2 * 0.5f, 1e-5);

    // Invisible slots and an invisible skeleton draw nothing.
    skeleton.pose().slots[test::kBodySlot].color.a = 0;
    skeleton.pose().slots[test::kHeadSlot].attachment = -1;
    quads.clear();
    skeleton.CollectQuads(toWorld, quads);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].image, "Sprites/Hero/arm");
    skeleton.color.a = 0;
    quads.clear();
    skeleton.CollectQuads(toWorld, quads);
    EXPECT_TRUE(quads.empty());
}

TEST(SkeletonTest, ASkinFallsBackToTheDefaultSkinForSlotsItLeavesOut) {
    Skeleton skeleton(HeroData());
    ASSERT_TRUE(skeleton.SetSkin("Lupin"));
    EXPECT_EQ(skeleton.skin().name, "Lupin");
    skeleton.SetSlotsToSetupPose();
    std::vector<Quad> quads;
    skeleton.CollectQuads(engine::Affine{}, quads);
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(quads[0].image, "Sprites/Hero/body");
    EXPECT_EQ(quads[2].image, "Sprites/Hero/lupin_head");
    EXPECT_EQ(quads[3].image, "Sprites/Hero/hat");

    ASSERT_TRUE(skeleton.SetSkin("default"));
    EXPECT_EQ(skeleton.SlotAttachment(test::kHatSlot), nullptr);
    EXPECT_EQ(skeleton.SlotAttachment(test::kHeadSlot)->image, "Sprites/Hero/head");
}

}  // namespace
}  // namespace skeleton
