// The comfort switches of the settings popup: applied the moment they are flipped, saved under keys
// of their own, and still on after a restart.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "e2e/png_pixels.h"
#include "e2e/run_game.h"

namespace {

constexpr const char* kMenuShown = "wait_active Main/UI/UIMenu/TapToStart 30\nwait 1.5\n";
constexpr const char* kOpenSettings = "tap Main/UI/UIMenu/ButtonSetting\nwait_popup settingPopup 5\nwait 0.5\n";
constexpr const char* kRows = "Main/UI/SettingPopup/Content/";
constexpr Rgb kInk{59, 42, 63};
// In the 540 × 1140 screenshot: the sound row between its icon and its switch.
constexpr int kSoundLabel[4] = {168, 340, 310, 420};

struct Shot {
    int label = 0;
};

Shot Measure(const std::filesystem::path& file) {
    int width = 0, height = 0;
    const auto p = ReadPng(file, width, height);
    if (width != 540) return {};
    return {Ink(p, width, kInk, kSoundLabel[0], kSoundLabel[1], kSoundLabel[2], kSoundLabel[3])};
}

TEST(ComfortTest, TheSwitchesApplyAtOnceAndLastARestart) {
    GameRunner runner;
    const auto dir = runner.dataDir().parent_path();
    const auto shot = [&](const char* name) { return "screenshot " + (dir / name).string() + "\n"; };
    GameRun first = runner.Run(runner.Services(kNoAds) + " --script " +
                               runner.Script(std::string(kMenuShown) + kOpenSettings + shot("plain.png") + "tap " + kRows +
                                             "LargerTextRow/Switch\nwait 0.5\n" + shot("larger.png") + "tap " + kRows +
                                             "ReducedMotionRow/Switch\nwait 0.5\n"));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.dump["prefs"]["LargerText"], 1);
    EXPECT_EQ(first.dump["prefs"]["ReducedMotion"], 1);
    EXPECT_FALSE(first.dump["prefs"].contains("VibrationEnable")) << "untouched, and no device to buzz here";
    std::vector<std::string> controls;
    for (const auto& control : first.dump["screen"]["controls"]) controls.push_back(control["path"].get<std::string>());
    EXPECT_THAT(controls, testing::Contains(std::string(kRows) + "LargerTextRow/Switch"));
    EXPECT_THAT(controls, testing::Not(testing::Contains(testing::HasSubstr("VibrationRow")))) << "no switch for what cannot buzz";

    const Shot plain = Measure(dir / "plain.png"), larger = Measure(dir / "larger.png");
    ASSERT_GT(plain.label, 200);
    // Strokes a quarter longer, their edges counting less: a fifth more ink, where a label left as
    // it was would differ by a few pixels.
    EXPECT_GT(larger.label, plain.label * 1.12) << "the label grew as the switch was flipped";

    GameRun second = runner.Run(runner.Services(kNoAds) + " --script " +
                                runner.Script(std::string(kMenuShown) + kOpenSettings + "wait_active " + kRows +
                                              "LargerTextRow/Switch/Face/On 1\nwait_active " + kRows +
                                              "ReducedMotionRow/Switch/Face/On 1\n" + shot("again.png")));
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const Shot again = Measure(dir / "again.png");
    EXPECT_NEAR(again.label, larger.label, larger.label * 0.05) << "larger text from the start";
    EXPECT_EQ(second.dump["prefs"]["DataLevelNormal"], first.dump["prefs"]["DataLevelNormal"]);
    EXPECT_EQ(second.dump["log"], nlohmann::json::array());
}

}  // namespace
