/*
 * Damages a copy of the assets, or feeds the game a malformed script, and checks that the outcome
 * is a definite exit code or a readable error line. Each test has its own GameRunner; where assets
 * are edited, CopyAssets must come before Run so that the run sees the damage.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "e2e/run_game.h"
#include "e2e/template_edit.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class MainSceneWithout : public ::testing::TestWithParam<const char*> {};

TEST_P(MainSceneWithout, RefusesToStartNamingTheSingleton) {
    GameRunner runner;
    const fs::path scene = runner.CopyAssets() / "Scenes/Main.json";
    EditJsonFile(scene, [this](Json& document) { DropComponents(document, GetParam()); });
    const GameRun run = runner.Run("--seconds 1");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // Without its Menu the scene's own callbacks fail to load first; either way the error names it.
    EXPECT_NE(run.output.find("[error] The main scene cannot be"), std::string::npos) << run.output;
    // Checked apart from the message above, since the name may stand in a different error line.
    EXPECT_NE(run.output.find(GetParam()), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Singletons, MainSceneWithout,
                         ::testing::Values("GameManager", "GamePlayController", "LevelManager", "GameConfigManager", "Menu",
                                           "SoundController"));

TEST(BrokenDataTest, TheStateDumpReplacesBytesThatAreNotUtf8) {
    GameRunner runner;
    // The bytes 0xff and 0xfe can never occur in UTF-8. The step also fails, hence exit code 2,
    // and the dump must still be written.
    const GameRun run = runner.Run("--script " + runner.Script("wait 0.5\ntap \xff\xfeKey\n"));
    EXPECT_EQ(run.exitCode, 2) << run.output;
    ASSERT_TRUE(run.dump.is_object()) << run.output;
    // Each bad byte becomes its own U+FFFD, which is ef bf bd in UTF-8, so two stand before "Key".
    EXPECT_NE(run.dump["log"].dump().find("\xef\xbf\xbd\xef\xbf\xbdKey"), std::string::npos) << run.dump["log"];
}

TEST(BrokenDataTest, ALevelLinkedOutOfTheAssetRootIsAnErrorLine) {
    GameRunner runner;
    const fs::path assets = runner.CopyAssets();
    // Beside the asset folder, not in it. The file is still there and valid, so only the link's
    // destination can be the reason for refusal.
    const fs::path outside = assets.parent_path() / "Level1.json";
    fs::rename(assets / "LevelNormal/Level1.json", outside);
    fs::create_symlink(outside, assets / "LevelNormal/Level1.json");
    const GameRun run = runner.Run("--seconds 1");
    EXPECT_NE(run.output.find("[error] Level LevelNormal/Level1 cannot be started: LevelNormal/Level1.json: $: refused: a link that "
                              "leaves the asset root"),
              std::string::npos)
        << run.output;
    // A refused link must not be reported as a level that does not exist.
    EXPECT_EQ(run.output.find("[info] No level template at LevelNormal/Level1"), std::string::npos) << run.output;
}

}  // namespace
