// The game's keys, pressed through the same path as the window's keyboard.

#include <gtest/gtest.h>

#include <fstream>

#include "e2e/run_game.h"

namespace {

// The script dumps the state after the first Escape, then presses it again and asks for a 30 s
// wait. If the second press did not quit, that wait would carry the final time far beyond the one
// second allowed after the first dump.
TEST(KeysTest, EscapeClosesTheTopmostPopupThenQuitsFromTheMenu) {
    GameRunner runner;
    const std::string closed = (runner.dataDir().parent_path() / "closed.json").string();
    GameRun run = runner.Run(runner.Services(kNoAds) + " --script " +
                             runner.Script("wait_active Main/UI/UIMenu/TapToStart 20\nwait 1.5\n"
                                           "tap Main/UI/UIMenu/ButtonSetting\nwait_popup settingPopup 5\nwait 0.5\n"
                                           "key escape\nwait 1\ndump " +
                                           closed + "\nkey escape\nwait 30\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(closed);
    const auto afterFirst = nlohmann::json::parse(in);
    // The wait of 1 s before the dump gives the popup time to close.
    EXPECT_EQ(afterFirst["openPopups"], nlohmann::json::array());
    EXPECT_LT(run.dump["time"].get<double>(), afterFirst["time"].get<double>() + 1) << "the second Escape quit the game";
}

// The 12 s after the digit leave time for the pick to play out and the stage to change. Stages
// count from 0 in the dump, so currentStage 1 is the second stage.
TEST(KeysTest, SpaceStartsPlayAndADigitChoosesThatItem) {
    GameRunner runner;
    // Level 1's first stage offers the umbrella, the right item, first.
    GameRun run = runner.Run(runner.Services(kNoAds) + " --script " +
                             runner.Script("wait_active Main/UI/UIMenu/TapToStart 20\nwait 1.5\nkey space\n"
                                           "wait_popup selectStagePopup 20\nwait 1\nkey 1\nwait 12\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.dump["state"], "GamePlay");
    EXPECT_EQ(run.dump["currentStage"], 1) << "the first item won the first stage";
    EXPECT_EQ(run.dump["log"], nlohmann::json::array());
}

}  // namespace
