// The developer's log console: hidden unless asked for, then mirroring the log with the frame stats.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "e2e/run_game.h"

namespace {

// Assets in the stage-building mode, whose analytics log every event they send.
std::filesystem::path Verbose(GameRunner& runner) {
    // The game has to run on a copy, because the shipped config must stay as it is for the other
    // tests.
    const auto assets = runner.CopyAssets();
    std::ifstream in(assets / "0GameConfig/GameConfig.json");
    // The whole file is parsed into memory before the same path is opened for writing, which
    // empties it. The temporary stream below closes at the end of its statement, so the new config
    // is on disk before any run starts.
    auto config = nlohmann::json::parse(in);
    config["runningMode"] = "StageBuilding";
    std::ofstream(assets / "0GameConfig/GameConfig.json") << config.dump(2);
    return assets;
}

// Counts lines that contain the text anywhere; a line holding it twice counts once. Each element
// must be a string, or get throws.
int CountLines(const nlohmann::json& lines, const std::string& text) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const nlohmann::json& l) { return l.get<std::string>().find(text) != std::string::npos; }));
}

TEST(ConsoleTest, OpenAtStartItMirrorsTheLogWithFrameStatsAndBackquoteHidesIt) {
    GameRunner runner;
    Verbose(runner);
    const std::string open = (runner.dataDir().parent_path() / "open.json").string();
    // Two states are compared: the dump written by the script while the console is open, and the
    // final one, taken after backquote has closed it.
    GameRun run =
        runner.Run("--console " + runner.Services(kNoAds) + " --script " +
                   runner.Script("wait_active Main/UI/UIMenu/TapToStart 20\nwait 1.5\nkey space\nchoose right 30\nchoose right 30\n"
                                 "wait 1\ndump " +
                                 open + "\nkey backquote\nwait 0.5\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(open);
    const auto shown = nlohmann::json::parse(in)["console"];
    EXPECT_TRUE(shown["open"].get<bool>());
    // The headless clock steps 1/60 s a frame.
    EXPECT_EQ(shown["stats"].get<std::string>().rfind("16.7 ms  60 fps", 0), 0u) << shown["stats"];
    EXPECT_EQ(CountLines(shown["lines"], "info Started on a "), 1) << shown["lines"];
    // Each of the two right picks moves on to another stage, hence two events.
    EXPECT_EQ(CountLines(shown["lines"], "analytics: event next_stage"), 2) << shown["lines"];
    EXPECT_FALSE(run.dump["console"]["open"].get<bool>());
}

// Neither --console nor the changed config of Verbose is used here, so this is the console's
// default state.
TEST(ConsoleTest, APlayerNeverSeesItUnlessAsked) {
    GameRunner runner;
    GameRun run = runner.Run(runner.Services(kNoAds) + " --script " + runner.Script("wait 2\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(run.dump["console"]["open"].get<bool>());
}

}  // namespace
