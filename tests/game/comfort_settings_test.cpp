/*
 * Checks how the comfort switches pass between the saved preferences and the live settings in
 * Comfort. Start stands for a launch: it is given the system's wish for reduced motion and a
 * vibrator, and applies what was saved. Each toggle changes the live setting, saves it and returns
 * the new value.
 */
#include "game/ui/comfort_settings.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/in_memory_prefs.h"
#include "game/util/comfort.h"

namespace {
using namespace Torvane::Dralen;

class ComfortSettingsTest : public testing::Test {
protected:
    // The Comfort settings are global, so they are put back for the next test.
    void TearDown() override {
        Comfort::SetReducedMotion(false);
        Comfort::SetLargerText(false);
        Comfort::SetVibration(true);
        Comfort::SetVibrator({});
    }
    InMemoryPrefs store;
};

// Reduced motion follows the system until the player chooses; the choice then holds against it.
TEST_F(ComfortSettingsTest, ReducedMotionStartsFromTheSystemUntilThePlayerChooses) {
    ComfortSettings::Start(true, {});
    EXPECT_TRUE(Comfort::ReducedMotion());
    EXPECT_TRUE(store->Entries().empty()) << "following the system writes nothing";
    ComfortSettings::Start(false, {});
    EXPECT_FALSE(Comfort::ReducedMotion());

    EXPECT_TRUE(ComfortSettings::ToggleReducedMotion());
    ComfortSettings::Start(false, {});
    EXPECT_TRUE(Comfort::ReducedMotion()) << "chosen on, on a system that does not ask";
    EXPECT_FALSE(ComfortSettings::ToggleReducedMotion());
    ComfortSettings::Start(true, {});
    EXPECT_FALSE(Comfort::ReducedMotion()) << "chosen off, on a system that asks";
    // The default of -1 tells a saved "off" from nothing saved.
    EXPECT_EQ(store->GetInt("ReducedMotion", -1), 0);
}

TEST_F(ComfortSettingsTest, EachToggleAppliesAtOnceAndIsReadBackAtTheNextStart) {
    ComfortSettings::Start(false, {});
    EXPECT_FLOAT_EQ(engine::Text::sizeScale, 1);
    EXPECT_TRUE(ComfortSettings::ToggleLargerText());
    EXPECT_FLOAT_EQ(engine::Text::sizeScale, 1.25f);
    EXPECT_FALSE(ComfortSettings::ToggleVibration());
    EXPECT_EQ(store->GetInt("LargerText", -1), 1);
    EXPECT_EQ(store->GetInt("VibrationEnable", -1), 0);

    // Puts back only the live values, so the Start below has to restore them from the store.
    Comfort::SetLargerText(false);
    Comfort::SetVibration(true);
    ComfortSettings::Start(false, [](int) {});
    EXPECT_TRUE(Comfort::LargerText());
    EXPECT_FLOAT_EQ(engine::Text::sizeScale, 1.25f);
    EXPECT_FALSE(Comfort::Vibration());
    // Having a vibrator is separate from the player's choice, which stays off.
    EXPECT_TRUE(Comfort::CanVibrate());
}

}  // namespace
