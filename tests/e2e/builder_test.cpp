// Builder mode: a level that cannot be started shows every error it logged, in full, in place of the
// coming-soon popup; the reload button stays clear of play.

#include <gtest/gtest.h>

#include <string>

#include "e2e/run_game.h"
#include "e2e/template_edit.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

TEST(Builder, ALevelThatCannotStartShowsItsErrorsInFullNotTheComingSoonPopup) {
    GameRunner runner;
    const fs::path level = runner.CopyAssets() / "LevelNormal/Level3.json";
    EditJsonFile(level, [](Json& document) { document["children"][0]["components"][0]["type"] = "NoSuchType"; });
    const GameRun run = runner.Run("--seconds 3 --builder --level 3 " + runner.Services(kNoAds));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::string shown;
    for (const auto& row : run.dump["builder"]["errors"]) shown += row.get<std::string>();
    EXPECT_NE(shown.find("LevelNormal/Level3.json"), std::string::npos) << run.dump["builder"];
    EXPECT_NE(shown.find("NoSuchType"), std::string::npos) << run.dump["builder"];
    for (const auto& popup : run.dump["openPopups"]) EXPECT_NE(popup, "comingSoonPopup");
}

TEST(Builder, ShowsTheReloadButtonOutsideThePlayAndNoPanelWhenTheLevelLoads) {
    GameRunner runner;
    const std::string choices = runner.Script("wait_active Main/UI/UIMenu/TapToStart 20\nwait 1.5\nkey space\nwait_choices 15\n");
    const GameRun run = runner.Run("--seconds 40 --builder --framing --screen 720x1280 --safe-area 90,60,0,0 --script " + choices + " " +
                                   runner.Services(kNoAds));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.dump["builder"]["errors"].empty()) << run.dump["builder"];
    Json reload, bar;
    for (const auto& cover : run.dump["framing"]["covers"]) {
        if (cover["what"] == "the reload button") reload = cover["rect"];
        if (cover["what"] == "the top bar (level label)") bar = cover["rect"];
    }
    ASSERT_TRUE(reload.is_array()) << run.dump["framing"];
    ASSERT_TRUE(bar.is_array()) << run.dump["framing"];
    // Within the band of the top bar, which play keeps clear of already.
    EXPECT_LE(reload[1].get<double>() + reload[3].get<double>(), bar[1].get<double>() + bar[3].get<double>());
}

}  // namespace
