/*
 * Runs the fireworks show in a small engine world at 60 steps a second and reads the scale, place
 * and alpha of its child images. Activating the show's object starts it and deactivating it stops
 * it, so each fixture test chooses the moment itself. Tweens live in a manager shared by the whole
 * process, which is why they are cleared around each test. The last test needs no world and checks
 * only where bursts are placed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "game/ui/win_fireworks.h"
#include "game/util/comfort.h"
#include "tween/manager.h"
#include "tween/tweens.h"

using Torvane::Dralen::WinFireworks;

namespace {

class WinFireworksTest : public testing::Test {
protected:
    void SetUp() override {
        tween::KillAll();
        tween::AddToWorld(world);
        show = world.CreateObject("Fireworks")->AddComponent<WinFireworks>();
        show->bursts = {nullptr, nullptr};  // pictures do not matter here
        // Left inactive, so a test can set reduced motion before the show starts.
        show->gameObject().SetActive(false);
    }
    // Ends the tweens while their targets still exist: the world, a fixture member, is destroyed
    // only after TearDown.
    void TearDown() override { tween::KillAll(); }
    void Seconds(float s) {
        // Rounding keeps a product just under a whole number from losing a frame; 0.3 s gives 18
        // steps.
        for (int i = 0; i < static_cast<int>(std::lround(s * 60)); ++i) world.Step(1.0f / 60);
    }
    // The sparkles come first among the children, so burst n sits at index sparkleCount + n.
    engine::Image* Burst(int n) { return show->transform().GetChild(show->sparkleCount + n)->gameObject().GetComponent<engine::Image>(); }
    engine::Image* Sparkle(int n) { return show->transform().GetChild(n)->gameObject().GetComponent<engine::Image>(); }

    engine::World world;
    WinFireworks* show = nullptr;
};

TEST_F(WinFireworksTest, BurstsBloomAndFadeOneAfterAnotherWhileSparklesTwinkle) {
    show->gameObject().SetActive(true);
    ASSERT_EQ(show->transform().childCount(), static_cast<size_t>(show->sparkleCount + show->burstCount));
    Seconds(0.3f);
    EXPECT_GT(Burst(0)->transform().localScale().x, 0.6f) << "the first burst blooms";
    EXPECT_FLOAT_EQ(Burst(0)->color.a, 1);
    EXPECT_FLOAT_EQ(Burst(2)->color.a, 0) << "the third has not begun";
    Seconds(0.6f);
    EXPECT_LT(Burst(0)->color.a, 0.2f) << "the first has faded";
    EXPECT_FLOAT_EQ(Burst(2)->color.a, 1) << "the third is up at 0.8 s";
    EXPECT_GT(Sparkle(0)->transform().localScale().x, 0) << "sparkles grow and shrink";

    // Hidden, the show stops: no burst starts and the sparkles' loops end.
    show->gameObject().SetActive(false);
    // Long enough for a burst still scheduled to show itself, and for loops to end before the
    // manager's count is read.
    Seconds(1.0f);
    EXPECT_FALSE(show->IsInvoking("Burst"));
    EXPECT_EQ(tween::Manager::Get().Count(), 0u);
}

TEST_F(WinFireworksTest, WithReducedMotionTheShowIsAStillSoftGlow) {
    Torvane::Dralen::Comfort::SetReducedMotion(true);
    show->gameObject().SetActive(true);
    // Reset straight after activation: the 180 frames below stay still although the setting is off
    // again, so the choice is made when the show starts. It also keeps the static setting from
    // reaching later tests.
    Torvane::Dralen::Comfort::SetReducedMotion(false);
    std::vector<engine::Image*> images;
    for (int i = 0; i < show->sparkleCount; ++i) images.push_back(Sparkle(i));
    for (int i = 0; i < show->burstCount; ++i) images.push_back(Burst(i));
    Seconds(0.1f);
    std::vector<engine::Vec3> places, sizes;
    for (engine::Image* image : images) {
        places.push_back(image->transform().localPosition());
        sizes.push_back(image->transform().localScale());
    }
    float glow = 0;
    for (int frame = 0; frame < 180; ++frame) {
        world.Step(1.0f / 60);
        for (size_t i = 0; i < images.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(images[i]->transform().localPosition(), places[i]) << "nothing flies";
            EXPECT_EQ(images[i]->transform().localScale(), sizes[i]) << "nothing blooms or twinkles";
            EXPECT_LT(images[i]->color.a, 0.5f) << "soft";
        }
    }
    EXPECT_FALSE(show->IsInvoking("Burst")) << "no burst after burst";
    // Takes the brightest alpha after the last frame; one image above 0.3 is enough, while the
    // loop held every image below 0.5.
    for (engine::Image* image : images) glow = std::max(glow, image->color.a);
    EXPECT_GT(glow, 0.3f) << "but a glow all the same";
}

TEST(WinFireworksPlaces, NoTwoBurstsInARowBloomInTheSamePlace) {
    const engine::Vec2 area{900, 760};
    for (int n = 0; n < 20; ++n) {
        const engine::Vec2 a = WinFireworks::BurstPlace(n, area), b = WinFireworks::BurstPlace(n + 1, area);
        SCOPED_TRACE(n);
        // Places count from the middle of the area, so x must stay within 450 and y within 380
        // either way.
        EXPECT_LE(std::abs(a.x), area.x / 2);
        EXPECT_LE(std::abs(a.y), area.y / 2);
        EXPECT_GT(std::hypot(a.x - b.x, a.y - b.y), 120) << "a burst is 440 units wide: the next one must show apart";
    }
}

}  // namespace
