#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "e2e/run_game.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Removes every component of `type` from a template's objects.
void DropComponents(Json& node, const std::string& type) {
    if (node.contains("components"))
        node["components"].erase(std::remove_if(node["components"].begin(), node["components"].end(),
                                                [&](const Json& c) { return c["type"] == type; }),
                                 node["components"].end());
    if (node.contains("children"))
        for (Json& child : node["children"]) DropComponents(child, type);
}

class MainSceneWithout : public ::testing::TestWithParam<const char*> {};

TEST_P(MainSceneWithout, RefusesToStartNamingTheSingleton) {
    GameRunner runner;
    const fs::path scene = runner.CopyAssets() / "Scenes/Main.json";
    Json document = Json::parse(std::ifstream(scene));
    DropComponents(document, GetParam());
    std::ofstream(scene) << document.dump(1);
    const GameRun run = runner.Run("--seconds 1");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // Without its Menu the scene's own callbacks fail to load first; either way the error names it.
    EXPECT_NE(run.output.find("[error] The main scene cannot be"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(GetParam()), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Singletons, MainSceneWithout,
                         ::testing::Values("GameManager", "GamePlayController", "LevelManager", "GameConfigManager", "Menu",
                                           "SoundController"));

TEST(BrokenDataTest, TheStateDumpReplacesBytesThatAreNotUtf8) {
    GameRunner runner;
    const GameRun run = runner.Run("--script " + runner.Script("wait 0.5\ntap \xff\xfeKey\n"));
    EXPECT_EQ(run.exitCode, 2) << run.output;
    ASSERT_TRUE(run.dump.is_object()) << run.output;
    EXPECT_NE(run.dump["log"].dump().find("\xef\xbf\xbd\xef\xbf\xbdKey"), std::string::npos) << run.dump["log"];
}

TEST(BrokenDataTest, ALevelLinkedOutOfTheAssetRootIsAnErrorLine) {
    GameRunner runner;
    const fs::path assets = runner.CopyAssets();
    const fs::path outside = assets.parent_path() / "Level1.json";
    fs::rename(assets / "LevelNormal/Level1.json", outside);
    fs::create_symlink(outside, assets / "LevelNormal/Level1.json");
    const GameRun run = runner.Run("--seconds 1");
    EXPECT_NE(run.output.find("[error] Level LevelNormal/Level1 cannot be started: LevelNormal/Level1.json: $: refused: a link that "
                              "leaves the asset root"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("[info] No level template at LevelNormal/Level1"), std::string::npos) << run.output;
}

}  // namespace
